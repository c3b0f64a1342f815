/*
 * Answers HTTP requests on a local port with one fixed response. The constructor listens before it
 * starts the thread, so a client can connect as soon as the object exists. Serve then handles one
 * connection at a time until the destructor shuts the socket down.
 */
#include "tests/support/loopback_server.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

namespace recess {

LoopbackServer::LoopbackServer(std::optional<std::string> response) : m_Socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Clients that honour this variable connect directly, even where a proxy is configured.
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port was left at 0, so bind picks a free one and getsockname reads it back for the
    // address.
    EXPECT_TRUE(bind(m_Socket, generic, size) == 0 && listen(m_Socket, SOMAXCONN) == 0 &&
                getsockname(m_Socket, generic, &size) == 0);
    m_Address = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    if (response) m_Thread = std::thread(&LoopbackServer::Serve, this, std::move(*response));
}

LoopbackServer::~LoopbackServer() {
    // The shutdown makes a blocked accept fail, which ends Serve. Without it the join would wait
    // forever.
    shutdown(m_Socket, SHUT_RDWR);
    if (m_Thread.joinable()) m_Thread.join();
    close(m_Socket);
}

std::string LoopbackServer::Http(int status, std::string_view body) {
    return fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
}

void LoopbackServer::Serve(const std::string& response) const {
    std::array<char, 4096> request;
    for (int client; (client = accept(m_Socket, nullptr, nullptr)) >= 0; close(client)) {
        // The request is read once and its content ignored. MSG_NOSIGNAL keeps a client that has
        // already gone from ending the process with SIGPIPE.
        if (recv(client, request.data(), request.size(), 0) > 0)
            send(client, response.data(), response.size(), MSG_NOSIGNAL);
    }
}

}

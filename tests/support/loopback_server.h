#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace recess {

/// A real HTTP server on the loopback interface that gives every request the same answer.
class LoopbackServer {
public:
    /// Sends `response` as it stands. Without one it accepts connections and never answers.
    explicit LoopbackServer(std::optional<std::string> response);
    ~LoopbackServer();

    /// A well-formed response.
    static std::string Http(int status, std::string_view body);

    const std::string& Address() const { return m_Address; }

private:
    void Serve(const std::string& response) const;

    int m_Socket;
    std::string m_Address;
    std::thread m_Thread;
};

}

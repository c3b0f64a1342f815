/*
 * Runs an HTTP GET with libcurl on a worker thread. The constructor starts the thread, Fetch sets
 * up the transfer, Perform drives it and AppendToBody collects the bytes. The worker stores the
 * answer before it sets the atomic Done, and Answer looks at Done first, so the two threads never
 * use the stored answer at once. Destruction asks the worker to stop and then joins it.
 */
#include "engine/platform/web_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "engine/platform/links.h"
#include "engine/platform/settings.h"

namespace recess {
namespace {

constexpr long kMaxRedirects = 3;
constexpr long kFirstUnsuccessfulStatus = 300;
constexpr int kPollMilliseconds = 1000;

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using MultiHandle = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

std::size_t AppendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning fewer bytes than were offered makes curl fail with CURLE_WRITE_ERROR, which Fetch
    // reports as too long. With 1048000 bytes held, 576 more still fit and 577 do not.
    if (body.size() + count > WebRequest::kSizeLimit) return 0;
    body.append(bytes, count);
    return count;
}

/// Runs the transfer to its end, or until a stop is asked for.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
    const MultiHandle multi(curl_multi_init(), &curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
    // A stop may come while the loop sleeps in the poll, and this ends that sleep early. It is
    // declared after the multi handle so that it is gone before the handle is freed.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    // No message means the transfer never finished, through a stop or a failed call.
    const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return code;
}

Result<std::string> Fetch(const std::string& address, long timeoutMilliseconds, const std::stop_token& stop) {
    if (!IsWebAddress(address)) return Failure{"Not an http or https address"};
    const EasyHandle easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) return Failure{curl_easy_strerror(CURLE_FAILED_INIT)};

    std::string body;
    curl_easy_setopt(easy.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, timeoutMilliseconds);
    // Keeps curl from using signals for its timeouts, which does not suit a program with several
    // threads.
    curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &AppendToBody);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);

    const CURLcode code = Perform(easy.get(), stop);
    if (code == CURLE_WRITE_ERROR) return Failure{"The answer is too long"};
    if (code != CURLE_OK) return Failure{curl_easy_strerror(code)};
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status >= kFirstUnsuccessfulStatus) return Failure{fmt::format("HTTP error {}", status)};
    return body;
}

}

struct WebRequest::Transfer {
    Result<std::string> Answer = Failure{};
    std::atomic<bool> Done = false;
    // Last, so that it is destroyed first: its destructor joins the thread while the members that
    // the thread writes still exist.
    std::jthread Worker;
};

WebRequest::WebRequest(const std::string& address) : m_Transfer(std::make_unique<Transfer>()) {
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    // Rounded up to whole milliseconds, so 0.0104 seconds becomes 11 and no positive limit can
    // fall to 0.
    const auto timeout = static_cast<long>(std::ceil(Settings::Number("web.timeout_seconds") * 1000));
    m_Transfer->Worker = std::jthread([&transfer = *m_Transfer, address, timeout](const std::stop_token& stop) {
        transfer.Answer = Fetch(address, timeout, stop);
        transfer.Done = true;
    });
}

WebRequest::~WebRequest() = default;

bool WebRequest::Done() const {
    return m_Transfer->Done;
}

Result<std::string> WebRequest::Answer() const {
    return Done() ? m_Transfer->Answer : Failure{"No answer yet"};
}

}

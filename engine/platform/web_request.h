#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/storage/result.h"

namespace recess {

/// A GET request that runs off the main thread, for at most the setting "web.timeout_seconds". In a sequence:
///
///     const WebRequest request(address);
///     while (!request.Done()) co_await NextFrame();
///
/// Destroying it abandons the request.
class WebRequest {
public:
    static constexpr std::size_t kSizeLimit = 1 << 20;

    explicit WebRequest(const std::string& address);
    ~WebRequest();

    bool Done() const;
    /// The body of the answer, or the network or HTTP error. A failure until the request is done.
    Result<std::string> Answer() const;

private:
    struct Transfer;

    std::unique_ptr<Transfer> m_Transfer;
};

}

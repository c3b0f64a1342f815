/*
 * Checks web addresses and opens them through the current device's Browse function, noting each
 * one in the journal first.
 */
#include "engine/platform/links.h"

#include <algorithm>
#include <cctype>

#include "engine/core/journal.h"
#include "engine/platform/devices.h"

namespace recess {

bool IsWebAddress(std::string_view address) {
    // A scheme with nothing after it does not count, and capital letters in the scheme do not
    // match.
    const auto hasScheme = [&](std::string_view scheme) { return address.starts_with(scheme) && address != scheme; };
    const auto unsafe = [](unsigned char c) { return c == ' ' || std::iscntrl(c); };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(address, unsafe);
}

void OpenLink(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Not opening a link that is not an http or https address");
        return;
    }
    Journal::Record({"link", "open", address});
    if (CurrentDevices().Browse) CurrentDevices().Browse(address);
}

}

#pragma once

#include <string>
#include <string_view>

namespace recess {

/// True for an http or https address without blanks or control characters.
bool IsWebAddress(std::string_view address);

/// Opens a page in the browser. Anything but a web address is refused with a warning.
void OpenLink(const std::string& address);

}

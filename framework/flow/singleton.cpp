/*
 * Demangles a runtime type's name and keeps what follows the last scope mark, so `recess::Hud`
 * gives `Hud`.
 */
#include "framework/flow/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace recess {

std::string PlainTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free`. It returns null on failure, and the raw
    // name then serves.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    const auto scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}

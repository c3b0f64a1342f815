/*
 * Finds a component's readable class name and passes changes of its switch on to the world.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include "engine/core/world.h"

namespace recess {

std::string Component::TypeName() const {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : typeid(*this).name();
    // Searches back from the first `<`, so scopes inside template arguments do not count:
    // `recess::Box<recess::Ball>` gives `Box<recess::Ball>`.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void Component::SetEnabled(bool enabled) {
    // Without an owner, as in a constructor, only the switch is set.
    if (std::exchange(m_Enabled, enabled) != enabled && m_Owner) World::Current().RefreshActivity(*this);
}

}

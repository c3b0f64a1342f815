/*
 * Keeps a material's named values in a plain list searched from the front, by exact name; lookups
 * and changes share that search, so the first entry of a name counts.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace recess {

const MaterialProperty* Material::Find(std::string_view name) const {
    const auto found = std::ranges::find(Properties, name, &MaterialProperty::Name);
    return found == Properties.end() ? nullptr : &*found;
}

void Material::Set(std::string_view name, std::variant<float, Color> value) {
    const auto found = std::ranges::find(Properties, name, &MaterialProperty::Name);
    if (found == Properties.end()) {
        // A name already present is overwritten instead, even by a value of the other kind.
        Properties.push_back({std::string(name), value});
    } else {
        found->Value = value;
    }
}

}

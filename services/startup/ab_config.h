#pragma once

#include <map>
#include <optional>
#include <variant>

#include "engine/core/component.h"

namespace recess {

/// The base of a game's defaults for remotely configured values.
class ABConfig : public Component {
public:
    using Table = std::map<std::string, std::variant<bool, int, float, std::string>>;

    virtual std::optional<Table> DefaultConfigValueDictionary() const { return std::nullopt; }
};

class ABConfigManager final : public Component {
public:
    Ref<ABConfig> DefaultConfiguration;
};

}

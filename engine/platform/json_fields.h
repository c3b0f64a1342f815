#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/result.h"

namespace recess {

/// The plain values of a JSON object, under dotted keys such as "ads.mode".
/// A look-up is empty when the key is missing or holds another type.
class JsonFields {
public:
    /// Stands for an object; its members have keys of their own.
    struct Group {};
    /// Stands for a null or a list.
    struct Other {};
    using Value = std::variant<Other, Group, bool, double, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    /// Safe for any input. The reason for a failure never quotes the text.
    static Result<JsonFields> Parse(std::string_view text);

    std::optional<bool> Flag(std::string_view key) const;
    /// Only for a whole number within range.
    std::optional<int> Int(std::string_view key) const;
    std::optional<double> Number(std::string_view key) const;
    std::optional<std::string> Text(std::string_view key) const;

    const Entries& All() const { return m_Entries; }
    /// Takes over the values of `other`, which hold where both have one.
    void Overlay(const JsonFields& other);

private:
    Entries m_Entries;
};

}

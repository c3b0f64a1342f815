#pragma once

#include <string>
#include <string_view>

namespace recess {

/// Makes up names for computer players. Nothing keeps two of them apart.
class FakeNameGenerator {
public:
    static constexpr std::string_view DefaultName = "Anonymous";

    // In percent.
    static constexpr float DefaultNameProbability = 20;
    static constexpr float OnePartNameProbability = 45;
    static constexpr float NumberEndingProbability = 30;
    static constexpr float SimpleNumberEndingProbability = 70;

    static std::string GetFakeName();
};

}

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/storage/result.h"

namespace recess {

/// The arguments of a driver command, checked against its form.
class Arguments {
public:
    /// `form` names the arguments as the manual does: "NAME [down|up]". Names that begin with X or Y are coordinates,
    /// SECONDS and JITTER are durations, N is a count, and the rest is text. The last takes the rest of the line.
    static Result<Arguments> Read(std::string_view form, std::string_view line);

    /// Empty, or zero, for an optional argument that was left out.
    const std::string& Text(int index) const { return m_Words.at(index); }
    float Number(int index) const;
    /// This argument and the next.
    Vector2 Point(int index) const { return {Number(index), Number(index + 1)}; }

private:
    std::vector<std::string> m_Words;
};

/// Takes the first word off `line`, and the blanks around it.
std::string_view TakeWord(std::string_view& line);

}

#pragma once

#include <string_view>

#include "engine/render/gl/programs.h"

namespace recess::gl {

struct ShaderSource {
    std::string_view Vertex;
    std::string_view Fragment;
};

ShaderSource SourceOf(Shader shader);
/// What stands before every shader of a stage.
ShaderSource SharedSource();

}

/*
 * Builds shader programs on demand, one for each variant of features, and keeps them for reuse.
 * The header turns the variant's numbers into macros, so features are chosen when a shader is
 * compiled, and declares the block of scene uniforms that the programs share. `Use` selects the
 * program whose uniforms `Set` then changes, so it must come first.
 */
#include "engine/render/gl/programs.h"

#include <GLES3/gl3.h>

#include "engine/core/journal.h"
#include "engine/render/batches.h"
#include "engine/render/gl/shader_sources.h"

namespace recess::gl {
namespace {

// A format string: doubled braces come out as single ones, and `{:d}` writes the flag as 0 or 1.
// The version line must stay the very first in the source.
constexpr std::string_view kHeader = R"(#version 300 es
#define TEXTURES {}
#define SHADOW_READS {}
#define ROUND_CLIP {:d}
precision highp float;
layout(std140) uniform Scene {{
    mat4 uViewProjection, uSunViewProjection;
    vec4 uEye, uAhead, uTowardsSun, uSunLight, uSkyLight, uGroundLight, uSkyTop, uSkyBottom, uFog, uShadow;
}};
)";

using Report = std::array<char, 1024>;

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        Report report{};
        glGetShaderInfoLog(shader, Count(report), nullptr, report.data());
        Journal::RecordFault(fmt::format("A shader does not compile: {}", report.data()));
    }
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion; it goes when the program does.
    glDeleteShader(shader);
}

Name Build(const Variant& variant) {
    Name program(Name::Kind::Program);
    const std::string header = fmt::format(kHeader, variant.Textures, variant.ShadowReads, variant.RoundClip);
    const ShaderSource shared = SharedSource(), own = SourceOf(variant.Source);
    AttachStage(program, GL_VERTEX_SHADER, fmt::format("{}{}{}", header, shared.Vertex, own.Vertex));
    AttachStage(program, GL_FRAGMENT_SHADER, fmt::format("{}{}{}", header, shared.Fragment, own.Fragment));
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Report report{};
        glGetProgramInfoLog(program, Count(report), nullptr, report.data());
        Journal::RecordFault(fmt::format("A shader does not link: {}", report.data()));
    }
    // Setting a sampler's unit acts on the program in use. The units are kept with the program, so
    // once is enough.
    glUseProgram(program);
    for (int slot = 0; slot < Batch::kTextureSlots; ++slot) {
        glUniform1i(glGetUniformLocation(program, fmt::format("uPicture{}", slot).c_str()), slot);
    }
    glUniform1i(glGetUniformLocation(program, "uShadowMap"), Programs::kShadowUnit);
    return program;
}

}

Programs::Programs() {
    SetScene({});
}

void Programs::SetScene(const SceneUniforms& uniforms) {
    // A uniform block reads binding 0 unless told otherwise, so the programs need no setup for
    // this.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_Scene);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

void Programs::Use(const Variant& variant) {
    const auto [entry, isNew] = m_Programs.try_emplace(variant);
    if (isNew) entry->second = Build(variant);
    m_InUse = entry->second;
    glUseProgram(m_InUse);
}

void Programs::Set(const char* name, Vector4 value) const {
    // A name that the program lacks gives -1, which OpenGL ignores.
    glUniform4f(glGetUniformLocation(m_InUse, name), value.x, value.y, value.z, value.w);
}

}

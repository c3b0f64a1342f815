#pragma once

#include <compare>
#include <map>

#include "engine/render/gl/resources.h"

namespace recess::gl {

/// The uniforms that every program may read, laid out as the shaders' `Scene` block.
struct SceneUniforms {
    Matrix ViewProjection{1};
    Matrix SunViewProjection{1};
    /// The eye's position with a w of 1, or the direction towards it with a w of 0.
    Vector4 Eye{0};
    /// Its product with a position is the distance ahead of the camera.
    Vector4 Ahead{0};
    Vector4 TowardsSun{0};
    Vector4 SunLight{0};
    Vector4 SkyLight{0};
    Vector4 GroundLight{0};
    Vector4 SkyTop{0};
    Vector4 SkyBottom{0};
    /// Where fog starts, how fast it thickens, and one over the picture's height.
    Vector4 Fog{0};
    /// Strength, one over the reach, a map pixel in the world, a map pixel in the map.
    Vector4 Shadow{0};
};

enum class Shader { Surface, Brush, ShadowCaster, Sky, Blur, Stretch };

/// A shader with only the features that a call needs, since a software driver pays for every branch on every pixel.
struct Variant {
    Shader Source;
    int Textures = 0;
    /// 0 for no shadows, 1 for hard ones, 4 for soft ones.
    int ShadowReads = 0;
    bool RoundClip = false;

    auto operator<=>(const Variant&) const = default;
};

/// Compiles each variant when it is first used.
class Programs {
public:
    /// Picture slots take the units from 0 up.
    static constexpr int kShadowUnit = 4;

    Programs();

    void SetScene(const SceneUniforms& uniforms);
    void Use(const Variant& variant);
    /// Sets a uniform of the program in use.
    void Set(const char* name, Vector4 value) const;

private:
    std::map<Variant, Name> m_Programs;
    Name m_Scene{Name::Kind::Buffer};
    unsigned m_InUse = 0;
};

}

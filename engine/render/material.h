#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace recess {

enum class Blending {
    Opaque,       ///< Alpha is ignored, unless it is the material's own and below 1: then as `Transparent`.
    Transparent,  ///< Drawn after everything opaque, far to near. Casts no shadow.
    Additive,     ///< Like `Transparent`, but only ever brightens.
};

/// How a mesh's surface looks. Materials batch together unless their texture or blending differs, so have many.
struct Material {
    Color Tint{1, 1, 1, 1};
    /// Light of its own, added after shading.
    Color Emission{0, 0, 0, 1};
    /// The strength of the sun's highlight: 0 is chalk, 1 polished plastic.
    float Gloss = 0.25f;
    /// An unlit surface shows its colour as it is and takes no shadow.
    bool Lit = true;
    bool Fogged = true;
    bool DoubleSided = false;
    Blending Blend = Blending::Opaque;
    /// Optional; multiplies the colour. It is read at uv * `TextureScale` + `TextureOffset`.
    TexturePtr Picture{};
    Vector2 TextureScale{1, 1};
    Vector2 TextureOffset{0, 0};

    bool IsOpaque() const { return Blend == Blending::Opaque && Tint.a >= 1; }
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material) {
    return std::make_shared<Material>(std::move(material));
}

inline MaterialPtr MakeMaterial(Color tint) {
    return MakeMaterial(Material{.Tint = tint});
}

}

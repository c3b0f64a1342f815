#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/texture.h"

namespace recess {

enum class Blending {
    Opaque,       ///< Alpha is ignored, unless it is the material's own and below 1: then as `Transparent`.
    Transparent,  ///< Drawn after everything opaque, far to near. Casts no shadow.
    Additive,     ///< Like `Transparent`, but only ever brightens.
};

enum class Shading {
    Surface,  ///< The mesh as it is.
    Liquid,   ///< Fills the mesh up to a level surface that the properties set: see engine/render/liquid.h.
};

/// A named value that the material's shading reads, such as a liquid's fill level.
struct MaterialProperty {
    std::string Name;
    std::variant<float, Color> Value;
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
    Shading Shade = Shading::Surface;
    /// Set them on a renderer's own copy (`OwnMaterial`) to change one object alone.
    std::vector<MaterialProperty> Properties{};

    bool IsOpaque() const { return Blend == Blending::Opaque && Tint.a >= 1; }

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    /// The value, or `fallback` when there is none of that name and kind.
    float GetFloat(std::string_view name, float fallback = 0) const { return Get(name, fallback); }
    Color GetColor(std::string_view name, Color fallback = {1, 1, 1, 1}) const { return Get(name, fallback); }
    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }

private:
    const MaterialProperty* Find(std::string_view name) const;
    void Set(std::string_view name, std::variant<float, Color> value);

    template <class T>
    T Get(std::string_view name, T fallback) const {
        const MaterialProperty* found = Find(name);
        const T* value = found ? std::get_if<T>(&found->Value) : nullptr;
        return value ? *value : fallback;
    }
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material) {
    return std::make_shared<Material>(std::move(material));
}

inline MaterialPtr MakeMaterial(Color tint) {
    return MakeMaterial(Material{.Tint = tint});
}

}

#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <utility>

#include "engine/render/texture.h"

/// What the renderer keeps on the graphics card. All of it needs its context to be current, to the end of its life.
namespace recess::gl {

/// Owns one object of the card.
class Name {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    Name() = default;
    explicit Name(Kind kind);
    Name(Name&& other) noexcept : m_Kind(other.m_Kind), m_Id(std::exchange(other.m_Id, 0)) {}
    Name& operator=(Name&& other) noexcept;
    ~Name();

    operator unsigned() const { return m_Id; }

private:
    Kind m_Kind = Kind::Buffer;
    unsigned m_Id = 0;
};

/// Something to draw into.
struct Target {
    /// A colour picture that can be read as a texture.
    static Target Picture(glm::ivec2 size);
    static Target PictureWithDepth(glm::ivec2 size);
    /// Colour and depth with several samples a pixel.
    static Target Multisampled(glm::ivec2 size, int samples);
    /// Depth alone, read through comparisons.
    static Target ShadowMap(int side);

    /// Draws go to all of it from now on.
    void Bind() const;
    /// Copies or resolves its colour into a framebuffer, stretched to a rectangle.
    void CopyTo(unsigned framebuffer, glm::ivec2 corner, glm::ivec2 size) const;

    glm::ivec2 Size{0};
    Name Framebuffer;
    Name Contents;
    Name Depth;
};

/// Vertices of one layout and their indices, sent anew for every picture.
class Stream {
public:
    struct Attribute {
        int Components;
        /// Floats otherwise.
        bool IsBytes;
        std::size_t Offset;
    };

    Stream(std::size_t stride, std::initializer_list<Attribute> attributes);

    void Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    Name m_Layout{Name::Kind::VertexArray};
    Name m_Vertices{Name::Kind::Buffer};
    Name m_Indices{Name::Kind::Buffer};
};

/// The card's copies of textures, with premultiplied alpha.
class TextureCache {
public:
    /// Sends what has changed, and binds the copy to a texture unit.
    void Bind(const TexturePtr& texture, int unit);
    /// Frees the copies of textures that are gone.
    void Sweep();

private:
    struct Copy {
        Name Id;
        std::uint64_t Revision = 0;
        /// The smaller pictures from the second on, alpha multiplied in, kept to mend only the rows that change.
        std::vector<std::vector<std::uint8_t>> Levels;
    };

    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> m_Copies;
};

void BindTexture(unsigned texture, int unit);

}

/*
 * Wraps the OpenGL objects that the renderer works with: names that delete themselves, render
 * targets, vertex streams and a cache of textures. `TextureCache::Bind` brings textures to the
 * card: it makes a copy at the first meeting and later sends only the span of rows that changed
 * since. Colour has its alpha multiplied in and its smaller levels remade on the way, while
 * distance fields go as they are. The helpers leave what they make bound, and the steps after them
 * rely on it.
 */
#include "engine/render/gl/resources.h"

#include <GLES3/gl3.h>

#include <bit>

#include "engine/render/painting_threads.h"

namespace recess::gl {
namespace {

// Leaves the texture bound to the active unit, where callers go on to set it up. Its size and
// format are fixed from here on.
Name NewTexture(GLenum format, glm::ivec2 size, int levels = 1) {
    Name texture(Name::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Attaches to the framebuffer bound at the time, so `NewTarget` has to come first.
Name AttachRenderbuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    Name buffer(Name::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

Target NewTarget(glm::ivec2 size) {
    Target target{.Size = size, .Framebuffer = Name(Name::Kind::Framebuffer)};
    target.Bind();
    return target;
}

/// The rows from the first to the last that changed after a revision.
std::pair<int, int> StaleRows(const Texture& texture, std::uint64_t changedAfter) {
    const auto isStale = [&](int row) { return texture.RowRevision(row) > changedAfter; };
    // The end is one past the last row, and unchanged rows in between are included: if only rows 3
    // and 9 changed, the result is 3 and 10. If none did, both are the height.
    int first = 0, end = texture.Height();
    while (first < end && !isStale(first)) ++first;
    while (first < end && !isStale(end - 1)) --end;
    return {first, end};
}

// `rows` points at the first row to send, not at row 0 of the picture.
void SendRows(int level, int width, int first, int end, GLenum format, const std::uint8_t* rows) {
    if (first >= end) return;
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, first, width, end - first, format, GL_UNSIGNED_BYTE, rows);
}

/// Rows of a picture that each helper thread takes at least, so that a few changed rows are not spread thin.
constexpr int kLeastBandRows = 32;

/// The colour times alpha, rounded, as (colour * alpha + 127) / 255 gives it, without the division.
std::uint8_t Premultiplied(unsigned colour, unsigned alpha) {
    // Colour 200 at alpha 128 gives 25600 + 128 = 25728; adding its 256th part, 100, makes 25828,
    // and the shift leaves 100. At alpha 255 the colour comes back unchanged.
    const unsigned product = colour * alpha + 128;
    return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}

void Premultiply(std::span<const std::uint8_t> straight, std::span<std::uint8_t> out) {
    for (std::size_t i = 0; i < straight.size(); i += 4) {
        const unsigned alpha = straight[i + 3];
        for (std::size_t channel = i; channel < i + 3; ++channel)
            out[channel] = Premultiplied(straight[channel], alpha);
        out[i + 3] = static_cast<std::uint8_t>(alpha);
    }
}

/// Each pixel of a smaller picture is the mean of four of the one above; an odd last row or column is left out.
void Halve(const std::uint8_t* low, const std::uint8_t* high, int aboveWidth, std::uint8_t* out, int width) {
    for (int x = 0; x < width; ++x) {
        const auto left = static_cast<std::size_t>(4 * 2 * x);
        // Only a picture one pixel wide has no right neighbour; its single column then counts
        // twice.
        const auto right = static_cast<std::size_t>(4 * std::min(2 * x + 1, aboveWidth - 1));
        for (int channel = 0; channel < 4; ++channel) {
            const unsigned sum =
                low[left + channel] + low[right + channel] + high[left + channel] + high[right + channel];
            // Adding 2 rounds to the nearest: a sum of 42 gives 11, not 10.
            out[4 * x + channel] = static_cast<std::uint8_t>((sum + 2) / 4);
        }
    }
}

/// Sends the rows that changed, and remakes those of the smaller pictures that they fall in. Filtering straight alpha
/// would bleed the colour of invisible pixels into the edges, so alpha is multiplied in. A page of an atlas seen for
/// the first time may be nearly full, so the work is shared out in bands of rows.
void SendColourRows(Texture& texture, std::uint64_t changedAfter, std::vector<std::vector<std::uint8_t>>& levels) {
    auto [first, end] = StaleRows(texture, changedAfter);
    if (first >= end) return;
    int width = texture.Width(), height = texture.Height();
    // The next picture's rows are made from pairs of these.
    first -= first % 2;
    // Rows 3 up to 7 thus become 2 up to 8, or 2 up to 7 if the picture is just 7 rows high.
    end = std::min(end + end % 2, height);
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    const auto straight = texture.Pixels().subspan(first * rowBytes, (end - first) * rowBytes);
    std::vector<std::uint8_t> premultiplied(straight.size());
    // Each band writes rows of its own, so the threads need no lock.
    painting_threads::ForBands(end - first, kLeastBandRows, [&](int from, int to) {
        const auto bytes = std::span(straight).subspan(from * rowBytes, (to - from) * rowBytes);
        Premultiply(bytes, std::span(premultiplied).subspan(from * rowBytes, bytes.size()));
    });
    SendRows(0, width, first, end, GL_RGBA, premultiplied.data());

    const std::uint8_t* above = premultiplied.data();
    int aboveFirst = first, aboveWidth = width, aboveHeight = height;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        width = std::max(aboveWidth / 2, 1);
        height = std::max(aboveHeight / 2, 1);
        std::vector<std::uint8_t>& pixels = levels[index];
        // Levels are kept whole because a remade row may need an unchanged one. If rows 6 and 7
        // change, level 1 remakes row 3, and level 2 remakes row 1 from rows 2 and 3, of which 2
        // is old. Only the first resize adds anything: zeros, like those in the cleared copy.
        pixels.resize(static_cast<std::size_t>(width) * height * 4);
        first /= 2;
        // Rounded up to take in a half-covered row, then held to the height, as the odd last row
        // has no place in the smaller picture.
        end = std::min((end + 1) / 2, height);
        const auto aboveRow = [&](int y) {
            // A picture one row high has no second row, so its only row is used twice.
            return above + 4 * static_cast<std::size_t>(std::min(y, aboveHeight - 1) - aboveFirst) * aboveWidth;
        };
        painting_threads::ForBands(end - first, kLeastBandRows, [&](int from, int to) {
            for (int y = first + from; y < first + to; ++y) {
                Halve(aboveRow(2 * y), aboveRow(2 * y + 1), aboveWidth,
                      pixels.data() + 4 * static_cast<std::size_t>(y) * width, width);
            }
        });
        SendRows(static_cast<int>(index) + 1, width, first, end, GL_RGBA,
                 pixels.data() + 4 * static_cast<std::size_t>(first) * width);
        above = pixels.data();
        // The first source held just the changed rows; from here on it is a whole level, so its
        // rows count from 0.
        aboveFirst = 0;
        aboveWidth = width;
        aboveHeight = height;
    }
}

/// A new copy is cleared, so that only the rows painted so far need to be sent: on a page of an atlas that is just
/// begun, they are few. The card's storage starts out undefined.
void ClearLevels(glm::ivec2 size, int levels, GLenum format, int bytesPerPixel) {
    // Kept between calls and only ever grown, so the zeros are not allocated for every new
    // texture.
    static std::vector<std::uint8_t> zeros;
    zeros.resize(std::max(zeros.size(), static_cast<std::size_t>(size.x) * size.y * bytesPerPixel));
    for (int level = 0; level < levels; ++level) {
        SendRows(level, size.x, 0, size.y, format, zeros.data());
        // Halves as OpenGL sizes its levels: rounded down, but not below 1.
        size = glm::max(size / 2, 1);
    }
}

void SendFieldRows(Texture& texture, std::uint64_t changedAfter) {
    const auto [first, end] = StaleRows(texture, changedAfter);
    const auto rowBytes = static_cast<std::size_t>(texture.Width());
    SendRows(0, texture.Width(), first, end, GL_RED, texture.Pixels().data() + first * rowBytes);
}

}

Name::Name(Kind kind) : m_Kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &m_Id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &m_Id); break;
        case Kind::Texture: glGenTextures(1, &m_Id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_Id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_Id); break;
        case Kind::Program: m_Id = glCreateProgram(); break;
    }
}

Name& Name::operator=(Name&& other) noexcept {
    std::swap(m_Kind, other.m_Kind);
    // The old object passes to `other`, whose destructor deletes it.
    std::swap(m_Id, other.m_Id);
    return *this;
}

Name::~Name() {
    // Zero marks a name that owns nothing, such as one that was moved from.
    if (m_Id == 0) return;
    switch (m_Kind) {
        case Kind::Buffer: glDeleteBuffers(1, &m_Id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &m_Id); break;
        case Kind::Texture: glDeleteTextures(1, &m_Id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_Id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_Id); break;
        case Kind::Program: glDeleteProgram(m_Id); break;
    }
}

Target Target::Picture(glm::ivec2 size) {
    Target target = NewTarget(size);
    target.Contents = NewTexture(GL_RGBA8, size);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Contents, 0);
    return target;
}

Target Target::PictureWithDepth(glm::ivec2 size) {
    Target target = Picture(size);
    // `Picture` leaves its framebuffer bound, so the depth attaches to it. It has 0 samples like
    // the texture, since attachments must agree on that.
    target.Depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, 0);
    return target;
}

Target Target::Multisampled(glm::ivec2 size, int samples) {
    Target target = NewTarget(size);
    target.Contents = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    target.Depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    return target;
}

Target Target::ShadowMap(int side) {
    Target target = NewTarget({side, side});
    target.Depth = NewTexture(GL_DEPTH_COMPONENT16, target.Size);
    // Lookups now compare a depth with the stored one. OpenGL ES 3.0 allows linear filtering of a
    // depth texture only in this mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.Depth, 0);
    return target;
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    glViewport(0, 0, Size.x, Size.y);
}

// Leaves reading and drawing bound to two different framebuffers, and the viewport as it was, so
// drawing afterwards needs a `Bind`.
void Target::CopyTo(unsigned framebuffer, glm::ivec2 corner, glm::ivec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, Size.x, Size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, size == Size ? GL_NEAREST : GL_LINEAR);
}

Stream::Stream(std::size_t stride, std::initializer_list<Attribute> attributes) {
    // The vertex array records the attributes, their buffer and the index buffer, so `Draw` has to
    // bind nothing else.
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.Components, attribute.IsBytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              attribute.IsBytes, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.Offset));
    }
}

void Stream::Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    // The index buffer comes with the vertex array, so this must precede its filling. The array
    // buffer binding does not, and is set by hand.
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    // New storage each time lets draws still under way keep the old data instead of being waited
    // for.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
}

void Stream::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(m_Layout);
    // The last argument is an offset in bytes into the index buffer: index 600 is at byte 2400.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

void TextureCache::Bind(const TexturePtr& texture, int unit) {
    texture->Pixels();
    const auto [entry, isNew] = m_Copies.try_emplace(texture);
    Copy& copy = entry->second;
    // A new copy has no texture yet; this then just picks the unit, on which `NewTexture` binds
    // the one it makes.
    BindTexture(copy.Id, unit);
    const bool isField = texture->PixelFormat() == Texture::Format::DistanceField;
    if (isNew) {
        const glm::ivec2 size(texture->Width(), texture->Height());
        // Enough levels to reach a single pixel: a longer side of 300 has a bit width of 9, for
        // 300, 150, 75, 37, 18, 9, 4, 2 and 1.
        const auto levels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
        copy.Id = isField ? NewTexture(GL_R8, size) : NewTexture(GL_RGBA8, size, levels);
        // One fewer, as the full-size level is not kept here.
        if (!isField) copy.Levels.resize(static_cast<std::size_t>(levels - 1));
        // OpenGL otherwise expects rows to start at multiples of four bytes, which one-byte pixels
        // break at most widths.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        ClearLevels(size, isField ? 1 : levels, isField ? GL_RED : GL_RGBA, texture->BytesPerPixel());
    }
    if (isNew || copy.Revision != texture->Revision()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Rows still at revision 0 are passed over, as the new copy is already zero there.
        const auto changedAfter = isNew ? 0 : copy.Revision;
        isField ? SendFieldRows(*texture, changedAfter) : SendColourRows(*texture, changedAfter, copy.Levels);
        copy.Revision = texture->Revision();
    }
    // Set at every bind, so a change of `Repeats` takes effect without a new revision.
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, texture->Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void TextureCache::Sweep() {
    // The cache does not keep its textures alive; once one is gone, its copy on the card goes
    // here.
    std::erase_if(m_Copies, [](const auto& entry) { return entry.first.expired(); });
}

void BindTexture(unsigned texture, int unit) {
    // The unit stays active, so uploads and settings that follow act on this texture.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

}

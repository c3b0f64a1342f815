/*
 * Keeps pixels in main memory, and puts off both allocating and painting them until something asks
 * for the bytes. Reads and edits alike go through Pixels(), which runs the queued paints in the
 * order they were asked for. Painting apart makes its result through the painting threads, but
 * writes it on the thread that wants the pixels. Once painting ahead is on, shared textures with
 * such work also wait in a global list for TakePaintedAhead.
 */
#include "engine/render/texture.h"

#include <atomic>

#include "engine/render/painting_threads.h"

namespace recess {
namespace {

/// Set by the renderer, which may be made on another thread while a scene loads.
std::atomic<bool> g_PaintingAhead = false;
/// Textures with painting started ahead, on the frame loop's thread.
std::vector<std::weak_ptr<Texture>> g_PaintedAhead;

// Clamped first, as a channel of 2 would otherwise give 510, which does not fit in a byte.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255));
}

}

Texture::Texture(int width, int height, Format format)
    : m_Width(std::max(width, 1)), m_Height(std::max(height, 1)), m_Format(format), m_RowRevisions(m_Height) {}

void Texture::PaintLater(Paint paint) {
    m_PendingPaints.push_back({.Now = std::move(paint)});
}

void Texture::PaintLaterApart(std::function<Paint()> make) {
    auto apart = std::make_shared<ApartPaint>(std::move(make));
    // Without painting ahead the future stays invalid, which tells FinishPaints that it still has
    // to start this one.
    m_PendingPaints.push_back({.Apart = apart, .Started = g_PaintingAhead ? Start(apart) : std::shared_future<void>()});
    // A texture that no shared pointer owns cannot be listed, and m_Waiting keeps one with several
    // paints from being listed twice.
    if (!g_PaintingAhead || m_Waiting || weak_from_this().expired()) return;
    m_Waiting = true;
    g_PaintedAhead.push_back(weak_from_this());
}

std::shared_ptr<Texture> Texture::TakePaintedAhead() {
    for (auto entry = g_PaintedAhead.begin(); entry != g_PaintedAhead.end();) {
        const std::shared_ptr<Texture> texture = entry->lock();
        // One still painting waits its turn; one gone, or drawn meanwhile and so with nothing left, is forgotten.
        if (texture && !texture->m_PendingPaints.empty() && !texture->IsPaintedAhead()) {
            ++entry;
            continue;
        }
        entry = g_PaintedAhead.erase(entry);
        if (!texture) continue;
        texture->m_Waiting = false;
        if (!texture->m_PendingPaints.empty()) return texture;
    }
    return nullptr;
}

bool Texture::IsPaintedAhead() const {
    return std::ranges::all_of(m_PendingPaints, [](const PendingPaint& paint) {
        // A paint from PaintLater has no Apart, so a texture holding one does not count as ready.
        // Waiting zero seconds asks without blocking.
        return paint.Apart && paint.Started.valid() &&
               paint.Started.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

void Texture::PaintAhead() {
    g_PaintingAhead = true;
}

std::shared_future<void> Texture::Start(const std::shared_ptr<ApartPaint>& apart) {
    // The task shares ownership of `apart`, so it does not need the texture to live on.
    return painting_threads::Start([apart] { apart->Made = std::exchange(apart->Make, {})(); });
}

void Texture::FinishPaints() {
    // Emptied before any paint runs: a paint that edits rows comes back through Pixels(), which
    // must not run it again.
    std::vector<PendingPaint> pending = std::exchange(m_PendingPaints, {});
    // All are started before the first is awaited, so that they can overlap; results are still
    // written in order.
    for (PendingPaint& paint : pending) {
        if (paint.Apart && !paint.Started.valid()) paint.Started = Start(paint.Apart);
    }
    for (PendingPaint& paint : pending) {
        if (paint.Apart) {
            painting_threads::Await(paint.Started);
            paint.Apart->Made(*this);
        } else {
            paint.Now(*this);
        }
    }
}

std::span<std::uint8_t> Texture::EditRows(int first, int count) {
    // Earlier paints must land before this edit, or they would later cover it.
    Pixels();
    first = Clamp(first, 0, m_Height);
    count = Clamp(count, 0, m_Height - first);
    std::fill_n(m_RowRevisions.begin() + first, count, ++m_Revision);
    return std::span(m_Pixels).subspan(first * RowBytes(), count * RowBytes());
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
    const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    // Copies the last bytes of r, g, b, a: all four for Rgba, the alpha alone for one byte a
    // pixel.
    std::copy(bytes.end() - BytesPerPixel(), bytes.end(), EditRows(y, 1).begin() + x * BytesPerPixel());
}

std::span<const std::uint8_t> Texture::Pixels() {
    m_Pixels.resize(RowBytes() * m_Height);
    while (!m_PendingPaints.empty()) FinishPaints();
    return m_Pixels;
}

Color Texture::Pixel(int x, int y) {
    const auto bytes =
        Pixels().subspan(Clamp(y, 0, m_Height - 1) * RowBytes() + Clamp(x, 0, m_Width - 1) * BytesPerPixel());
    if (m_Format == Format::DistanceField) return kWhite.WithAlpha(bytes[0] / 255.f);
    return {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f};
}

Vector2 Sprite::PixelSize() const {
    // A flipped sprite has UvMax below UvMin, hence the absolute value: u from 0.5 to 0 on 64
    // pixels is 32 wide.
    return Picture ? glm::abs(UvMax - UvMin) * Vector2(Picture->Width(), Picture->Height()) : Vector2(0);
}

}

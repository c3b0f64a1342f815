#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace recess {

/// A picture in main memory, sent to the graphics card when first drawn. Row 0 is the bottom, where v is 0.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Format {
        Rgba,           ///< Four bytes a pixel, alpha not premultiplied.
        DistanceField,  ///< One byte a pixel: 128 on the shape's edge, more inside. Drawn crisp at any size.
    };

    /// Starts fully transparent.
    Texture(int width, int height, Format format = Format::Rgba);

    /// Whether coordinates outside 0..1 tile the picture; otherwise its edge is stretched.
    bool Repeats = false;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Format PixelFormat() const { return m_Format; }
    int BytesPerPixel() const { return m_Format == Format::Rgba ? 4 : 1; }

    using Paint = std::function<void(Texture&)>;
    /// Puts off painting until the pixels are first needed, so that a run which draws nothing never pays for it.
    void PaintLater(Paint paint);
    /// The same for painting that touches nothing shared until its result is written: `make` runs on another
    /// thread beside the others, and returns what writes its pixels into the texture.
    void PaintLaterApart(std::function<Paint()> make);
    /// From now on, painting apart starts as soon as it is asked for, while the frame goes on: for a program that
    /// draws, where a new panel's sprites would otherwise all be painted in the middle of its first picture.
    static void PaintAhead();
    /// A shared texture whose painting ahead is all done, but which has not been drawn since, oldest first, once each:
    /// for a renderer to send to the card between pictures, so that its first picture need not. Null when there is
    /// none.
    static std::shared_ptr<Texture> TakePaintedAhead();

    /// The bytes of some whole rows, to be written at once. Only rows asked for here are sent to the card again.
    std::span<std::uint8_t> EditRows(int first, int count);
    std::span<std::uint8_t> EditPixels() { return EditRows(0, m_Height); }
    /// A distance field takes the alpha alone. Does nothing outside the picture.
    void SetPixel(int x, int y, Color color);

    /// Every byte, once the painting that was put off is done.
    std::span<const std::uint8_t> Pixels();
    /// Clamped to the picture. A distance field reads as white with the distance in alpha.
    Color Pixel(int x, int y);

    /// Rises with every edit.
    std::uint64_t Revision() const { return m_Revision; }
    /// The revision that last touched a row.
    std::uint64_t RowRevision(int row) const { return m_RowRevisions[static_cast<std::size_t>(row)]; }

private:
    std::size_t RowBytes() const { return static_cast<std::size_t>(m_Width * BytesPerPixel()); }

    int m_Width;
    int m_Height;
    Format m_Format;
    std::vector<std::uint8_t> m_Pixels;
    struct ApartPaint {
        std::function<Paint()> Make;
        Paint Made;
    };
    struct PendingPaint {
        Paint Now;
        std::shared_ptr<ApartPaint> Apart;
        std::shared_future<void> Started;
    };

    static std::shared_future<void> Start(const std::shared_ptr<ApartPaint>& apart);

    void FinishPaints();
    /// Whether all the painting put off was started ahead and is done.
    bool IsPaintedAhead() const;

    std::vector<PendingPaint> m_PendingPaints;
    /// Whether it is among those waiting to be taken once painted ahead.
    bool m_Waiting = false;
    std::vector<std::uint64_t> m_RowRevisions;
    std::uint64_t m_Revision = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A texture, or a part of one, as shown by a sprite renderer or an interface image. Cheap to copy; empty by default.
struct Sprite {
    /// The edges that keep their size when the sprite is sliced, in texture pixels.
    struct Borders {
        float Left = 0, Bottom = 0, Right = 0, Top = 0;

        bool operator==(const Borders&) const = default;
    };

    TexturePtr Picture{};
    Vector2 UvMin{0, 0};
    Vector2 UvMax{1, 1};
    Borders Border{};
    /// How many texture pixels make one world unit.
    float PixelsPerUnit = 100;
    /// The point that sits on the object's position, from (0, 0) at the bottom left to (1, 1).
    Vector2 Pivot{0.5f, 0.5f};

    /// In texture pixels; zero when empty.
    Vector2 PixelSize() const;
    /// In world units.
    Vector2 Size() const { return PixelSize() / PixelsPerUnit; }
    /// The box that it covers in its object's own units, around the pivot; flat in z.
    Bounds LocalBounds() const { return LocalBounds(Size()); }
    /// The same for the sprite stretched to another size.
    Bounds LocalBounds(Vector2 size) const { return {Vector3(-Pivot * size, 0), Vector3((1.f - Pivot) * size, 0)}; }

    explicit operator bool() const { return Picture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

}

/*
 * Reads glyph sizes, outlines and emoji pictures from three font files through FreeType. A
 * character is looked for among the letters, then the icons, then the emoji, and "?" stands in
 * when none has it. Metrics are measured once and kept, while outlines and pictures are made anew
 * for each call. Loading a character overwrites the face's only glyph slot, so each public query
 * holds one lock until it has copied out what it needs.
 */
#include "engine/text/fonts.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>
#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/core/journal.h"

namespace recess {
namespace {

// Every emoji gets this same box, 1.12 wide and high and centred in its advance of 1.2, so
// measuring one loads no picture.
constexpr GlyphMetrics kEmojiMetrics{1.2f, {0.04f, -0.21f}, {1.16f, 0.91f}, true};

/// Controls, joiners and variation selectors take no room and leave no mark.
bool IsInvisible(char32_t code) {
    return code < U' ' || (code >= 0x7f && code < 0xa0) || (code >= 0x200b && code <= 0x200f) ||
           (code >= 0xfe00 && code <= 0xfe0f) || code == 0xfeff;
}

/// The icon font keeps its signs under private codes; these common ones may be written as themselves.
char32_t IconCode(char32_t code) {
    constexpr std::pair<char32_t, char32_t> kSigns[] = {{U'←', 0xf060}, {U'→', 0xf061}, {U'↑', 0xf062},
                                                        {U'↓', 0xf063}, {U'★', 0xf005}, {U'✓', 0xf00c}};
    for (const auto& [sign, icon] : kSigns) {
        if (code == sign) return icon;
    }
    // Other codes pass unchanged, so an icon can also be asked for by its private code.
    return code;
}

class Face {
public:
    Face(FT_Library library, std::string path) : m_Library(library), m_Path(std::move(path)) {}

    /// The face with the character loaded into its glyph slot, or null when it lacks the character.
    FT_Face Load(char32_t code, FT_Int32 flags) {
        // Has comes first because it opens the file on first use.
        return Has(code) && FT_Load_Char(m_Face.get(), code, flags) == 0 ? m_Face.get() : nullptr;
    }

    bool Has(char32_t code) {
        // The flag is set before opening, so a font that fails is neither tried nor reported
        // again.
        if (!std::exchange(m_Tried, true)) Open();
        // Glyph index 0 is FreeType's answer for a character that the font lacks.
        return m_Face && FT_Get_Char_Index(m_Face.get(), code) != 0;
    }

private:
    void Open() {
        FT_Face face = nullptr;
        if (FT_New_Face(m_Library, m_Path.c_str(), 0, &face) != 0) {
            Log::Error("The font " + m_Path + " is missing or unreadable, so some text or icons will be blank. " +
                       "Run ./play to install it.");
            return;
        }
        m_Face.reset(face);
        // A font of ready-made bitmaps has no size chosen after opening, and its glyphs cannot be
        // loaded until one is. Outlines are loaded unscaled and need none.
        if (FT_HAS_FIXED_SIZES(face)) FT_Select_Size(face, 0);
    }

    FT_Library m_Library;
    std::string m_Path;
    bool m_Tried = false;
    std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)> m_Face{nullptr, FT_Done_Face};
};

/// Turns an outline's curves into short straight pieces.
class Flattener {
public:
    // Reads the glyph that was last loaded into the face, which must be an unscaled outline:
    // dividing font units by the units per em gives sizes at a font size of 1.
    static std::vector<std::vector<Vector2>> Flatten(FT_Face face) {
        constexpr FT_Outline_Funcs kSteps{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
        Flattener flattener;
        flattener.m_Scale = 1.f / face->units_per_EM;
        FT_Outline_Decompose(&face->glyph->outline, &kSteps, &flattener);
        return std::move(flattener.m_Outlines);
    }

private:
    static int MoveTo(const FT_Vector* to, void* user) {
        // The new outline must exist before the point is added, since Add appends to the last one.
        static_cast<Flattener*>(user)->m_Outlines.emplace_back();
        return LineTo(to, user);
    }

    static int LineTo(const FT_Vector* to, void* user) { return static_cast<Flattener*>(user)->Add({to}); }

    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
        return static_cast<Flattener*>(user)->Add({control, to});
    }

    static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        return static_cast<Flattener*>(user)->Add({first, second, to});
    }

    int Add(std::initializer_list<const FT_Vector*> points) {
        constexpr float kTolerance = 0.001f;
        std::vector<Vector2>& outline = m_Outlines.back();
        std::vector<Vector2> controls;
        // A curve starts where the previous piece ended. That point is already scaled, unlike the
        // ones FreeType passes in.
        if (points.size() > 1) controls.push_back(outline.back());
        for (const FT_Vector* point : points) controls.push_back(Vector2(point->x, point->y) * m_Scale);

        // A quadratic curve cut into n pieces strays from its chords by at most bend / (4n²). A
        // bend of 0.1 gives √(0.1 / 0.004) = 5 pieces, which keeps it within 0.001.
        const float bend = controls.size() > 2 ? glm::length(controls[0] - 2.f * controls[1] + controls[2]) : 0;
        const float pieces = std::max(1.f, std::ceil(std::sqrt(bend / (4 * kTolerance))));
        // Counts from 1 because the start is in the outline already; the last step lands on the
        // end point. A straight line is one piece.
        for (float piece = 1; piece <= pieces; ++piece) outline.push_back(PointOn(controls, piece / pieces));
        // Anything but 0 would make FreeType stop the decomposition.
        return 0;
    }

    static Vector2 PointOn(std::vector<Vector2> controls, float t) {
        // Each round blends neighbours and drops one point. Halfway along (0, 0), (1, 2), (2, 0)
        // this gives (0.5, 1), (1.5, 1) and then (1, 1).
        for (; controls.size() > 1; controls.pop_back()) {
            for (std::size_t i = 1; i < controls.size(); ++i)
                controls[i - 1] = glm::mix(controls[i - 1], controls[i], t);
        }
        return controls.front();
    }

    float m_Scale = 1;
    std::vector<std::vector<Vector2>> m_Outlines;
};

GlyphMetrics MetricsOf(FT_Face face) {
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    const float scale = 1.f / face->units_per_EM;
    // The bearing is measured up to the glyph's top, so taking off the height gives its lower left
    // corner.
    const Vector2 corner(metrics.horiBearingX, metrics.horiBearingY - metrics.height);
    return {static_cast<float>(metrics.horiAdvance) * scale, corner * scale,
            (corner + Vector2(metrics.width, metrics.height)) * scale};
}

FT_Library StartLibrary() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return library;
}

}

// Its methods take no lock themselves; the caller must hold Lock.
struct Fonts::Faces {
    explicit Faces(FontFiles files)
        : Letters(Library.get(), std::move(files.Letters)),
          Icons(Library.get(), std::move(files.Icons)),
          Emoji(Library.get(), std::move(files.Emoji)) {}

    /// Null for an emoji, and when there is no font to stand in.
    FT_Face LoadOutline(char32_t code) {
        // Checked first, or a joiner that the fonts lack would show up as "?".
        if (IsInvisible(code)) return nullptr;
        if (FT_Face face = Letters.Load(code, FT_LOAD_NO_SCALE)) return face;
        if (FT_Face face = Icons.Load(IconCode(code), FT_LOAD_NO_SCALE)) return face;
        return IsEmoji(code) ? nullptr : Letters.Load(U'?', FT_LOAD_NO_SCALE);
    }

    /// The emoji font also has blank digits and signs, which are only parts of key caps.
    bool IsEmoji(char32_t code) { return code > 0xff && !IsInvisible(code) && Emoji.Has(code); }

    GlyphMetrics Measure(char32_t code) {
        if (FT_Face face = LoadOutline(code)) return MetricsOf(face);
        // Invisible characters, and those without even a "?" to stand in, get empty metrics.
        return IsEmoji(code) ? kEmojiMetrics : GlyphMetrics();
    }

    // Declared before the faces so that it is destroyed after them: closing a face needs the
    // library.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> Library{StartLibrary(), FT_Done_FreeType};
    Face Letters;
    Face Icons;
    Face Emoji;
    std::unordered_map<char32_t, GlyphMetrics> Measured;
    /// Sprites and letters are painted on several threads at once, and a face loads one character at a time.
    std::mutex Lock;
};

Fonts::Fonts(FontFiles files) : m_Faces(std::make_unique<Faces>(std::move(files))) {}

// Defined here because deleting Faces needs its full type.
Fonts::~Fonts() = default;

Fonts& Fonts::Installed() {
    // Never taken down: the painting threads may still be reading outlines while the process ends.
    static Fonts* const fonts = new Fonts(FontFiles());
    return *fonts;
}

const GlyphMetrics& Fonts::Metrics(char32_t code) {
    const std::scoped_lock lock(m_Faces->Lock);
    const auto [entry, isNew] = m_Faces->Measured.try_emplace(code);
    if (isNew) entry->second = m_Faces->Measure(code);
    // The reference stays good after the lock is released: entries are never erased, and growth of
    // the map does not move them.
    return entry->second;
}

std::vector<std::vector<Vector2>> Fonts::Outlines(char32_t code) {
    const std::scoped_lock lock(m_Faces->Lock);
    FT_Face face = m_Faces->LoadOutline(code);
    return face ? Flattener::Flatten(face) : std::vector<std::vector<Vector2>>();
}

EmojiBitmap Fonts::Emoji(char32_t code) {
    const std::scoped_lock lock(m_Faces->Lock);
    FT_Face face = m_Faces->Emoji.Load(code, FT_LOAD_COLOR);
    // Only this pixel mode has the four bytes a pixel that EmojiBitmap promises.
    if (!face || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    return {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
            std::vector(bitmap.buffer, bitmap.buffer + std::size_t{4} * bitmap.width * bitmap.rows)};
}

}

/*
 * Gives each glyph as a single figure around the origin, with y pointing up: parts are joined with
 * `|`, cut out with `-` and clipped with `&`. Some signs come from the icon font, others from
 * small builders that are reused scaled, turned or crossed out. Colour is left to the caller, so
 * an inner detail has to be a hole rather than a second colour.
 */
#include "kit/icons/pictures.h"

namespace recess::kit {
namespace {

using F = Figure;

/// A sign of the icon font, plumped up a little to sit well beside the rounded letters.
F FromFont(char32_t code, float size = 92) {
    return F::Glyph(code, size).Grown(1);
}

F CrossedOut(const F& sign) {
    const F slash = F::Stroke({{-38, 38}, {38, -38}}, 10);
    // The widened slash is cut away before the real one is added, which leaves a gap of 5 on
    // either side. In the other order the cut would take the slash too.
    return (sign - slash.Grown(5)) | slash;
}

F Plus() {
    return F::Stroke({{-34, 0}, {34, 0}}, 20) | F::Stroke({{0, -34}, {0, 34}}, 20);
}

F Speaker() {
    return F::Polygon({{-41, -11}, {-41, 11}, {-25, 11}, {-4, 30}, {-4, -30}, {-25, -11}}).Grown(5);
}

F SoundWaves() {
    return F::Arc({0, 0}, 21, -42, 42, 9) | F::Arc({0, 0}, 40, -48, 48, 9);
}

F Vibration() {
    // The screen sits 3 above the centre, which leaves a rim of 10 at the top and 16 at the
    // bottom.
    const F phone = F::Box({0, 0}, {44, 82}, 10) - F::Box({0, 3}, {28, 56}, 3);
    return phone | F::Stroke({{33, 24}, {42, 12}, {33, 0}, {42, -12}, {33, -24}}, 7).Mirrored();
}

F Lock() {
    const F keyhole = F::Circle({0, -9}, 7) | F::Stroke({{0, -9}, {0, -25}}, 7);
    // The shackle is a closed ring from y = -21 to 39. Clipped above 5, it still overlaps the
    // body, which ends at 11, but its lower bar no longer fills part of the keyhole.
    return (F::Box({0, -16}, {70, 54}, 11) - keyhole) | (F::Box({0, 9}, {40, 60}, 20).Edge(11) & F::Above(5));
}

F Play() {
    return F::Polygon({{-22, -32}, {-22, 32}, {32, 0}}).Grown(9);
}

F Retry() {
    // The arc's end at 50 degrees lies near (21, 23), on the slanted side of the arrowhead. The
    // opening runs from there down to 335 degrees.
    return F::Arc({0, -2}, 32, 50, 335, 16) | F::Polygon({{39, 38}, {39, 10}, {11, 10}}).Grown(4);
}

F Ranking() {
    // Each centre is chosen to put the foot at y = -40: for the left bar, -12 - 56 / 2.
    return F::Box({0, 0}, {25, 80}, 6) | F::Box({-31, -12}, {25, 56}, 6) | F::Box({31, -20}, {25, 40}, 6);
}

F Shirt() {
    // The half runs past the centre line to x = -9, so no seam shows where the two sides meet. The
    // neck is cut after mirroring.
    const F half = F::Polygon({{-9, -35}, {-9, 34}, {22, 34}, {42, 18}, {33, 4}, {21, 11}, {21, -35}});
    return half.Mirrored().Grown(4) - F::Circle({0, 41}, 14);
}

F ChevronUp() {
    return F::Stroke({{-31, -15}, {0, 16}, {31, -15}}, 20);
}

F ArrowUp() {
    return F::Polygon({{-32, 2}, {0, 37}, {32, 2}}).Grown(7) | F::Box({0, -18}, {32, 50}, 7);
}

}

Figure GlyphFigure(Glyph glyph) {
    switch (glyph) {
        case Glyph::Lock: return Lock();
        case Glyph::Gear: return FromFont(0xf013, 100);
        case Glyph::Cart: return FromFont(0xf07a).Grown(1);
        case Glyph::SoundOn: return Speaker() | SoundWaves();
        // The cross is centred at x = 29, clear of the speaker, whose right edge is at about 1.
        case Glyph::SoundOff: return Speaker() | Plus().Scaled(0.48f).Turned(45).Moved({29, 0});
        case Glyph::MusicOn: return FromFont(0xf001, 86);
        case Glyph::MusicOff: return CrossedOut(FromFont(0xf001, 86));
        case Glyph::VibrationOn: return Vibration();
        case Glyph::VibrationOff: return CrossedOut(Vibration());
        case Glyph::Close: return Plus().Turned(45).Scaled(1.1f);
        case Glyph::Check: return F::Stroke({{-33, -2}, {-11, -25}, {34, 24}}, 21);
        case Glyph::Plus: return Plus();
        case Glyph::Minus: return F::Stroke({{-34, 0}, {34, 0}}, 20);
        case Glyph::Play: return Play();
        case Glyph::Pause: return F::Box({20, 0}, {26, 78}, 9).Mirrored();
        case Glyph::Skip: return Play().Scaled(0.85f).Moved({-12, 0}) | F::Box({32, 0}, {16, 70}, 7);
        case Glyph::Retry: return Retry();
        case Glyph::Undo: return FromFont(0xf112, 88);
        case Glyph::Shuffle: return FromFont(0xf074, 88);
        case Glyph::Home: return FromFont(0xf015, 100);
        case Glyph::Calendar: return FromFont(0xf274, 86).Grown(0.5f);
        case Glyph::Clock: return F::Circle({0, 0}, 43) - F::Stroke({{0, 26}, {0, 0}, {17, -12}}, 10);
        case Glyph::List: return FromFont(0xf0ca, 86);
        case Glyph::Ranking: return Ranking();
        case Glyph::Person: return FromFont(0xf007, 98);
        case Glyph::Shirt: return Shirt();
        case Glyph::Brush: return FromFont(0xf1fc, 86);
        case Glyph::Hint: return FromFont(0xf0eb, 100).Grown(1);
        case Glyph::Question: return F::Glyph(U'?', 110).Grown(3.5f);
        case Glyph::Exclamation: return F::Glyph(U'!', 110).Grown(3.5f);
        case Glyph::Info: return FromFont(0xf05a, 100);
        case Glyph::Trash: return FromFont(0xf1f8, 96);
        case Glyph::Flag: return FromFont(0xf11e, 88);
        case Glyph::Star: return F::Star(5, 40, 20).Grown(6).Moved({0, -3});
        case Glyph::Heart: return FromFont(0xf004, 88);
        case Glyph::Trophy: return FromFont(0xf091);
        case Glyph::Gift: return FromFont(0xf06b, 100);
        case Glyph::Video: return F::Box({0, 0}, {92, 68}, 18) - Play().Scaled(0.46f);
        // Positive angles turn anticlockwise, so 90 makes the upward sign point left.
        case Glyph::Left: return ChevronUp().Turned(90);
        case Glyph::Right: return ChevronUp().Turned(-90);
        case Glyph::Up: return ChevronUp();
        case Glyph::Down: return ChevronUp().Turned(180);
        case Glyph::ArrowLeft: return ArrowUp().Turned(90);
        case Glyph::ArrowRight: return ArrowUp().Turned(-90);
        case Glyph::ArrowUp: return ArrowUp();
        // Leaves the switch for the return below it, which gives every path a result. Without a
        // `default`, compilers can still warn of a glyph that has no case.
        case Glyph::ArrowDown: break;
    }
    return ArrowUp().Turned(180);
}

}

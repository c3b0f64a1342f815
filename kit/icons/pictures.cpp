/*
 * Paints the full-colour icons as stacks of shapes from back to front, around the origin with y
 * pointing up. `PaintIcon` picks a painter function, which mostly calls `Piece` for its main
 * parts, `Inlay` for small parts on top, and plain fills for details. Each outline is a larger
 * filled shape, so it also covers the edge of whatever was painted before; changing the order of
 * calls changes which part lies in front. Figures are turned and moved before they are painted, so
 * that light falls from above even on tilted things.
 */
#include "kit/icons/pictures.h"

#include "kit/palette.h"

namespace recess::kit {
namespace {

using F = Figure;

constexpr float kOutline = 3.5f;
constexpr float kInnerOutline = 2.2f;

/// Deeper as well as darker, so that gold shades to orange rather than to mud.
Color Shade(Color color) {
    // The power lowers weak channels more than strong ones, which raises saturation: 1 becomes
    // 0.94, but 0.5 becomes about 0.29. Applying `Shade` twice goes deeper still.
    const auto deepen = [](float channel) { return 0.94f * std::pow(channel, 1.7f); };
    return {deepen(color.r), deepen(color.g), deepen(color.b), color.a};
}

Ink LitFromAbove(Color color) {
    // The gradient is fixed to the canvas, not to the figure, so all parts of an icon share one
    // light and low parts get little of it.
    return Ink::Linear({-10, 45}, color.Lighter(0.35f), {0, -10}, color);
}

void Outline(Painter& p, const F& figure, float width = kOutline) {
    // Fills the whole grown figure, not just a ring, so it must come before the surface that it
    // surrounds.
    p.Fill(figure.Grown(width), kInk);
}

/// A plump surface: shaded along the bottom, with a rim of light along the top.
void Surface(Painter& p, const F& figure, Color color, float depth = 5) {
    p.Fill(figure, Shade(color));
    // The lit copy is shifted up and slightly left, then clipped to the figure. At a depth of 5,
    // the shade below stays visible in a strip 5 high at the bottom and 1.25 wide on the right.
    p.Fill(figure & figure.Moved({-depth / 4, depth}), LitFromAbove(color));
    // What a copy shifted down and right leaves uncovered is a thin rim, 2.4 at the top and 1 on
    // the left.
    p.Fill(figure - figure.Moved({1, -2.4f}), kWhite.WithAlpha(0.5f));
}

void Piece(Painter& p, const F& figure, Color color, float depth = 5) {
    Outline(p, figure);
    Surface(p, figure, color, depth);
}

/// A smaller piece that lies on another.
void Inlay(Painter& p, const F& figure, Color color) {
    Outline(p, figure, kInnerOutline);
    Surface(p, figure, color, 2.5f);
}

void Gleam(Painter& p, const F& figure) {
    p.Fill(figure, kWhite.WithAlpha(0.75f));
}

void Glint(Painter& p, Vector2 at, float size) {
    p.Fill(F::Star(4, size, size * 0.27f).Grown(0.5f).Moved(at), kWhite);
}

F PlumpStar() {
    // The top point of a star reaches further from its centre than the lower two do downward,
    // about 38 against 31 before growing. Moving it down by 3 balances the picture.
    return F::Star(5, 38, 20).Grown(8).Moved({0, -3});
}

/// A sign pressed into gold.
void Stamp(Painter& p, const F& sign) {
    // The dark copy shows only as a sliver under the sign, which gives the stamp its depth.
    p.Fill(sign.Moved({0, -2}), Shade(Shade(kGold)));
    p.Fill(sign, kYellow.Lighter(0.45f));
}

void Diamond(Painter& p) {
    const F gem = F::Polygon({{-23, 32}, {23, 32}, {42, 9}, {0, -38}, {-42, 9}}).Grown(3);
    Outline(p, gem);
    p.Fill(gem, kDiamond);
    // Clipping to the gem lets the corners overshoot its edge freely, so neighbouring facets need
    // to agree only on the lines inside it.
    const auto facet = [&](const F::Points& corners, const Ink& ink) { p.Fill(gem & F::Polygon(corners), ink); };
    // This band covers everything above y = 9, and the next facets are laid over it. The lower
    // left gets no facet of its own and shows the plain fill.
    facet({{-50, 9}, {50, 9}, {50, 50}, {-50, 50}}, kDiamond.Lighter(0.45f));
    facet({{-18, 9}, {18, 9}, {0, 36}}, kDiamond.Lighter(0.85f));
    facet({{18, 9}, {26, 38}, {50, 38}, {50, 9}}, kDiamond.Lighter(0.12f));
    facet({{-18, 9}, {-26, 38}, {-50, 38}, {-50, 9}}, kDiamond.Lighter(0.7f));
    facet({{-18, 9}, {18, 9}, {0, -42}},
          Ink::Linear({0, 9}, kDiamond.Lighter(0.25f), {0, -40}, kDiamond.Lighter(0.6f)));
    facet({{18, 9}, {55, 9}, {0, -60}, {0, -42}}, Shade(kDiamond).Darker(0.06f));
    Glint(p, {-22, 15}, 11);
}

void Star(Painter& p) {
    Piece(p, PlumpStar(), kGold, 6);
    p.Fill(PlumpStar().Scaled(0.6f).Moved({0, 1}), kYellow.Lighter(0.15f));
    Gleam(p, F::Stroke({{-8, 19}, {-2, 31}}, 5));
}

void EmptyStar(Painter& p) {
    Outline(p, PlumpStar());
    p.Fill(PlumpStar(), Shade(kSlate).Lighter(0.08f));
    // The reverse of `Surface`: the copy moves down, so the darker strip stays at the top and the
    // star looks hollow.
    p.Fill(PlumpStar() & PlumpStar().Moved({0, -5}), kSlate);
}

void GoldDisc(Painter& p, Vector2 centre, float radius) {
    Piece(p, F::Circle(centre, radius), kYellow, 4);
    const F hollow = F::Circle(centre, radius * 0.74f);
    p.Fill(hollow, Shade(kGold));
    p.Fill(hollow & hollow.Moved({0, -3}), kGold);
    // Scaled before it is moved, since scaling afterwards would shift the centre too. The star
    // reaches about half of the radius, well inside the hollow at 0.74: for a coin of 43, that is
    // 22 against 32.
    Stamp(p, PlumpStar().Scaled(radius / 90).Moved(centre));
}

void Coin(Painter& p) {
    GoldDisc(p, {0, 0}, 43);
    Gleam(p, F::Arc({0, 0}, 37, 112, 152, 4));
}

void Cash(Painter& p) {
    const F note = F::Box({0, 0}, {82, 46}, 6);
    Piece(p, note.Turned(-6).Moved({0, -11}), Shade(kGreen));
    // Details of the front note are laid out as if it were upright, and take its tilt and place
    // together. Mirroring has to happen before this, while the note is still centred on x = 0.
    const auto placed = [](const F& figure) { return figure.Turned(12).Moved({0, 7}); };
    Piece(p, placed(note), kGreen, 3);
    p.Fill(placed(note.Grown(-7).Edge(2) | F::Circle({25, 0}, 3.5f).Mirrored()), kMint);
    p.Fill(placed(F::Circle({0, 0}, 18)), kMint.Lighter(0.5f));
    p.Fill(placed(F::Glyph(U'$', 31).Grown(0.8f)), Shade(kGreen).Darker(0.15f));
}

void Key(Painter& p) {
    const F teeth = F::Box({9, -39}, {22, 10}, 3) | F::Box({7, -22}, {20, 9}, 3);
    const F key = (F::Circle({0, 27}, 24) | F::Stroke({{0, 10}, {0, -44}}, 14) | teeth) - F::Circle({0, 29}, 9.5f);
    Piece(p, key.Turned(45).Moved({1, -1}), kGold, 4);
    // Placed by hand where the bow ends up: its centre (0, 27), turned by 45 degrees and moved,
    // comes to about (-18, 18).
    Gleam(p, F::Arc({-18, 18}, 18, 105, 160, 3.5f));
}

F ChestBands() {
    return F::Box({28, 0}, {12, 100}).Mirrored();
}

void ChestPart(Painter& p, const F& part, const F& rim) {
    Piece(p, part, kWood.Darker(0.12f));
    // The bands are taller than any part, and are clipped to it here. The ink goes down first and
    // slightly wider, to edge the gold.
    p.Fill(part & ChestBands().Grown(kInnerOutline), kInk);
    Surface(p, part & ChestBands(), kGold, 3);
    Piece(p, rim, kGold, 2.5f);
}

void ChestBase(Painter& p, float top) {
    // Centre and height both follow from `top`, so that the bottom stays at -38. With a `top` of 1
    // the box is 39 high around -18.5; with -7 it is 31 high around -22.5.
    ChestPart(p, F::Box({0, (top - 38) / 2}, {82, top + 38}, 6), F::Box({0, top}, {88, 9}, 4));
    p.Fill(F::Stroke({{-18, -23}, {18, -23}}, 1.6f), kBrown);
    Inlay(p, F::Box({0, top - 5}, {21, 25}, 7), kYellow);
    p.Fill(F::Circle({0, top - 2}, 3.8f) | F::Stroke({{0, top - 2}, {0, top - 10}}, 3.6f), kInk);
}

void Chest(Painter& p) {
    // Clipping at 0 keeps the rounded upper half of the box as the lid. The base comes later and
    // covers the joint.
    ChestPart(p, F::Box({0, 6}, {84, 62}, 22) & F::Above(0), F::Box({0, 2}, {80, 4}));
    p.Fill(F::Stroke({{-18, 22}, {18, 22}}, 1.6f), kBrown);
    ChestBase(p, 1);
}

void OpenChest(Painter& p) {
    const F lid = F::Box({0, 16}, {78, 54}, 14);
    Piece(p, lid, kGold);
    p.Fill(lid.Grown(-6), Ink::Radial({0, 0}, kOrange, 42, Shade(kBrown)));
    // At least one point has to name its type, since a list of bare braces gives the loop nothing
    // to deduce from. Later coins overlap earlier ones, and the base then hides the foot of the
    // heap.
    for (const Vector2& at : {Vector2(-2, 14), {-16, 8}, {14, 9}, {-28, 0}, {27, 0}, {-8, 0}, {10, -1}}) {
        p.Fill(F::Circle(at, 11.5f), Shade(Shade(kGold)));
        Surface(p, F::Circle(at, 10), kYellow, 2.5f);
    }
    ChestBase(p, -7);
    Glint(p, {20, 24}, 9);
    Glint(p, {-21, 25}, 6);
}

void Gift(Painter& p) {
    const F loop = F::Ellipse({0, 0}, {17, 11}).Turned(28).Moved({17, 30}).Mirrored();
    Piece(p, loop, kGold, 3);
    p.Fill(F::Stroke({{8, 25}, {17, 30}}, 5).Mirrored(), Shade(Shade(kGold)));
    // The box comes before its lid, so the lid's outline falls across the box. The ribbon is
    // clipped to each part in turn and so appears to bend over the edge.
    for (const F& part : {F::Box({0, -19}, {68, 48}, 7), F::Box({0, 11}, {82, 20}, 6)}) {
        Piece(p, part, kRed, 4);
        Surface(p, part & F::Box({0, 0}, {18, 100}), kYellow, 4);
    }
    Inlay(p, F::Box({0, 26}, {15, 13}, 6), kYellow);
}

void Trophy(Painter& p) {
    Piece(p, F::Circle({28, 19}, 13).Edge(6.5f).Mirrored(), kGold, 2);
    Piece(p, F::Polygon({{-4, -5}, {4, -5}, {5, -20}, {13, -28}, {-13, -28}, {-5, -20}}).Grown(1), Shade(kGold), 2);
    Piece(p, F::Box({0, -36}, {50, 15}, 5), kPurple, 3);
    // The full shape runs from -10 to 70 with round ends. Cutting it at 38 leaves a cup with a
    // round bottom, and the rim at 39 hides the cut.
    Piece(p, F::Box({0, 30}, {56, 80}, 28) - F::Above(38), kGold);
    Inlay(p, F::Box({0, 39}, {64, 9}, 4.5f), kYellow);
    Stamp(p, PlumpStar().Scaled(0.32f).Moved({0, 15}));
    Gleam(p, F::Stroke({{-21, 27}, {-21, 16}}, 3.5f));
}

void Crown(Painter& p) {
    const F points = F::Polygon({{-31, -25}, {-37, 16}, {-17, 0}, {0, 28}, {17, 0}, {37, 16}, {31, -25}}).Grown(2.5f);
    // Points and balls are joined into one figure, so that a single outline runs around them all.
    Piece(p, points | F::Circle({0, 31}, 7.5f) | F::Circle({38, 19}, 7).Mirrored(), kGold, 3);
    Piece(p, F::Box({0, -30}, {72, 12}, 5), kYellow, 3);
    Inlay(p, F::Polygon({{0, 1}, {6, -7}, {0, -15}, {-6, -7}}).Grown(1.5f), kRed);
    Inlay(p, F::Circle({21, -11}, 4).Mirrored(), kDiamond);
}

void Medal(Painter& p) {
    Piece(p, F::Polygon({{30, 42}, {12, 42}, {-9, 5}, {9, 5}}).Grown(2), kBlue);
    Piece(p, F::Polygon({{-30, 42}, {-12, 42}, {9, 5}, {-9, 5}}).Grown(2), kRed);
    // Painted last, over the crossing ends of the ribbons: the disc reaches up to 15, and they end
    // at about 5.
    GoldDisc(p, {0, -15}, 30);
}

void Video(Painter& p) {
    const auto clapper = [&](float degrees, Vector2 at) {
        const auto placed = [&](const F& figure) { return figure.Turned(degrees).Moved(at); };
        const F bar = F::Box({0, 0}, {78, 13}, 3);
        Piece(p, placed(bar), kSnow, 2);
        for (const float x : {-26.f, 0.f, 26.f}) {
            p.Fill(placed(bar & F::Box({0, 0}, {10, 40}).Turned(-30).Moved({x, 0})), kIndigo);
        }
    };
    // Turned by 12 degrees, the upper bar drops to about 21 at its left end and rises to 37 at its
    // right. It therefore meets the lower bar on the left like a hinge. The lower bar is painted
    // after the body, to cover its top edge.
    clapper(12, {-1, 29});
    Piece(p, F::Box({0, -16}, {78, 52}, 9), kPurple);
    clapper(0, {0, 10});
    Inlay(p, F::Polygon({{-7, -29}, {-7, -9}, {11, -19}}).Grown(3), kWhite);
}

void Skull(Painter& p) {
    Piece(p, F::Box({0, 11}, {80, 64}, 31) | F::Box({0, -24}, {46, 36}, 10), kSnow.Darker(0.04f));
    p.Fill(F::Circle({17, 5}, 11.5f).Mirrored() | F::Polygon({{0, -9}, {4, -16}, {-4, -16}}).Grown(2), kInk);
    p.Fill(F::Stroke({{8, -30}, {8, -42}}, 3.5f).Mirrored(), kInk);
    // Written out rather than mirrored: both gleams sit 3 to the left of their eye, at -20 and 14,
    // as one light would put them.
    Gleam(p, F::Circle({-20, 9}, 3) | F::Circle({14, 9}, 3));
}

void Hand(Painter& p) {
    const F index = F::Stroke({{-10, 36}, {-10, -10}}, 17);
    const F curled =
        F::Stroke({{6, 9}, {6, -10}}, 15) | F::Stroke({{19, 5}, {19, -10}}, 15) | F::Stroke({{31, 0}, {30, -14}}, 13);
    const F thumb = F::Stroke({{-31, -3}, {-14, -23}}, 16);
    // Fingers and palm form one piece, without outlines between them. The short strokes below then
    // mark where the fingers part.
    Piece(p, index | curled | thumb | F::Box({8, -17}, {56, 36}, 17), kSnow);
    for (const Vector2& top : {Vector2(-1.3f, 13), {13, 10}, {25.6f, 5}, {-19, -3}}) {
        p.Fill(F::Stroke({top, top - Vector2(0, 10)}, 2.4f), kInk);
    }
    Piece(p, F::Box({8, -39}, {44, 11}, 5), kBlue, 3);
}

void Missile(Painter& p) {
    const auto placed = [](const F& figure) { return figure.Turned(-45).Moved({2, 2}); };
    const F fire = F::Polygon({{-5, -30}, {5, -30}, {6, -38}, {0, -52}, {-6, -38}});
    Piece(p, placed(fire.Grown(4)), kOrange, 2);
    p.Fill(placed(fire.Grown(-0.5f)), kYellow);
    Piece(p, placed(F::Polygon({{10, -2}, {27, -18}, {27, -33}, {10, -23}}).Grown(2).Mirrored()), kRed, 3);
    // Mirroring keeps what lies right of x = 0 and reflects it. Of this large circle that is a
    // sliver up to x = 18, so the hull is 36 wide and tapers to a tip near y = 51. The clip at -27
    // makes the flat tail.
    const F hull = F::Circle({-52, 4}, 70).Mirrored() & F::Above(-27);
    Piece(p, placed(hull), kSnow);
    Surface(p, placed(hull & F::Above(26)), kRed, 3);
    Inlay(p, placed(F::Circle({0, 7}, 7.5f)), kSky);
}

void Bomb(Painter& p) {
    Piece(p, F::Arc({29, 22}, 14, 80, 170, 4), kSand, 1);
    // The neck is centred on the rim of the ball, about 34 from its centre, and tilted to point
    // outward. The ball is painted next and hides its inner half.
    Piece(p, F::Box({0, 0}, {22, 18}, 4).Turned(-32).Moved({11, 19}), kGrey, 2);
    Piece(p, F::Circle({-7, -10}, 34), kSlate, 7);
    Gleam(p, F::Arc({-7, -10}, 24, 115, 165, 5));
    Inlay(p, F::Star(6, 11, 5.5f).Grown(1).Moved({33, 34}), kOrange);
    p.Fill(F::Circle({33, 34}, 4), kYellow);
}

void Heart(Painter& p) {
    // The stroke crosses the centre line, but only its right side survives the mirroring. Its
    // lower edge meets its reflection at about y = -40, which forms the point of the heart.
    Piece(p, F::Stroke({{20, 14}, {-30, -36}}, 48).Mirrored(), kRed, 7);
    Gleam(p, F::Arc({-20, 14}, 15, 100, 170, 5.5f));
}

void Bolt(Painter& p) {
    Piece(p, F::Polygon({{-6, 41}, {20, 41}, {7, 12}, {27, 12}, {-13, -42}, {-4, -6}, {-25, -6}}).Grown(3), kYellow);
}

void Flame(Painter& p) {
    const F drop = F::Circle({0, -13}, 31) | F::Polygon({{-24, 3}, {4, 42}, {26, 0}}).Grown(2);
    Piece(p, drop | F::Polygon({{-29, -12}, {-26, 24}, {-8, 5}}).Grown(2), kCoral);
    // The inner flames shrink around the origin, so each is moved down to keep its foot near that
    // of the outer one: -41 and -38 against -44.
    p.Fill(drop.Scaled(0.72f).Moved({0, -9}), kOrange.Lighter(0.15f));
    p.Fill(drop.Scaled(0.45f).Moved({0, -18}), kYellow.Lighter(0.3f));
}

void Padlock(Painter& p) {
    // The body covers the lower part of this closed ring, so it needs no clipping.
    Piece(p, F::Box({0, 9}, {42, 60}, 21).Edge(11), kSilver, 3);
    Piece(p, F::Box({0, -16}, {72, 54}, 12), kGold);
    p.Fill(F::Circle({0, -9}, 7.5f) | F::Stroke({{0, -9}, {0, -25}}, 7), kInk);
}

void Stopwatch(Painter& p) {
    Piece(p, F::Box({0, 40}, {22, 9}, 4) | F::Box({0, 32}, {9, 12}) | F::Stroke({{22, 18}, {30, 26}}, 10), kGold, 2);
    Piece(p, F::Circle({0, -8}, 37), kBlue);
    Inlay(p, F::Circle({0, -8}, 26), kWhite);
    // Two sides of the triangle bound the elapsed time, from straight up to about 59 degrees,
    // where the hand points. The third side lies beyond the circle, which rounds the wedge off.
    p.Fill(F::Circle({0, -8}, 21) & F::Polygon({{0, -8}, {0, 30}, {40, 16}}), kCoral.Lighter(0.3f));
    p.Fill(F::Stroke({{0, -8}, {15, 1}}, 5) | F::Circle({0, -8}, 4.5f), kInk);
}

void Target(Painter& p) {
    Piece(p, F::Circle({0, 0}, 43), kRed, 4);
    p.Fill(F::Circle({0, 0}, 27).Edge(10), kWhite);
    p.Fill(F::Circle({0, 0}, 11), kYellow);
}

}

void PaintIcon(Painter& painter, Icon icon) {
    // Has no `default`, so that compilers can warn of an icon without a case. A value outside the
    // enum paints nothing.
    switch (icon) {
        case Icon::Diamond: return Diamond(painter);
        case Icon::Star: return Star(painter);
        case Icon::EmptyStar: return EmptyStar(painter);
        case Icon::Coin: return Coin(painter);
        case Icon::Cash: return Cash(painter);
        case Icon::Key: return Key(painter);
        case Icon::Chest: return Chest(painter);
        case Icon::OpenChest: return OpenChest(painter);
        case Icon::Gift: return Gift(painter);
        case Icon::Trophy: return Trophy(painter);
        case Icon::Crown: return Crown(painter);
        case Icon::Medal: return Medal(painter);
        case Icon::Video: return Video(painter);
        case Icon::Skull: return Skull(painter);
        case Icon::Hand: return Hand(painter);
        case Icon::Missile: return Missile(painter);
        case Icon::Bomb: return Bomb(painter);
        case Icon::Heart: return Heart(painter);
        case Icon::Bolt: return Bolt(painter);
        case Icon::Flame: return Flame(painter);
        case Icon::Padlock: return Padlock(painter);
        case Icon::Stopwatch: return Stopwatch(painter);
        case Icon::Target: return Target(painter);
    }
}

}

/*
 * Reads the running scene and answers what a player would see of it: which panels and texts show,
 * which texts collide with other texts, pictures, things or the screen's edge, and where a button
 * can be tapped. The layout checks take boxes in screen pixels, intersect them, drop overlaps
 * within the margin and use the draw order to tell whether something in between hides the spot.
 * The two hashes run the scene and the stored data through one Digest, so that runs can be
 * compared by a single number.
 */
#include "playtest/inspection.h"

#include <algorithm>
#include <type_traits>

#include "engine/input/screen.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/saved_data.h"
#include "engine/text/text_3d.h"
#include "framework/ui/keep_in_sight.h"
#include "framework/ui/ui_panel.h"

namespace recess {
namespace {

/// 64-bit FNV-1a.
class Digest {
public:
    void Add(const std::string& text) {
        AddBytes(text);
        // The length marks where a text ends. Without it "ab" then "c" would give the same digest
        // as "a" then "bc".
        Add(text.size());
    }

    template <class T>
    requires std::is_arithmetic_v<T>
    void Add(T number) { AddBytes({reinterpret_cast<const char*>(&number), sizeof number}); }

    /// For vectors and quaternions.
    template <class T>
    void AddParts(const T& value) {
        for (int i = 0; i < T::length(); ++i) Add(value[i]);
    }

    std::uint64_t Value() const { return m_Value; }

private:
    static constexpr std::uint64_t kBasis = 0xcbf29ce484222325, kPrime = 0x100000001b3;

    void AddBytes(std::string_view bytes) {
        // The byte must be unsigned: a negative char would be sign-extended and flip the upper
        // bits as well.
        for (const unsigned char byte : bytes) m_Value = (m_Value ^ byte) * kPrime;
    }

    std::uint64_t m_Value = kBasis;
};

// Takes local transforms, so moving a parent changes the digest through the parent alone. Numbers
// go in by their bytes, so the slightest difference in a float changes the result.
void AddObject(Digest& digest, const Object& object) {
    digest.Add(object.IsActiveSelf());
    digest.AddParts(object.LocalPosition());
    digest.AddParts(object.LocalRotation());
    digest.AddParts(object.LocalScale());
    if (const auto body = object.Find<Body>()) {
        digest.AddParts(body->Velocity());
        digest.AddParts(body->AngularVelocity());
    }
    if (const auto body = object.Find<Body2D>()) {
        digest.AddParts(body->Velocity());
        digest.Add(body->AngularVelocity());
    }
}

// Boxes that do not meet give a rectangle with Min beyond Max: 0 to 10 and 20 to 30 give 20 to 10.
// Callers must check the width and height before they use it.
Rect Common(const Rect& a, const Rect& b) {
    return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
}

// The margin widens `outer` on each side, so `inner` may stick out by that much. Two opposite
// corners are enough, as the boxes are not rotated.
bool Within(const Rect& inner, const Rect& outer, float margin) {
    return outer.Grown(Vector2(margin)).Contains(inner.Min) && outer.Grown(Vector2(margin)).Contains(inner.Max);
}

/// A picture at least this large, as a share of the screen, is a backdrop: a dim, a wallpaper, a popup's board.
constexpr float kBackdrop = 0.25f;

bool IsBackdrop(const ShownPicture& picture) {
    const Vector2 screen = Screen::Size();
    // Compares areas, not sides: on a screen of 1080 by 1920, a strip of 1080 by 480 is exactly a
    // quarter and counts.
    return picture.Box.Width() * picture.Box.Height() >= kBackdrop * screen.x * screen.y;
}

/// Pictures that are meant to lie on texts or under them, by the last part of their names: the glow behind a prize,
/// the line that strikes out a name.
constexpr std::array<std::string_view, 2> kDecorations{"Rays", "CrossLine"};

bool IsDecoration(const ShownPicture& picture) {
    const std::string_view path = picture.Name;
    // Without a slash, rfind answers npos, and npos + 1 wraps to 0, which keeps the whole name.
    // The match is exact: "Popup/Rays" is a decoration, "Popup/SunRays" is not.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return std::ranges::count(kDecorations, name) > 0;
}

/// Whether a cover drawn after `back` and before `front` hides the whole of `area`.
bool IsHidden(const std::vector<Cover>& covers, const Rect& area, int back, int front) {
    return std::ranges::any_of(covers, [&](const Cover& cover) {
        // One cover has to hide the area by itself; two that hide half each do not count. The
        // strict comparisons leave out covers that share an order with either side.
        return cover.Order > back && cover.Order < front && Within(area, cover.Box, 0);
    });
}

/// Whether an object of the world hangs on one that shows a body of some kind.
bool LabelsAThing(const Object& object) {
    const auto parent = object.Parent();
    if (!parent) return false;
    bool body = false;
    ForEachDrawable(*parent, [&](Drawable& drawable) {
        body |= dynamic_cast<MeshRenderer*>(&drawable) || dynamic_cast<SpriteRenderer*>(&drawable);
    });
    return body;
}

/// The screen rectangle round a box of the world, or nothing where it lies behind the camera.
std::optional<Rect> OnScreen(const Camera& camera, const Bounds& box) {
    // Starts inside out, so that the first corner sets both ends.
    Rect seen{Vector2(kInfinity), Vector2(-kInfinity)};
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of `corner` picks one axis: 5 is binary 101, which takes Max.x, Min.y and
        // Max.z.
        const Vector3 point{corner & 1 ? box.Max.x : box.Min.x, corner & 2 ? box.Max.y : box.Min.y,
                            corner & 4 ? box.Max.z : box.Min.z};
        const Vector3 screen = camera.WorldToScreen(point);
        // One corner at or before the near plane discards the whole box, even if the others are in
        // view, since a point behind the camera has no meaningful place on the screen.
        if (screen.z <= camera.NearPlane) return std::nullopt;
        seen.Min = glm::min(seen.Min, Vector2(screen));
        seen.Max = glm::max(seen.Max, Vector2(screen));
    }
    return seen;
}

Digest DigestOfTheWorld() {
    Digest digest;
    // The digest depends on the order of visits, so equal scenes give equal hashes only if their
    // objects, texts and stored values are walked in the same order.
    ForEachObject(Search::IncludeInactive, [&](const Object& object) { AddObject(digest, object); });
    for (const std::string& text : VisibleTexts()) digest.Add(text);
    for (const auto& [key, value] : SavedData::Current().Store().Values()) {
        digest.Add(key);
        std::visit([&](const auto& held) { digest.Add(held); }, value);
    }
    return digest;
}

}

std::vector<std::string> ShownPanels() {
    std::vector<std::string> names;
    for (const auto& panel : FindAllInScene<UIPanel>()) {
        if (panel->IsShown()) names.push_back(ToText(panel->PanelName));
    }
    return names;
}

bool IsPanelShown(std::string_view name) {
    return std::ranges::count(ShownPanels(), name) > 0;
}

std::vector<std::string> VisibleTexts() {
    auto texts = VisibleLabelTexts();
    std::ranges::move(Visible3DTexts(), std::back_inserter(texts));
    return texts;
}

std::vector<ShownText> ShownTexts() {
    auto texts = ShownLabels();
    std::ranges::move(Shown3DTexts(), std::back_inserter(texts));
    return texts;
}

std::vector<TextOverlap> OverlappingTexts(float margin) {
    auto texts = ShownTexts();
    // After the sort, the earlier of two texts is the one drawn first, which the names `under` and
    // `over` rely on. Being stable, it keeps labels ahead of 3D texts of equal order.
    std::ranges::stable_sort(texts, {}, &ShownText::Order);
    const auto covers = ShownCovers();
    const auto isHidden = [&](const Rect& common, int under, int over) {
        return std::ranges::any_of(covers, [&](const Cover& cover) {
            return cover.Order > under && cover.Order < over && cover.Box.Contains(common.Min) &&
                   cover.Box.Contains(common.Max);
        });
    };
    std::vector<TextOverlap> overlaps;
    for (auto under = texts.begin(); under != texts.end(); ++under) {
        // Starts after `under`, so that each pair is met once and no text is paired with itself.
        for (auto over = std::next(under); over != texts.end(); ++over) {
            if (under->InWorld && over->InWorld) continue;
            const Rect common{glm::max(under->Box.Min, over->Box.Min), glm::min(under->Box.Max, over->Box.Max)};
            // Both sides must exceed the margin: with a margin of 2, an overlap of 50 by 1 is let
            // pass.
            if (common.Width() <= margin || common.Height() <= margin) continue;
            if (!isHidden(common, under->Order, over->Order)) overlaps.push_back({*under, *over});
        }
    }
    return overlaps;
}

std::vector<TextOnPicture> TextsOnPictures(float margin) {
    const auto covers = ShownCovers();
    const auto texts = ShownLabels();
    const auto pictures = ShownPictures();
    // A text wholly on a plate lies on whatever is drawn on that plate before it, as the fill of a bar.
    const auto onOnePlate = [&](const ShownText& text, const ShownPicture& picture) {
        return std::ranges::any_of(pictures, [&](const ShownPicture& plate) {
            // Say a plate spans orders 10 to 20, the fill of its bar has order 12 and the text 15.
            // The fill lies within the plate's span and the text comes after the plate, so the
            // text may lie across the fill's edge. With <= a picture can also be its own plate,
            // which excuses a text wholly on it.
            return plate.Order <= picture.Order && picture.Order < plate.End && plate.Order < text.Order &&
                   Within(text.Box, plate.Box, margin);
        });
    };
    std::vector<TextOnPicture> found;
    for (const ShownPicture& picture : pictures) {
        if (IsBackdrop(picture) || IsDecoration(picture)) continue;
        for (const ShownText& text : texts) {
            // Orders from a picture's own up to its End belong to it, and likewise for a text. A
            // pair nested this way is meant to overlap.
            const bool textOnIt = picture.Order < text.Order && text.Order < picture.End;
            const bool itOnText = text.Order < picture.Order && picture.Order < text.End;
            if (textOnIt || itOnText) continue;
            const Rect common = Common(text.Box, picture.Box);
            if (common.Width() <= margin || common.Height() <= margin) continue;
            // Chooses the excuse below. A picture behind needs a plate under the whole text; one
            // in front must be filled and cover all of the text, so an unfilled frame drawn over a
            // text is still reported.
            const bool behind = picture.Order < text.Order;
            if (IsHidden(covers, common, std::min(picture.Order, text.Order), std::max(picture.Order, text.Order)))
                continue;
            // On a plate behind it, a text reads; wholly under a box, it is put away.
            if (behind ? onOnePlate(text, picture) : picture.Filled && Within(text.Box, picture.Box, 0)) continue;
            found.push_back({text, picture});
        }
    }
    return found;
}

std::vector<ShownText> TextsCutByTheEdge(float margin) {
    std::vector<ShownText> cut;
    // The loop keeps the returned vector alive, so its texts can be moved out.
    for (ShownText& text : ShownLabels()) {
        if (!Within(text.Whole, text.Box, margin)) cut.push_back(std::move(text));
    }
    // A text of the world that labels a thing, such as a name over a snake, leaves the screen with it; one that
    // stands by itself, such as a gain that floats up, is there to be read.
    const auto camera = Camera::Main();
    // Without a camera the world's texts have no place on the screen, so only the interface's are
    // answered.
    if (!camera) return cut;
    const Rect screen{Vector2(0), Screen::Size()};
    for (const auto& text : FindAllInScene<Text3D>()) {
        const Object& object = text->Owner();
        if (!text->IsLive() || text->Text.empty() || text->Tint.a <= 0 || LabelsAThing(object)) continue;
        if (camera->WorldToScreen(object.Position()).z <= camera->NearPlane) continue;
        const Rect whole = text->ScreenBox(camera->View());
        const Rect seen = Common(whole, screen);
        // A text wholly off the screen is not cut, hence the test for an area. On a screen 1080
        // wide, a text from 1000 to 1100 sticks out by 20: reported with a margin of 10, not with
        // 30.
        if (seen.Width() > 0 && seen.Height() > 0 && !Within(whole, seen, margin))
            cut.push_back({text->Text, seen, whole, object.Name(), text->Tint.a});
    }
    return cut;
}

std::vector<ThingInSight> ThingsInSight() {
    const auto camera = Camera::Main();
    if (!camera) return {};
    const Rect screen{Vector2(0), Screen::Size()};
    std::vector<ThingInSight> things;
    for (const auto& marker : FindAllInScene<KeepInSight>()) {
        // Inside out until a drawable widens it. If none does, it stays so after Common, and the
        // size test below drops the marker.
        Rect box{Vector2(kInfinity), Vector2(-kInfinity)};
        ForEachDrawable(marker->Owner(), [&](Drawable& drawable) {
            std::optional<Bounds> bounds;
            if (const auto* mesh = dynamic_cast<MeshRenderer*>(&drawable)) bounds = mesh->WorldBounds();
            if (const auto* sprite = dynamic_cast<SpriteRenderer*>(&drawable)) bounds = sprite->WorldBounds();
            const auto seen = bounds ? OnScreen(*camera, *bounds) : std::nullopt;
            // Leaves out this drawable alone; the others still shape the box.
            if (!seen) return;
            box.Min = glm::min(box.Min, seen->Min);
            box.Max = glm::max(box.Max, seen->Max);
        });
        box = Common(box, screen);
        if (box.Width() > 0 && box.Height() > 0) things.push_back({marker->Owner().Name(), box});
    }
    return things;
}

std::vector<TextOverThing> TextsOverTheAction(float margin) {
    const auto things = ThingsInSight();
    if (things.empty()) return {};
    const auto pictures = ShownPictures();
    std::vector<TextOverThing> found;
    for (const ShownText& text : ShownLabels()) {
        for (const ThingInSight& thing : things) {
            const Rect common = Common(text.Box, thing.Box);
            if (common.Width() <= margin || common.Height() <= margin) continue;
            // Only the overlapping part has to lie on the backdrop, not the whole thing. The
            // backdrop must be drawn before the text, as a later one does not separate the text
            // from the world.
            const bool putAway = std::ranges::any_of(pictures, [&](const ShownPicture& picture) {
                return picture.Order < text.Order && IsBackdrop(picture) && Within(common, picture.Box, 0);
            });
            if (!putAway) found.push_back({text, thing});
        }
    }
    return found;
}

std::optional<Vector2> FindButton(std::string_view name) {
    const auto buttons = ReachableButtons();
    // Searches from the back of the list, so of several buttons with one name the last is taken.
    const auto frontmost =
        std::find_if(buttons.rbegin(), buttons.rend(), [&](const auto& button) { return button.Name == name; });
    if (frontmost == buttons.rend()) return std::nullopt;
    return frontmost->Position;
}

std::uint64_t WorldHash() {
    return DigestOfTheWorld().Value();
}

std::uint64_t StateHash() {
    Digest digest = DigestOfTheWorld();
    // Added on top of the world's digest, so two runs with equal worlds still differ here if their
    // generators stand at different states.
    digest.Add(Random().State());
    return digest.Value();
}

}

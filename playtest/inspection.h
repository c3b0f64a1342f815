#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/queries.h"

namespace recess {

/// The names of the panels that show, such as "TITLE_SCREEN".
std::vector<std::string> ShownPanels();
bool IsPanelShown(std::string_view name);

/// Every interface text and 3D text that shows, tags included.
std::vector<std::string> VisibleTexts();

/// The same texts, each with the screen rectangle round its letters.
std::vector<ShownText> ShownTexts();

/// Two shown texts whose letters overlap, the one drawn first as `Under`.
struct TextOverlap {
    ShownText Under, Over;
};
/// Every pair of shown texts whose letters overlap by more than `margin` pixels each way, where no cover drawn between
/// them hides the one behind. Two texts that both stand in the world lie at their depths, as the things they label do,
/// and are left out.
std::vector<TextOverlap> OverlappingTexts(float margin = 0);

/// An interface text and a picture that do not belong to each other, where the text sticks out over the picture's
/// edge or the picture is drawn over some of its letters. A text that lies on its own plate, or wholly on another one,
/// is fine, and so is one under a box that hides it whole.
struct TextOnPicture {
    ShownText Text;
    ShownPicture Picture;
};
/// Every such pair that overlaps by more than `margin` pixels each way, where no cover drawn between them hides the
/// one behind. Pictures of a quarter of the screen or more are backdrops and are left out.
std::vector<TextOnPicture> TextsOnPictures(float margin = 0);

/// The texts of the interface, and those of the world that stand by themselves, whose letters the screen's edges cut
/// by more than `margin` pixels.
std::vector<ShownText> TextsCutByTheEdge(float margin = 0);

/// A thing of the world that the scene keeps in sight, by its object's name, with the screen rectangle of what it
/// draws.
struct ThingInSight {
    std::string Name;
    Rect Box;
};
std::vector<ThingInSight> ThingsInSight();

/// An interface text over a thing that the scene keeps in sight.
struct TextOverThing {
    ShownText Text;
    ThingInSight Thing;
};
/// Every interface text that overlaps such a thing by more than `margin` pixels each way, unless a panel drawn before
/// the text hides that part of the world anyway.
std::vector<TextOverThing> TextsOverTheAction(float margin = 0);

/// Where a tap would reach the button of that name.
std::optional<Vector2> FindButton(std::string_view name);

/// A digest of all transforms, velocities, visible texts, stored keys and the generator.
std::uint64_t StateHash();
/// The same without the generator: what the draws made of the world, not how many there were.
std::uint64_t WorldHash();

}

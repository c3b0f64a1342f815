#include "tests/collection/every_scene.h"

namespace recess {
namespace {

/// Texts that are meant to sit on one another, by the names of their objects: the one behind, then the one in front.
/// A pair belongs here only where one text is drawn on another on purpose, as a count on a badge.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kMeantToOverlap{{
    // The word games' praise pops up over the board for a moment, and a tile on its way from the hand to the word
    // passes under the line that says how to play.
    {"Letter", "Praise"},
    {"Points", "Praise"},
    {"Letter", "Hint"},
    {"Points", "Hint"},
}};

/// Texts that are meant to lie over pictures, by the names of their objects: the word games' praise pops up over the
/// board for a moment.
constexpr std::array<std::string_view, 1> kMeantOverPictures{"Praise"};

/// Letters that overlap by less than this, in screen pixels, still read.
constexpr float kTouching = 4;
/// Less opaque than this, a text is fading in or out.
constexpr float kFading = 0.5f;
constexpr int kFramesBetweenLooks = 6;

bool IsMeant(const TextOverlap& overlap) {
    return std::ranges::count(kMeantToOverlap,
                              std::pair<std::string_view, std::string_view>(overlap.Under.Name, overlap.Over.Name)) > 0;
}

std::string Describe(const ShownText& text) {
    return fmt::format("\"{}\" ({}, at {:.0f} {:.0f} to {:.0f} {:.0f})", text.Text, text.Name, text.Box.Min.x,
                       text.Box.Min.y, text.Box.Max.x, text.Box.Max.y);
}

/// Remembers each pair of texts that cover each other, with where it was first seen.
class Watcher {
public:
    std::string Moment;
    std::map<std::string, std::string> Found;

    void Look() {
        if (++m_Frames % kFramesBetweenLooks != 0) return;
        for (const TextOverlap& overlap : OverlappingTexts(kTouching)) {
            if (overlap.Under.Opacity < kFading || overlap.Over.Opacity < kFading || IsMeant(overlap)) continue;
            Found.try_emplace(Describe(overlap.Under) + " under " + Describe(overlap.Over),
                              fmt::format("{}, with the panels {}", Moment, testing::PrintToString(ShownPanels())));
        }
    }

private:
    int m_Frames = 0;
};

/// How long a fault must last to count: a text that slides in from the edge, or a ball that flies past a counter, is
/// gone sooner.
constexpr int kLooksOnTheEdge = 5;
constexpr int kLooksOnAPicture = 3;
constexpr int kLooksOverTheAction = 10;

/// Where a rectangle lies, to within a few pixels.
std::string Cell(const Rect& box) {
    constexpr float kCell = 8;
    const Vector2 low = glm::round(box.Min / kCell), high = glm::round(box.Max / kCell);
    return fmt::format("{} {} {} {}", low.x, low.y, high.x, high.y);
}

/// Remembers each text cut by the screen's edge, on a picture that is not its own, or over what the scene keeps in
/// sight, once it has stayed so for a while.
class LayoutWatcher {
public:
    std::string Moment;
    std::map<std::string, std::string> Found;

    void Look() {
        if (++m_Frames % kFramesBetweenLooks != 0) return;
        std::map<std::string, std::string> seen;
        for (const ShownText& text : TextsCutByTheEdge(kTouching)) {
            if (text.Opacity < kFading) continue;
            Note(seen, kLooksOnTheEdge, "cut by the edge: " + text.Name + " " + text.Text,
                 fmt::format("{} (all of it {:.0f} {:.0f} to {:.0f} {:.0f})", Describe(text), text.Whole.Min.x,
                             text.Whole.Min.y, text.Whole.Max.x, text.Whole.Max.y));
        }
        for (const auto& [text, picture] : TextsOnPictures(kTouching)) {
            if (text.Opacity < kFading || picture.Opacity < kFading ||
                std::ranges::count(kMeantOverPictures, text.Name))
                continue;
            // Where the picture is belongs to the fault, so that a coin or confetti flying past is none.
            Note(seen, kLooksOnAPicture,
                 fmt::format("on a picture: {} {} / {} at {}", text.Name, text.Text, picture.Name, Cell(picture.Box)),
                 fmt::format("{} {} the picture {} (at {:.0f} {:.0f} to {:.0f} {:.0f})", Describe(text),
                             picture.Order < text.Order ? "over" : "under", picture.Name, picture.Box.Min.x,
                             picture.Box.Min.y, picture.Box.Max.x, picture.Box.Max.y));
        }
        for (const auto& [text, thing] : TextsOverTheAction(kTouching)) {
            if (text.Opacity < kFading) continue;
            Note(seen, kLooksOverTheAction, "over the action: " + text.Name + " " + text.Text + " / " + thing.Name,
                 fmt::format("{} over {} (at {:.0f} {:.0f} to {:.0f} {:.0f})", Describe(text), thing.Name,
                             thing.Box.Min.x, thing.Box.Min.y, thing.Box.Max.x, thing.Box.Max.y));
        }
        std::erase_if(m_Lasting, [&](const auto& entry) { return !seen.contains(entry.first); });
    }

private:
    void Note(std::map<std::string, std::string>& seen, int looks, const std::string& what, std::string how) {
        if (!seen.try_emplace(what).second) return;
        if (++m_Lasting[what] == looks) {
            Found.try_emplace(what, fmt::format("{}: {}, {}, with the panels {}", what, how, Moment,
                                                testing::PrintToString(ShownPanels())));
        }
    }

    int m_Frames = 0;
    /// For how many looks in a row each fault has been seen.
    std::map<std::string, int> m_Lasting;
};

}

// Walks the scene as a player does, to both its ends and through a launch on a damaged store, looking at every
// screen on the way.
TEST_P(EveryScene, ShowsNoTextOverAnother) {
    Watcher watcher;
    WalkToBothEnds([&](const char* moment) { watcher.Moment = moment; }, [&] { watcher.Look(); });
    for (const auto& [pair, where] : watcher.Found) ADD_FAILURE() << pair << " " << where;
}

// The same walk, for texts that the screen's edges cut, that stick out over a picture or hide under one that is not
// their own, or that lie over what the scene keeps in sight for more than a moment.
TEST_P(EveryScene, ShowsEveryTextClearOfEdgesPicturesAndTheAction) {
    LayoutWatcher watcher;
    WalkToBothEnds([&](const char* moment) { watcher.Moment = moment; }, [&] { watcher.Look(); });
    for (const auto& [what, where] : watcher.Found) ADD_FAILURE() << where;
}

}

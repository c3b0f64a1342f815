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

}

// Walks the scene as a player does, to both its ends and through a launch on a damaged store, looking at every
// screen on the way.
TEST_P(EveryScene, ShowsNoTextOverAnother) {
    Watcher watcher;
    m_AfterEachFrame = [&] { watcher.Look(); };
    watcher.Moment = "at the launch";
    LaunchAfresh();
    Play(3);
    for (const Goal goal : {AnyEnd(), Goal::Lose}) {
        watcher.Moment = "in play";
        Autoplay(goal, m_Row.Patience);
        watcher.Moment = "at the end";
        Play(3);
        watcher.Moment = "after the end";
        MoveOn();
        Play(2);
        if (m_Row.LostBy.empty() || goal == Goal::Lose) break;
    }
    watcher.Moment = "after a launch on a damaged store";
    Store("Something", 1);
    EndRun();
    ASSERT_FALSE(Files::Write(m_Options.DataFolder / PrefStore::kFileName, std::string(5000, '?')));
    Launch(m_Row.Scene);
    Play(4);
    m_AfterEachFrame = nullptr;
    for (const auto& [pair, where] : watcher.Found) ADD_FAILURE() << pair << " " << where;
}

}

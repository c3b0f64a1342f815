/*
 * Gives the shared tests their parameter, the scene's name, and their ways to launch a scene,
 * press on and reach an end. SetUp copies the scene's table row into m_Row, from which the
 * launches, goals and watched texts are then taken, so it has to succeed first. StillPlays repeats
 * MoveOn, automatic play and a short monkey until an attempt succeeds or twelve have failed.
 */
#include "tests/collection/every_scene.h"

#include "engine/storage/saved_data.h"
#include "playtest/auto_player.h"

namespace recess {
namespace {

// The order is a priority: with both "claim" and "next" to be found, MoveOn presses "claim".
constexpr std::array kWaysOn{"consent-accept", "claim", "close", "decline", "collect", "next", "retry"};

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const SceneInfo& scene : AllScenes()) names.push_back(scene.Name);
    return names;
}

// GoogleTest accepts no hyphen in a parameter's name, so "tank-arena" becomes "tank_arena".
std::string TestName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

}

// The names come from the registered scenes, not from the table: a scene without a row still gets
// its tests and fails them in SetUp, while a row without a scene is never tested.
INSTANTIATE_TEST_SUITE_P(Collection, EveryScene, testing::ValuesIn(SceneNames()), TestName);

void EveryScene::SetUp() {
    const SceneRow* row = FindRow(GetParam());
    ASSERT_NE(row, nullptr) << "\"" << GetParam() << "\" needs a row in scene_table.cpp";
    ASSERT_TRUE(AutoPlayer::ExistsFor(GetParam())) << "\"" << GetParam() << "\" needs an automatic player";
    ASSERT_THAT(FindScene(GetParam())->Family, testing::Not(testing::IsEmpty()))
        << "\"" << GetParam() << "\" needs a family: name it in its SceneList";
    m_Row = *row;
}

void EveryScene::LaunchWith(const PrefValues& progress) {
    ForgetProgress();
    Calendar::Set(DateTime(2027, 3, 3, 19, 30));
    {
        SavedData saved(m_Options.DataFolder);
        for (const auto& [key, value] : progress) saved.Store().Set(key, value);
    }
    Launch(m_Row.Scene);
}

void EveryScene::MoveOn() {
    constexpr int kMostPresses = 10;
    for (int presses = 0; presses < kMostPresses; ++presses) {
        const auto way = std::ranges::find_if(kWaysOn, [](const char* name) { return FindButton(name).has_value(); });
        if (way == kWaysOn.end()) return;
        Tap(*FindButton(*way));
        Play(1);
    }
}

testing::AssertionResult EveryScene::StillPlays() {
    constexpr int kMostAttempts = 12;
    const bool hasEnd = !m_Row.WonBy.empty() || !m_Row.LostBy.empty();
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        MoveOn();
        if (!hasEnd) {
            const auto before = WatchedTexts();
            Autoplay(Goal::Play, m_Row.Patience);
            if (WatchedTexts() != before) return testing::AssertionSuccess();
        } else if (Autoplay(AnyEnd(), 0) == Outcome::Playing &&
                   Autoplay(AnyEnd(), m_Row.Patience) != Outcome::Playing) {
            // Counts only an end reached in this attempt. The call with 0 rules out a level that
            // was over already, which would otherwise pass without being played.
            return testing::AssertionSuccess();
        }
        // Some screens want more than a known button, such as taps on a chest.
        Monkey(3);
    }
    return testing::AssertionFailure() << "a dead end, with the panels " << testing::PrintToString(ShownPanels())
                                       << ", the buttons " << testing::PrintToString(ButtonNames()) << " and the texts "
                                       << testing::PrintToString(VisibleTexts());
}

void EveryScene::WalkToBothEnds(const std::function<void(const char* moment)>& moment,
                                const std::function<void()>& look) {
    m_AfterEachFrame = look;
    moment("at the launch");
    LaunchAfresh();
    Play(3);
    // A scene with both ends is won, then lost in the same run. With one end or none the loop goes
    // round once, as LostBy is empty or AnyEnd is Lose already.
    for (const Goal goal : {AnyEnd(), Goal::Lose}) {
        moment("in play");
        Autoplay(goal, m_Row.Patience);
        moment("at the end");
        Play(3);
        moment("after the end");
        MoveOn();
        Play(2);
        if (m_Row.LostBy.empty() || goal == Goal::Lose) break;
    }
    moment("after a launch on a damaged store");
    Store("Something", 1);
    EndRun();
    ASSERT_FALSE(Files::Write(m_Options.DataFolder / PrefStore::kFileName, std::string(5000, '?')));
    Launch(m_Row.Scene);
    Play(4);
    m_AfterEachFrame = nullptr;
}

std::vector<std::string> EveryScene::WatchedTexts() const {
    auto texts = VisibleTexts();
    // ContainsRegex matches anywhere in a text, so a row needs ^ and $ to pin the whole:
    // "^[0-9]+$" keeps "12" and drops "12 m".
    std::erase_if(texts, std::not_fn(testing::Matches(testing::ContainsRegex(m_Row.Changes))));
    return texts;
}

}

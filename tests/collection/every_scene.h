#pragma once

#include "tests/collection/scene_table.h"
#include "tests/support/play_test.h"

namespace recess {

/// A test that runs once for each registered scene.
class EveryScene : public PlayTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override;

    /// Starts the scene at a fixed date, with nothing stored but `progress`.
    void LaunchWith(const PrefValues& progress);
    void LaunchAfresh() { LaunchWith(m_Row.Progress); }

    /// The way to an end of this scene, if it has one.
    Goal AnyEnd() const { return m_Row.WonBy.empty() ? Goal::Lose : Goal::Win; }
    /// Presses whatever dismisses end panels, popups and videos, until there is nothing more to dismiss.
    void MoveOn();
    /// Whether, from whatever screen shows, the automatic player can still play a level to an end; in a scene
    /// without one, whether its play still changes what is shown.
    testing::AssertionResult StillPlays();
    /// Lets a monkey play for `looks` spells of five seconds, and checks after each that all numbers shown or stored
    /// are finite.
    void LetAMonkeyPlay(int looks);
    /// Plays the scene as a player does, to both its ends and through a launch on a damaged store, calling `look` after
    /// every frame and `moment` with where the walk is.
    void WalkToBothEnds(const std::function<void(const char* moment)>& moment, const std::function<void()>& look);
    /// The visible texts that match the row's `Changes`.
    std::vector<std::string> WatchedTexts() const;

    SceneRow m_Row;
};

}

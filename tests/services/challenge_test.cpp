/*
 * Launches one challenge with its manager, a level manager and a display, wins levels and checks
 * progress, completion and what is stored. Open builds the scene for the chosen kind, WinLevels
 * raises the level through LevelManager, and IsComplete reads the status. The child's name "Goal"
 * is part of the Prefs keys, and values under them have to be stored before Open.
 */
#include "framework/flow/level_manager.h"
#include "kit/widgets/widgets.h"
#include "services/challenges/challenge_displayer.h"
#include "services/challenges/challenge_manager.h"
#include "tests/support/play_test.h"

namespace recess {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class Challenges : public PlayTest {
protected:
    /// `more` runs at the end of the scene's building.
    template <class Kind>
    void Open(
        float target, std::function<void()> more = [] {}) {
        // The target and `more` are copied, since Relaunch builds the scene again after Open has
        // returned.
        Launch([this, target, more] {
            NewObject("Levels").Add<LevelManager>();
            Object& root = NewObject("Challenges");
            m_Challenge = root.AddChild("Goal").Add<Kind>();
            m_Challenge->Target = target;
            root.Add<ChallengeManager>().AvailableChallenges = {m_Challenge};

            UIController& ui = kit::Interface();
            auto& displayer = ui.Owner().Add<ChallengeDisplayer>();
            displayer.ChallengeToDisplay = m_Challenge;
            displayer.ChallengeDescription = kit::Text(ui, "");
            displayer.ChallengeProgressText = kit::Text(ui, "");
            displayer.ChallengeProgressJauge = m_Bar = kit::ProgressBar(ui);
            more();
        });
    }
    void WinLevels(int count) {
        for (int i = 0; i < count; ++i) LevelManager::Instance->LevelUp();
        Play(0.3f);
    }
    bool IsComplete() const { return m_Challenge->CurrentStatus == ChallengeState::COMPLETED; }

    Ref<Challenge> m_Challenge;
    Ref<Slider> m_Bar;
};

TEST_F(Challenges, CountTheirOwnEventsAcrossRunsUpToTheTarget) {
    Open<Challenge_CompleteXLevels>(4);
    ChallengeManager::Instance->DispatchChallengeEvent("gameOver", 0);
    WinLevels(1);
    Relaunch();
    WinLevels(2);
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Complete 4 level(s)", "3/4"}));
    EXPECT_EQ(m_Bar->Value(), 0.75f);
    EXPECT_FALSE(IsComplete());

    // Three more wins on top of 3 stop at the target of 4.
    WinLevels(3);
    m_Runtime->SetFocus(false);
    EXPECT_EQ(Prefs::GetFloat("Key_Goal_progress_"), 4);
    EXPECT_EQ(Prefs::GetInt("Key_Goal_status_"), 1);
}

TEST_F(Challenges, ReachingALevelCompletesOnLeavingIt) {
    Store("LM_CurrentLevel", 2);
    Open<Challenge_ReachLevelX>(5);
    // From level 2 three wins lead to level 5, which is not enough yet; the fourth leaves it and
    // completes the challenge.
    WinLevels(3);
    EXPECT_FALSE(IsComplete());
    WinLevels(1);
    EXPECT_TRUE(IsComplete());
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Reach Level 5", "5/5"}));
}

TEST_F(Challenges, StartAfreshWhenTheyDoNotLastOrTheStoreHoldsNonsense) {
    Store("Key_Goal_progress_", 2.f);
    Store("Key_Goal_status_", 2);
    // Set while the scene is built, before the stored 2 can count, so one win gives 1 and not 3.
    Open<Challenge_CompleteXLevels>(3, [this] { m_Challenge->ProgressOverSessions = false; });
    WinLevels(1);
    EXPECT_EQ(m_Challenge->CurrentProgress(), 1);

    ForgetProgress();
    Store("Key_Goal_progress_", -1e30f);
    Store("Key_Goal_status_", 99);
    Open<Challenge_CompleteXLevels>(0);
    // A target of 0 must not end in a division by zero: the share is 0 until a win completes the
    // challenge.
    EXPECT_EQ(m_Challenge->GetProgress01(), 0);
    WinLevels(1);
    EXPECT_TRUE(IsComplete());
}

TEST_F(Challenges, ASecondManagerGoesWithoutWipingTheProgress) {
    Store("Key_Goal_progress_", 2.f);
    Open<Challenge_CompleteXLevels>(3, [this] {
        auto& namesake = m_Challenge->Owner().AddChild("Goal").Add<Challenge_CompleteXLevels>();
        NewObject("Second").Add<ChallengeManager>().AvailableChallenges = {namesake};
    });
    // The component goes but its object stays, and the stored progress is still 2 although both
    // challenges share its key.
    EXPECT_FALSE(FindByName("Second")->Find<ChallengeManager>());
    EXPECT_EQ(Prefs::GetFloat("Key_Goal_progress_"), 2);
    EXPECT_THAT(Logged(LogLevel::Error),
                ElementsAre("!! Two challenges or more share the same unique id : Goal", testing::_));
}

}
}

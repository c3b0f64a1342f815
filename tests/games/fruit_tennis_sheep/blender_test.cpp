/*
 * Plays the fruit-blender game through launches, taps and simulated frames, and checks its bombs,
 * fruits, volleys, lid and level flow. Tests that need a quiet scene call Start, which leaves a
 * level running with the spawner off, then place chosen objects with Hang and hit them with TapAt.
 * Tests of the spawner, the title or whole levels store a level and launch for themselves. Results
 * are read from shown panels and texts, the stored level and the game's own fields, after enough
 * game time has been played.
 */
#include <algorithm>
#include <set>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "games/fruit_tennis_sheep/blender/blender_manager.h"
#include "games/fruit_tennis_sheep/blender/mixer.h"
#include "games/fruit_tennis_sheep/blender/thrown.h"
#include "tests/support/play_test.h"

namespace recess::blender {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class FruitBlender : public PlayTest {
protected:
    // The tap is needed because the first one only leaves the title screen. A failed ASSERT
    // returns from this helper alone, so the calling test would go on with the spawner still
    // running.
    void Start(int level) {
        Store(LevelManager::Key_CurrentLevel, level);
        Launch("fruit-blender");
        manager = GameManager_V2_Grusk::Instance;
        levels = manager->lvlM;
        Tap({540, 900});
        ASSERT_TRUE(manager->startGame);
        // Only what a test puts in the air.
        manager->spawnFruit = false;
    }

    /// A thrown object of the wanted kind, held still at `at`.
    BehaviourFruit_Grusk& Hang(bool bomb, Vector3 at) {
        // The kind can't be asked for: it is read from `isBombe` once the copy is active and a
        // frame has run. Copies of the wrong kind are destroyed at once, so they neither block a
        // tap nor add to a combo.
        for (int attempt = 0; attempt < 200; ++attempt) {
            Object& thrown = Copy(*manager->template_Fruit, at, kNoRotation);
            thrown.Get<Body>().UseGravity = false;
            thrown.SetActive(true);
            Frames(1);
            auto& behaviour = thrown.Get<BehaviourFruit_Grusk>();
            if (behaviour.isBombe == bomb) return behaviour;
            DestroyNow(thrown);
        }
        // ASSERT and FAIL need a void function, so the failure is recorded and some thrown object
        // is returned to satisfy the reference.
        ADD_FAILURE() << "no " << (bomb ? "bomb" : "fruit") << " was thrown";
        return *FindInScene<BehaviourFruit_Grusk>();
    }

    void TapAt(Vector3 world) { Tap(Vector2(Camera::Main()->WorldToScreen(world))); }

    // Start fills both; tests that launch for themselves go through the manager's Instance.
    Ref<GameManager_V2_Grusk> manager;
    Ref<LvlManager_Grusk> levels;
};

TEST_F(FruitBlender, ABombTappedOnItsModelFliesIntoTheBlenderAndEndsTheLevel) {
    Start(3);
    BehaviourFruit_Grusk& bomb = Hang(true, {0.5f, 2, 0});
    BehaviourFruit_Grusk& fruit = Hang(false, {-1.5f, 2, 0});
    TapAt(bomb.Owner().Position());
    EXPECT_TRUE(bomb.Travelling());
    EXPECT_THAT(VisibleTexts(), Contains("OUCH !"));
    // The fruit hangs two units to the side of the bomb, so this tap aims at the fruit alone and
    // only the earlier bomb can be why it stays.
    TapAt(fruit.Owner().Position());
    Play(0.2f);
    EXPECT_TRUE(fruit.Owner().IsActive()) << "taps after a bomb are ignored";
    ASSERT_TRUE(PlayUntil([] { return IsPanelShown("GAME_OVER"); }, 6));
    EXPECT_TRUE(levels->currentMixerScript->explose);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(FruitBlender, ATappedBombThatMissesTheBlenderStillBlowsItUp) {
    Start(3);
    BehaviourFruit_Grusk& bomb = Hang(true, {0.5f, 2, 0});
    // The blender is out of the bomb's way.
    levels->currentMixerScript->Owner().SetActive(false);
    // With the mixer inactive the bomb has nothing to hit, so the level has to end without that
    // contact.
    TapAt(bomb.Owner().Position());
    ASSERT_TRUE(PlayUntil([] { return IsPanelShown("GAME_OVER"); }, 10)) << "no soft lock";
    Tap();
    Play(0.5f);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN")) << "a tap plays the level again";
    EXPECT_EQ(Prefs::GetInt(LevelManager::Key_CurrentLevel, 0), 3);
}

TEST_F(FruitBlender, ABlastWhileTheLidGlidesOnLeavesTheLevelLost) {
    Start(3);
    // One fruit now fills the order, so a single tap brings on the lid.
    levels->currentFruitNeed = 1;
    BehaviourFruit_Grusk& fruit = Hang(false, {0, 2, 0});
    TapAt(fruit.Owner().Position());
    BehaviourMixer_Grusk& mixer = *levels->currentMixerScript;
    ASSERT_TRUE(PlayUntil([&] { return mixer.couvercle && HasTweens(*mixer.couvercle); }, 6)) << "the lid glides";
    // Hung three units aside, the bomb touches nothing by itself; the blast comes from the direct
    // call, timed to fall inside the glide.
    BehaviourFruit_Grusk& bomb = Hang(true, mixer.posTop->Position() + Vector3(3, 0, 0));
    mixer.Explode(bomb.Owner());
    // Long enough for a glide and mix that were not cancelled to finish and show a second panel or
    // set `smoothieFinish`.
    Play(4);
    EXPECT_THAT(ShownPanels(), ElementsAre("GAME_OVER"));
    EXPECT_FALSE(mixer.smoothieFinish);
}

TEST_F(FruitBlender, VolleysHoldOneToTwoOrThreeAndBurstsThrowThreesEveryFifthOfASecond) {
    for (const auto& [level, largest] : {std::pair{1, 2}, {4, 3}}) {
        // Start is not used here, since it would switch off the spawner under test.
        Store(LevelManager::Key_CurrentLevel, level);
        Launch("fruit-blender");
        const Ref<GameManager_V2_Grusk> manager = GameManager_V2_Grusk::Instance;
        Tap({540, 900});
        std::vector<Ref<BehaviourFruit_Grusk>> seen;
        std::set<int> ordinary;
        std::vector<float> bursts, furyChanges;
        const float calm = manager->timeBetweenFury, burst = manager->timeFury;
        // Three calm stretches and the bursts between them, so that every size of ordinary volley comes up.
        for (int frame = 1; frame <= FramesIn(3 * calm + 2 * burst - 0.5f); ++frame) {
            // A volley belongs to the burst that was running when its frame began: the last one ends the burst.
            const bool fury = manager->furyMode;
            Frames(1);
            const float since = static_cast<float>(frame) * Time::kFrame;
            if (manager->furyMode != fury) furyChanges.push_back(since);
            int thrown = 0;
            for (const auto& object : FindAllInScene<BehaviourFruit_Grusk>()) {
                // An object not met before counts as thrown in this frame, so `thrown` is the size
                // of the volley.
                if (std::ranges::find(seen, object) != seen.end()) continue;
                seen.push_back(object);
                ++thrown;
            }
            if (thrown == 0) continue;
            // Equal only for the first volley: two fruits give 2 and 2, while one more later gives
            // 3 and 1.
            if (seen.size() == static_cast<std::size_t>(thrown)) {
                EXPECT_NEAR(since, 0.2f, 0.02f) << "the first volley, level " << level;
            }
            if (fury) {
                EXPECT_EQ(thrown, 3) << "a burst volley at " << since << " s, level " << level;
                bursts.push_back(since);
            } else {
                ordinary.insert(thrown);
            }
        }
        // The set is sorted, so its ends are the smallest and largest ordinary volley.
        EXPECT_EQ(*ordinary.begin(), 1) << "level " << level;
        EXPECT_EQ(*ordinary.rbegin(), largest) << "level " << level;
        // The loop stops half a second before 3 * calm + 2 * burst, when the fifth switch would be
        // due, so there are four.
        ASSERT_EQ(furyChanges.size(), 4u) << "level " << level << testing::PrintToString(furyChanges);
        EXPECT_NEAR(furyChanges[0], calm, 0.05f);
        EXPECT_NEAR(furyChanges[1], calm + burst, 0.05f);
        EXPECT_NEAR(furyChanges[2], 2 * calm + burst, 0.05f);
        EXPECT_NEAR(furyChanges[3], 2 * calm + 2 * burst, 0.05f);
        ASSERT_GE(bursts.size(), static_cast<std::size_t>(burst / manager->timeBetweenSpawnFury) - 1);
        // Only the first burst is measured; going on would count the calm stretch before the
        // second burst as a gap between volleys.
        for (std::size_t i = 1; i < bursts.size() && bursts[i] < calm + burst; ++i) {
            EXPECT_NEAR(bursts[i] - bursts[i - 1], 0.2f, 0.02f) << "level " << level;
        }
    }
}

TEST_F(FruitBlender, ALidLandingNearTheOpeningGlidesOnBeforeTheMixAndOneFartherMixesWhereItLies) {
    // The two offsets lie just either side of the distance that decides between gliding and
    // staying.
    for (const auto& [offset, glides] : {std::pair{1.9f, true}, {2.1f, false}}) {
        Start(1);
        BehaviourMixer_Grusk& mixer = *levels->currentMixerScript;
        const Vector3 top = mixer.posTop->Position();
        Object& lid = Copy(*manager->template_Top, top + Vector3(offset, 1, 0), kNoRotation);
        lid.SetActive(true);
        ASSERT_TRUE(PlayUntil([&] { return lid.Get<BehaviourTop_Grusk>().alreadyCol; }, 3)) << offset;
        EXPECT_EQ(mixer.bottomLiquid->IsActive(), !glides) << "the mix starts at once, " << offset;
        if (!glides) {
            EXPECT_GT(Distance(lid.Position(), top), 1.5f) << "where it lies";
            continue;
        }
        // Checks at 0.4 s and 0.55 s after the landing bracket the end of the glide, when the lid
        // sits on `posTop` and the mix begins.
        Play(0.4f);
        EXPECT_FALSE(mixer.bottomLiquid->IsActive()) << "still gliding";
        Play(0.15f);
        EXPECT_TRUE(mixer.bottomLiquid->IsActive());
        EXPECT_LT(Distance(lid.Position(), top), 1e-3f);
    }
}

TEST_F(FruitBlender, OneTapThroughThreeFruitsIsACombo) {
    Start(1);
    // The fruits stand one behind another in depth, so the ray of one tap passes through all
    // three.
    for (const float z : {0.f, 0.6f, 1.2f}) Hang(false, {0, 2.5f, z});
    TapAt({0, 2.5f, 0});
    EXPECT_THAT(VisibleTexts(), Contains("Combo : 3"));
}

TEST_F(FruitBlender, ABombInFrontOfTwoFruitsSaysOuchAndMakesNoCombo) {
    Start(3);
    Hang(true, {0, 2.5f, 0});
    for (const float z : {0.6f, 1.2f}) Hang(false, {0, 2.5f, z});
    TapAt({0, 2.5f, 0});
    EXPECT_THAT(VisibleTexts(), Contains("OUCH !"));
    // Matching the start of the text rules out a combo of any size, including one of the two
    // fruits behind.
    EXPECT_THAT(VisibleTexts(), Not(Contains(testing::StartsWith("Combo"))));
}

TEST_F(FruitBlender, TheFirstTapStartsTheLevelAndSlicesNothing) {
    Store(LevelManager::Key_CurrentLevel, 1);
    Launch("fruit-blender");
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    Tap({540, 900});
    EXPECT_THAT(ShownPanels(), ElementsAre("GAMEPLAY"));
    // The tap that starts the level lands where a fruit could be, yet nothing may have been thrown
    // by then.
    EXPECT_TRUE(GameManager_V2_Grusk::Instance->listThrowObject.empty());
}

TEST_F(FruitBlender, AWonLevelNamesItselfAndATapStoresTheNext) {
    Store(LevelManager::Key_CurrentLevel, 4);
    Launch("fruit-blender");
    ASSERT_EQ(Autoplay(Goal::Win, 60), Outcome::Won);
    EXPECT_THAT(VisibleTexts(), Contains("Level 4\n complete !"));
    Tap();
    Play(0.5f);
    EXPECT_EQ(Prefs::GetInt(LevelManager::Key_CurrentLevel, 0), 5);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
}

TEST_F(FruitBlender, TheAutomaticPlayerWinsTenLevelsInARowAndLosesToABomb) {
    Store(LevelManager::Key_CurrentLevel, 1);
    Launch("fruit-blender");
    // Each win is followed by a tap that stores the next level, so ten rounds from level 1 leave
    // 11.
    for (int level = 1; level <= 10; ++level) {
        ASSERT_EQ(Autoplay(Goal::Win, 90, 0.15f), Outcome::Won) << "level " << level;
        Play(0.5f);
        Tap();
        Play(0.5f);
    }
    EXPECT_EQ(Prefs::GetInt(LevelManager::Key_CurrentLevel, 0), 11);
    EXPECT_EQ(Autoplay(Goal::Lose, 90, 0.15f), Outcome::Lost);
}

}
}

/*
 * Checks that shop choices and level rewards reach the characters of the running rope game and
 * survive a restart. Cases buy or select through the shop, then look at the player, the shop's
 * doubles and the title screen, often after Relaunch to prove that the choice was stored. The
 * accessors read the current singletons on each call, so they keep working after a relaunch,
 * whereas references taken earlier belong to the scene before it.
 */
#include "engine/render/mesh_renderer.h"
#include "games/rope/game_manager.h"
#include "games/rope/player.h"
#include "tests/games/rope/rope_shop_support.h"

namespace recess::rope {
namespace {

using testing::Contains;

/// The shop and the rewards in the rope game itself.
class RopeWardrobe : public ShopYard {
protected:
    void OpenAtLevel(int level, int diamonds = 0) {
        Open(diamonds, false, level);
        Play(0.5f);
    }
    // The cast is unchecked, so the name must be that of a hat; a dance or colour would be read as
    // the wrong type.
    static Dalvo_CI_Car& Hat(std::string_view name) { return static_cast<Dalvo_CI_Car&>(Item(name)); }
    static Player_Rinza& ThePlayer() { return *GameManager_Rinza::Instance->Player(); }
    static std::vector<Ref<ShopPlayer>>& Doubles() { return GameManager_Rinza::Instance->shopPlayers; }
};

TEST_F(RopeWardrobe, AHatIsPreviewedOnTheStageThenWornByEveryCharacterOnceBought) {
    OpenAtLevel(2, 1000);
    OpenShop();
    Dalvo_CI_Car& crown = Hat("hat-Crown");
    Press("hat-Crown");
    // A preview dresses the stage double through CarGO, while the hat on the player stays hidden
    // until it is bought.
    EXPECT_TRUE(crown.CarGO->IsActive());
    EXPECT_FALSE(crown.PlayerHat->IsActive());
    Press("buy");
    Relaunch();
    Play(0.5f);
    // The hat is looked up again because `crown` was taken before the relaunch.
    EXPECT_EQ(ThePlayer().CurrentHat().Get(), Hat("hat-Crown").PlayerHat.Get());
    EXPECT_TRUE(Hat("hat-Crown").PlayerHat->IsActive());
    EXPECT_TRUE(Hat("hat-Crown").StartScreenGO->IsActive());

    OpenShop();
    EXPECT_TRUE(Hat("hat-Crown").CarGO->IsActive());
    Press("hat-none");
    EXPECT_FALSE(Hat("hat-Crown").PlayerHat->IsActive());
    EXPECT_FALSE(Hat("hat-Crown").CarGO->IsActive());
    // The hat has already gone from the scene; restarting shows that its removal was stored too.
    Relaunch();
    Play(0.5f);
    EXPECT_FALSE(Hat("hat-Crown").PlayerHat->IsActive());
}

TEST_F(RopeWardrobe, ADoubleKeepsItsHatForOneItDoesNotCarryAndTakesAGoneOneForNone) {
    OpenAtLevel(2);
    ShopPlayer& stage = *Doubles().front();
    Dalvo_CI_Car& cap = Hat("hat-Cap");
    stage.EnableHat(cap.CarGO);
    // PlayerHat hangs on the player, not on this double, so the request is logged as an error and
    // the cap it already wears stays on.
    stage.EnableHat(cap.PlayerHat);
    EXPECT_TRUE(cap.CarGO->IsActiveSelf());
    EXPECT_THAT(Logged(LogLevel::Error), Contains("There is no hat matching Cap ----- ShopCharacter"));

    // A null reference means no hat, and takes the cap off without needing a match.
    stage.EnableHat(Ref<Object>());
    EXPECT_FALSE(cap.CarGO->IsActiveSelf());
}

TEST_F(RopeWardrobe, AColourAndADanceStayWithThePlayer) {
    OpenAtLevel(2, 1000);
    OpenShop();
    Press("tab-colours");
    Press("colour-teal");
    Press("buy");
    Press("tab-dances");
    Press("dance-SPIN");
    Press("buy");
    // Copied by value, so it can still be compared after the relaunch.
    const Color teal = static_cast<Dalvo_CI_ColorItem&>(Item("colour-teal")).Color;
    EXPECT_EQ(ThePlayer().Renderer()->Tint(), teal);
    Relaunch();
    Play(0.5f);
    EXPECT_EQ(ThePlayer().Renderer()->Tint(), teal);
    EXPECT_EQ(ThePlayer().CurrentDanceName, "DanceSpin");
    OpenShop();
    for (const auto& character : Doubles()) EXPECT_EQ(character->Renderer()->Tint(), teal);
}

TEST_F(RopeWardrobe, AnArenaWinEarnsAKeyAndExperience) {
    OpenAtLevel(3);
    Store("CurrentTreasureKeyNumber", 1);
    // Restarts so that the game begins with the stored single key; the win then makes it 2.
    Relaunch();
    ASSERT_EQ(Autoplay(Goal::Win), Outcome::Won);
    Play(2);
    EXPECT_EQ(Prefs::GetInt("CurrentTreasureKeyNumber"), 2);
    EXPECT_GE(Prefs::GetInt("Key_CurrentXP"), 20);
}

TEST_F(RopeWardrobe, TheShopOpenedAfterAWinGoesBackToTheDiamondsStillToCollect) {
    OpenAtLevel(3);
    ASSERT_EQ(Autoplay(Goal::Win), Outcome::Won);
    // A claim button may cover the win first, and is pressed only if it is there.
    if (FindButton("claim")) Press("claim");
    Press("shop-success");
    Press("close");
    EXPECT_THAT(ShownPanels(), Contains("LEVEL_SUCCESS"));
    EXPECT_TRUE(FindButton("collect"));

    // Repeats the trip from empty progress, since the tutorial's win has to lead back to its
    // diamonds as well.
    ForgetProgress();
    Launch("rope");
    ASSERT_EQ(Autoplay(Goal::Win), Outcome::Won) << "the tutorial";
    Press("shop-success");
    Press("close");
    EXPECT_TRUE(FindButton("collect"));
}

TEST_F(RopeWardrobe, TheTutorialOffersNoGiftAndNoRoad) {
    // Launches without Open, which would start at level 2 and mark the gift as claimed. No last
    // connection is stored here, so a gift claimed earlier cannot be what hides it.
    ForgetProgress();
    Launch("rope");
    Play(0.5f);
    EXPECT_FALSE(Vaski_DailyRewardManager::Instance->Owner().IsActive());
    EXPECT_FALSE(TR_KeyManager::Instance->_roadToChestRoomMainMenu->Owner().IsActive());
}

}
}

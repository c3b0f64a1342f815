/*
 * Drives the shop inside a launched rope game and checks what the player sees against what is
 * stored. Each case calls Open to set the balance and progress, acts through buttons or on the
 * shop manager directly, then compares Prefs, the manager's state, visible texts and logged
 * events. Unlocks live in Prefs under each item's own key, so a case can grant or revoke an item
 * by writing its flag, without a purchase. Play and Frames let draws, videos and labels catch up
 * between an action and its checks.
 */
#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/rope/shop/shop_buttons.h"
#include "tests/games/rope/rope_shop_support.h"

namespace recess::rope {
namespace {

using testing::Contains;
using testing::Not;

class RopeShop : public ShopYard {};

TEST_F(RopeShop, TheRandomPriceFollowsTheNumberOfUnlockedItemsFreeOnesIncluded) {
    Open();
    // The price is the entry at the unlocked count minus one, held at the last entry. Three
    // unlocked items give index 2, so 400; one more gives 550; with 5 bought the count is 8, past
    // the end of the list, and the price stays 550.
    Shop().UnlockPrice = {100, 250, 400, 550};
    // The "no hat", the first dance and the first colour are free.
    EXPECT_EQ(Shop().UnlockedItems(), 3);
    for (const auto& [bought, price] : {std::pair{0, 400}, {1, 550}, {2, 550}, {5, 550}}) {
        // Index 0 is the free "no hat", so bought hats start at 1. The flags are set back to 0
        // below so that each row starts from the same three unlocked items.
        for (int i = 0; i < bought; ++i) Store(Shop().AllHats[1 + i]->Key_Unlocked(), 1);
        EXPECT_EQ(Shop().CurrentUnlockPrice(), price) << bought << " bought";
        for (int i = 0; i < bought; ++i) Store(Shop().AllHats[1 + i]->Key_Unlocked(), 0);
    }
}

TEST_F(RopeShop, ARandomUnlockFlickersThenUnlocksAndEquipsTheLastHighlightedItem) {
    Open(1000);
    OpenShop();
    // Price and count are read before the draw, because the unlock raises the count from which the
    // price is worked out.
    const int price = Shop().CurrentUnlockPrice();
    const int unlocked = Shop().UnlockedItems();
    Play(0.6f);
    Press("unlock-random");
    // The charge falls at the press, before the winner is shown.
    EXPECT_EQ(Diamonds(), 1000 - price);
    EXPECT_FALSE(Shop().CanInteract);

    // Pressing again during the draw neither charges nor draws.
    Play(0.6f);
    EXPECT_FALSE(FindByName("unlock-random")->Get<Button>().Interactable);
    EXPECT_FALSE(IsShown("buy")) << "the flickering items are not for sale";
    // Calls the manager directly, past the disabled button, to show that the manager itself also
    // refuses a second draw while one is running.
    Shop().TryUnlockRandom();
    EXPECT_EQ(Diamonds(), 1000 - price);

    Play(3);
    EXPECT_TRUE(Shop().CanInteract);
    EXPECT_EQ(Shop().UnlockedItems(), unlocked + 1);
    const auto& won = Shop().CurrentlySelected;
    ASSERT_TRUE(won);
    EXPECT_TRUE(won->IsUnlocked());
    EXPECT_EQ(Prefs::GetInt("HasUnlockedAtLeastOneItem"), 1);
    // The counter is padded to two digits, so the fourth unlocked item reads "04/" followed by the
    // number of items.
    EXPECT_THAT(VisibleTexts(), Contains(fmt::format("{:02}/{:02}", unlocked + 1, Shop().AvailableItems.size())));
    // The draw can land on a hat, a dance or a colour, so the winner has to match the equipped
    // item of one of the three kinds.
    const bool equipped = won.Get() == Shop().GetEquippedCar().Get() || won.Get() == Shop().GetEquippedDance().Get() ||
                          won.Get() == Shop().GetEquippedColor().Get();
    EXPECT_TRUE(equipped) << won->Name();
}

TEST_F(RopeShop, ARandomUnlockIsKeptWhenTheGameIsKilledDuringItsDraw) {
    Open(1000);
    OpenShop();
    const int unlocked = Shop().UnlockedItems();
    Play(0.6f);
    Press("unlock-random");
    Play(1);
    // The balance is read in the middle of the draw and must be the same after the restart, where
    // the new item also counts as unlocked. The paid item therefore cannot depend on the flicker
    // reaching its end.
    const int left = Diamonds();
    Reopen();
    EXPECT_EQ(Diamonds(), left);
    EXPECT_EQ(Shop().UnlockedItems(), unlocked + 1);
}

TEST_F(RopeShop, TheLastLockedItemIsUnlockedAtOnceAndTheShopSaysWhenNothingIsLeft) {
    Open(100000);
    for (const auto& item : Shop().AvailableItems) Store(item->Key_Unlocked(), 1);
    // Unlocking everything and then locking the last hat leaves a single candidate. The checks
    // follow the call with no Play between them, so a flicker here would break them.
    Store(Shop().AllHats.back()->Key_Unlocked(), 0);
    OpenShop();
    Shop().TryUnlockRandom();
    EXPECT_TRUE(Shop().AllHats.back()->IsUnlocked());
    EXPECT_EQ(Shop().GetEquippedCar().Get(), Shop().AllHats.back().Get());
    EXPECT_EQ(Prefs::GetInt("HasUnlockedAtLeastOneItem"), 1);

    const int before = Diamonds();
    // With nothing left to draw, the call must log its error and return without charging.
    Shop().TryUnlockRandom();
    EXPECT_EQ(Diamonds(), before);
    EXPECT_THAT(Logged(LogLevel::Error), Contains("No more items to unlock ! Aborting."));
}

TEST_F(RopeShop, ALockedItemOffersToBuyItOnlyWhenTheDiamondsCoverItsPrice) {
    // One diamond short of the price of 300, to test the boundary from below.
    Open(299);
    OpenShop();
    Dalvo_CustomItem& hat = Item("hat-TopHat");
    ASSERT_EQ(hat.Price, 300);
    Press("hat-TopHat");
    EXPECT_TRUE(hat._lockImage->IsActive());
    EXPECT_TRUE(IsShown("free-diamonds-item"));
    EXPECT_FALSE(IsShown("buy"));
    EXPECT_FALSE(Prefs::Has("Dalvo_CustomCarID")) << "a preview equips nothing";

    // The balance now equals the price, which is enough to buy and leaves 300 - 300 = 0.
    SetDiamonds(300);
    Press("hat-TopHat");
    EXPECT_FALSE(hat._lockImage->IsActive());
    EXPECT_FALSE(IsShown("free-diamonds-item"));
    EXPECT_THAT(VisibleTexts(), Contains("300"));
    Press("buy");
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_TRUE(hat.IsUnlocked());
    EXPECT_EQ(Prefs::GetText("Dalvo_CustomCarID"), "hat-TopHat");
    EXPECT_EQ(Prefs::GetInt("TotalNumberOfSkinUnlocked"), 1);
    EXPECT_THAT(EventNames("analytics", "design"), Contains("TopHat :UNLOCKED "));
    EXPECT_FALSE(IsShown("buy"));
    EXPECT_TRUE(hat._itemInUseText->IsActive());
}

TEST_F(RopeShop, ASpecificUnlockTakesThePriceOnlyWhenItCanAndRaisesNoEvent) {
    Open(200);
    int raised = 0;
    Dalvo_ShopManager::OnItemUnlocked.Add(Shop(), [&](Dalvo_CustomItem&) { ++raised; });
    // With false as the second argument the crown is unlocked, the 200 diamonds stay untouched and
    // the listener above is not called.
    Shop().UnlockSpecificItem(Item("hat-Crown"), false);
    EXPECT_TRUE(Item("hat-Crown").IsUnlocked());
    EXPECT_EQ(Diamonds(), 200);
    EXPECT_EQ(raised, 0);
}

TEST_F(RopeShop, TabsShowTheirOwnRowAndTheFirstOpensWithTheShop) {
    Open();
    OpenShop();
    EXPECT_TRUE(FindButton("hat-Cap"));
    EXPECT_FALSE(FindButton("dance-SWING"));
    Press("tab-dances");
    EXPECT_TRUE(FindButton("dance-SWING"));
    EXPECT_FALSE(FindButton("hat-Cap"));
    EXPECT_THAT(EventNames("analytics", "design"), Contains("SHOP_ONGLET_OPENED tab-dances"));
    // The dances tab is open when the shop closes, yet reopening has to show the hats again.
    Press("close");
    OpenShop();
    EXPECT_TRUE(FindButton("hat-Cap"));
}

TEST_F(RopeShop, TappingADanceStoresItOnlyOnceItIsUnlocked) {
    Open();
    OpenShop();
    Press("tab-dances");
    Press("dance-SWING");
    EXPECT_FALSE(Prefs::Has("Dalvo_CustomDanceID"));
    // With no stored choice, the equipped dance falls back to "Dance".
    EXPECT_EQ(Shop().GetCurrentlyEquippedDance(), "Dance");
    // Writes the unlock flag directly, so the same tile can be pressed again as an owned item
    // without buying it.
    Store("Vaski_dance-SWING", 1);
    Press("dance-SWING");
    // A dance is stored by its dance name, not by the tile's object name as a hat is.
    EXPECT_EQ(Prefs::GetText("Dalvo_CustomDanceID"), "DanceSwing");
    EXPECT_EQ(Shop().GetEquippedDance().Get(), &Item("dance-SWING"));
}

TEST_F(RopeShop, SelectingAColourClearsEveryTintThenTintsTheSelectedOne) {
    Open();
    OpenShop();
    Press("tab-colours");
    // Blue is pressed first so that there is an earlier selection whose tint the second press has
    // to clear.
    Press("colour-blue");
    Press("colour-teal");
    for (const auto& colour : Shop().AllColors) {
        EXPECT_EQ(colour->ButtonBackground->Tint,
                  colour->Name() == "colour-teal" ? colour->SelectedColor : colour->DeselectedColor)
            << colour->Name();
    }
}

TEST_F(RopeShop, TheNoHatTileStoresItsOwnNameAndAnUnknownHatFallsBackToTheFirstItem) {
    Open();
    Store("Dalvo_CustomCarID", "hat-Sombrero");
    // The two lookups treat an unknown name differently: CurrentlyEquipped gives the first
    // available item, while GetEquippedCar gives null, which its callers have to expect.
    EXPECT_EQ(Shop().CurrentlyEquipped().Get(), Shop().AvailableItems.front().Get());
    EXPECT_FALSE(Shop().GetEquippedCar());

    OpenShop();
    Press("hat-none");
    // Choosing no hat writes a name of its own instead of erasing the key, so it can be told from
    // never having chosen.
    EXPECT_EQ(Prefs::GetText("Dalvo_CustomCarID"), "hat-none");
    EXPECT_EQ(Shop().GetEquippedCar().Get(), Shop().AllHats.front().Get());
}

TEST_F(RopeShop, TheTitleButtonRemembersTheFirstVisitAndTheBadgeCountsAffordableDraws) {
    Open(449);
    // A single entry fixes the price at 150 whatever is unlocked. The badge is the whole number of
    // draws: 449 / 150 = 2, with 149 left over.
    Shop().UnlockPrice = {150};
    Frames();
    EXPECT_THAT(VisibleTexts(), Contains("2"));
    OpenShop();
    EXPECT_EQ(Prefs::GetInt("AlreadyWentToShop"), 1);
    EXPECT_THAT(EventNames("analytics", "design"), Contains("SHOP_OPENED_FIRST_TIME"));
    Press("close");
    OpenShop();
    EXPECT_THAT(EventNames("analytics", "design"), Contains("SHOP_OPENED_RETURNING"));
}

TEST_F(RopeShop, AFreeDiamondVideoPaysAndRefreshesThePadlocks) {
    Open(250);
    OpenShop();
    Press("hat-TopHat");
    ASSERT_TRUE(IsShown("free-diamonds-item"));
    Press("free-diamonds-item");
    Play(1);
    // The video pays 100, so 250 becomes 350 and passes the hat's price of 300. The buy button
    // appears without selecting the hat again.
    EXPECT_EQ(Diamonds(), 350);
    EXPECT_TRUE(IsShown("buy"));
    EXPECT_FALSE(Item("hat-TopHat")._lockImage->IsActive());
}

TEST_F(RopeShop, TheTitleOfferOfFreeDiamondsGoesOnceTaken) {
    Open();
    Play(0.6f);
    Press(std::string(Dalvo_RB_FreeCoins::kTitleOfferName));
    Play(1);
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_FALSE(IsShown("FreeDiamondOffer"));
}

}
}

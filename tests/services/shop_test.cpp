/*
 * Builds small shops from plain plans and checks which items end up owned, equipped, counted and
 * stored. Each test launches its scene through Open, then acts on items that it finds by group
 * name and index. Results are read back from the items, the shop's texts and the stored integers.
 * A value written with Store before Open is already there when the scene is built, so a test can
 * begin at a chosen level, cash total or equipped place.
 */
#include "framework/flow/level_manager.h"
#include "kit/widgets/widgets.h"
#include "services/cash/upgrade_manager.h"
#include "services/shop/custom_item.h"
#include "services/shop/customization_group.h"
#include "services/shop/customization_manager.h"
#include "tests/support/play_test.h"

namespace recess {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One group of the shop. Id names its object and is also the key that stores its equipped place;
// Prices holds one entry per item, so its length is the number of items.
struct ShelfPlan {
    const char* Id;
    UnlockType Type;
    std::vector<int> Prices;
};

/// A shop of one tab per group. Each item shows an object of its own when equipped.
class Shop : public PlayTest {
protected:
    void Open(std::vector<ShelfPlan> groups) {
        // The plans move into the build function because it outlives this call: the fixture keeps
        // it as the scene and uses it again on Relaunch.
        Launch([groups = std::move(groups)] {
            NewObject("Levels").Add<LevelManager>();
            NewObject("Cash").Add<UpgradeManager>();
            Object& screen = kit::SafeArea(kit::Interface());
            Object& templates = NewObject("Templates").SetActive(false);

            std::vector<Group> tabs;
            for (const ShelfPlan& shelf : groups) {
                auto& group = NewObject(shelf.Id).Add<CustomizationGroup>();
                group.UniqueGroupID = shelf.Id;
                group.typeGroup = shelf.Type;
                for (std::size_t i = 0; i < shelf.Prices.size(); ++i) {
                    group.AvailableItems.emplace_back(AddItem(group, shelf.Type, shelf.Prices[i], i));
                }
                tabs.push_back({shelf.Id, {}, {group}, "Pick one"});
            }

            auto& shop = NewObject("Shop").Add<CustomizationManager>();
            shop.AvailableGroups = std::move(tabs);
            shop.templateCase = templates.AddChild("Cell").Add<CI_SwitchGameObject>().Owner();
            shop.parentButton = screen;
            shop.templateButton = AddImage(templates, "Tab", {100, 100}).Owner();
            shop.parentPrevious = NewObject("Preview");
            shop.description = kit::Text(screen, "");
            shop.counterSkin = {kit::Text(screen, "")};
        });
    }

    static CustomItem& AddItem(CustomizationGroup& group, UnlockType type, int price, std::size_t index) {
        // The index in the name matters for storage too: item 2 of the group Tested keeps its
        // owned flag under Tested_Item2.
        Object& cell = group.Owner().AddChild("Item" + std::to_string(index));
        auto& item = cell.Add<CI_SwitchGameObject>();
        item.ParentGroup = group;
        item.UnlockCondition = type;
        // One number serves both kinds of condition: a star threshold for UNLOCK_STARS, a level
        // for REACH_LEVEL.
        item.PriceOrLevel = price;
        item.isEquiped = cell.AddChild("Equipped");
        item.canEquipe = cell.AddChild("CanEquip");
        item.isLock = cell.AddChild("Lock");
        item.parentObj = cell.AddChild("Look");
        item.TargetGameObject = NewObject("Worn");
        return item;
    }

    // The group must be the Id of an opened shelf and the index below its number of prices. The
    // cast fits because AddItem gives each item this type.
    static CI_SwitchGameObject& Item(const char* group, std::size_t index) {
        return *FindByName(group)->Get<CustomizationGroup>().AvailableItems.at(index).As<CI_SwitchGameObject>();
    }
    // Open gives the shop a single counter text, hence index 0. For one group it reads
    // owned/total, such as 1/3.
    static std::string Counter() { return CustomizationManager::Instance->counterSkin[0]->Text; }
    // Looks at the mark on the cell, whereas Equipped asks the item itself, so a test can notice
    // when the two disagree.
    static bool ShowsEquipped(const CustomItem& item) { return item.isEquiped->IsActive(); }
};

TEST_F(Shop, OwnershipFollowsTheKindOfUnlock) {
    struct Case {
        UnlockType Type;
        int PriceOrLevel, LevelIndex;
        bool Owned;
    };
    // A level item needs a stored level past its own: 5 is owned at level 6 but not at level 5. A
    // price of 0 is owned at once for stars, yet not for a rewarded video. In the last case no
    // cash is stored, so level 99 does not help an item of 10 stars.
    const Case cases[] = {
        {UnlockType::UNLOCK_STARS, 0, 1, true},    {UnlockType::WATCH_REWARDED, 0, 1, false},
        {UnlockType::REACH_LEVEL, 5, 6, true},     {UnlockType::REACH_LEVEL, 5, 5, false},
        {UnlockType::UNLOCK_STARS, 10, 99, false},
    };
    for (const Case& c : cases) {
        // Every case uses the same keys, so an owned flag left by one would decide the next. The
        // wipe also ends the run, and Store then writes to the empty folder before Open reads it.
        ForgetProgress();
        Store("LM_CurrentLevel", c.LevelIndex);
        Open({{"Free", UnlockType::UNDEFINED, {0}}, {"Tested", c.Type, {1, 1, c.PriceOrLevel}}});
        const CustomItem& item = Item("Tested", 2);
        // The answer must agree in three places: the item, its stored flag and the lock on its
        // cell.
        EXPECT_EQ(item.Owned(), c.Owned) << item.PriceOrLevel << " at level " << c.LevelIndex;
        EXPECT_EQ(Prefs::GetInt("Tested_Item2"), c.Owned ? 1 : 0);
        EXPECT_EQ(item.isLock->IsActive(), !c.Owned);
    }
}

TEST_F(Shop, StarsAreAThresholdAndAreNeverSpent) {
    // One star short of the price, so the first Action must leave the item locked and explain the
    // condition instead.
    Store("Key_CurrentCash", 299);
    Open({{"Balls", UnlockType::UNLOCK_STARS, {0, 300}}});
    CustomItem& dear = Item("Balls", 1);
    dear.Action();
    EXPECT_FALSE(dear.Owned());
    EXPECT_EQ(CustomizationManager::Instance->description->Text, "Get 300 stars");

    // Exactly 300 is enough, so the threshold is inclusive. One Action leaves the item owned and
    // equipped, takes the mark from item 0 and keeps the cash at 300.
    UpgradeManager::Instance->SetCurrentCash(300);
    dear.Action();
    EXPECT_TRUE(dear.Owned());
    EXPECT_TRUE(dear.Equipped());
    EXPECT_TRUE(ShowsEquipped(dear));
    EXPECT_FALSE(ShowsEquipped(Item("Balls", 0)));
    EXPECT_EQ(UpgradeManager::Instance->CurrentCash(), 300);
    EXPECT_EQ(Counter(), "2/2");
}

TEST_F(Shop, CountsAndMarksOnlyRealChanges) {
    Open({{"Balls", UnlockType::UNLOCK_STARS, {0, 50, 900}}});
    EXPECT_EQ(Counter(), "1/3");
    CustomItem& owned = Item("Balls", 0);
    // Unlocking an item that is already owned must not count it twice.
    owned.Unlock();
    EXPECT_EQ(Counter(), "1/3");

    CustomItem& locked = Item("Balls", 2);
    // Trying to equip a locked item must change nothing: not its state, not its mark, and not the
    // item equipped before it.
    locked.TryEquipItem();
    EXPECT_FALSE(locked.Equipped());
    EXPECT_FALSE(ShowsEquipped(locked));
    EXPECT_TRUE(owned.Equipped());

    // Unlock itself asks for no stars: the item of 900 becomes owned without any cash stored, and
    // the counter goes from 1/3 to 2/3. It does not equip, which takes the call after it.
    locked.Unlock();
    EXPECT_EQ(Counter(), "2/3");
    locked.TryEquipItem();
    EXPECT_TRUE(ShowsEquipped(locked));
    EXPECT_FALSE(ShowsEquipped(owned));
    EXPECT_EQ(Prefs::GetInt("Balls"), 2);
}

TEST_F(Shop, EquippingInAnotherGroupForgetsTheFirst) {
    Open({{"A", UnlockType::UNLOCK_STARS, {0, 0}}, {"B", UnlockType::UNLOCK_STARS, {0, 0}}});
    EXPECT_EQ(Prefs::GetInt("A"), 0);
    Item("B", 1).Action();
    // -1 stands for a group with nothing equipped, since 0 would mean its first item.
    EXPECT_EQ(Prefs::GetInt("A"), -1);
    EXPECT_EQ(Prefs::GetInt("B"), 1);
    EXPECT_TRUE(Item("B", 1).TargetGameObject->IsActive());
    EXPECT_FALSE(Item("B", 0).TargetGameObject->IsActive());

    // The new run reads the same stored data. It must bring back the second item of B and must not
    // equip the first item of A as a default.
    Relaunch();
    EXPECT_TRUE(Item("B", 1).Equipped());
    EXPECT_FALSE(Item("A", 0).Equipped());
}

TEST_F(Shop, AStaleEquippedPlaceOrNothingLeftToWinIsNoFault) {
    // Neither number is a place in its group: Balls has one item, so only 0 exists, and -5 is
    // below any index. Balls must fall back to item 0.
    Store("Balls", 7);
    Store("Videos", -5);
    Open({{"Balls", UnlockType::UNLOCK_STARS, {0}}, {"Videos", UnlockType::WATCH_REWARDED, {0, 0}}});
    EXPECT_TRUE(Item("Balls", 0).Equipped());

    // A reward can be offered while a video item is still locked. Once both are unlocked the
    // answer is empty, as it is for a level skin in a shop without level items.
    EXPECT_TRUE(CustomizationManager::Instance->GetRewardSkin());
    for (std::size_t i = 0; i < 2; ++i) Item("Videos", i).Unlock();
    EXPECT_FALSE(CustomizationManager::Instance->GetRewardSkin());
    EXPECT_FALSE(CustomizationManager::Instance->NewSkinWithLevel(0));
}

TEST_F(Shop, StarSkinsComeWithTheCashAndLevelSkinsFromTheThirdPlace) {
    Store("LM_CurrentLevel", 5);
    Store("Key_CurrentCash", 500);
    Open({{"Stars", UnlockType::UNLOCK_STARS, {0, 500, 501}}, {"Climb", UnlockType::REACH_LEVEL, {5, 0, 5, 5}}});
    // Items 0, 2 and 3 all ask for level 5, but the answer is item 2: the first two places are
    // passed over, and 2 comes before 3.
    EXPECT_EQ(CustomizationManager::Instance->NewSkinWithLevel(5), &Item("Climb", 2));

    // With 500 in cash this gives the item priced 500 and leaves the one at 501, without any
    // Action on them.
    CustomizationManager::Instance->CheckStarSkins();
    EXPECT_TRUE(Item("Stars", 1).Owned());
    EXPECT_FALSE(Item("Stars", 2).Owned());
    EXPECT_THAT(Logged(LogLevel::Error), IsEmpty());
}

}
}

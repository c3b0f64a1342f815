#include <set>

#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "kit/widgets/widgets.h"
#include "services/ads/prize_buttons.h"
#include "services/cash/money_manager.h"
#include "services/cash/upgrade_manager.h"
#include "services/rewards/loot_box.h"
#include "services/rewards/lottery_manager.h"
#include "services/screens/video_offer.h"
#include "services/setup.h"
#include "services/shop/custom_item.h"
#include "tests/support/play_test.h"

namespace recess {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Seconds after which a spin has paid and the wheel stands still. The buttons come back later,
// within one more second.
constexpr float kWholeSpin = 4.2f;

struct Sector {
    // `Rarity` acts as a weight in the draw: the larger it is, the likelier the sector, and zero
    // keeps it out while another has weight.
    int Value, Rarity;
};

/// A wheel whose sectors are drawn in wheel order, in a scene with the cash and, if asked, the money wallet.
class Wheel : public PlayTest {
protected:
    // Without the money wallet prizes go to the cash. Without pivots the sectors have no
    // `rewardPivot`, which the wheel has to bear.
    void Open(std::vector<Sector> sectors, bool withMoney = false, bool withPivots = true) {
        Configure(R"({"ads": {"mode": "house", "clip_seconds": 0.4}})");
        Launch([=] {
            AddServices();
            UIController& ui = kit::Interface();
            kit::Panel(ui, UIPanelName::GAMEPLAY, true);
            kit::Panel(ui, UIPanelName::LOTTERY);
            Object& screen = kit::SafeArea(ui);

            Object& managers = NewObject("Managers");
            managers.Add<UpgradeManager>();
            if (withMoney) managers.Add<MoneyManager>().CurrentCashDisplayer = kit::Text(screen, "");

            auto& wheel = NewObject("Wheel").Add<LotteryManager>();
            wheel.prizeWheel = NewObject("Disc");
            for (const Sector& sector : sectors) {
                auto& reward = wheel.prizeWheel->AddChild("Sector").Add<LotteryRewardMoney>();
                reward.rewardValue = sector.Value;
                reward.rewardRarity = sector.Rarity;
                reward.rewardWheelPart = AddImage(screen, "Slice", {100, 100});
                reward.rewardText = kit::Text(screen, "");
                if (withPivots) reward.rewardPivot = reward.Owner().AddChild("Pivot");
                // Both lists receive the same sectors in the same order, so an index into one also
                // names the sector in the other, and `SectorAt` can identify the winner.
                wheel.currentLotteryRewards.emplace_back(reward);
                wheel.LotteryRewardsRarityOrder.emplace_back(reward);
            }
            wheel.spinButton = kit::Group(screen, "SpinArea", kit::AtBottom(400));
            VideoOffer<RB_RespinLottery>(wheel.spinButton, "respin", "SPIN", "Lottery_Respin");
            wheel.ExitButton = kit::Group(screen, "ExitArea", kit::AtBottom(200));
            wheel.buttonInfo = AddImage(screen, "SpinIcon", {100, 100});
            // The shadow tells the two kinds of spin apart: it is off while the free spin is due
            // and on afterwards.
            wheel.buttonInfo->Owner().Add<DropShadow>();
            wheel.CIPreviewParent = NewObject("Preview");
        });
    }

    static LotteryManager& TheWheel() { return *LotteryManager::Instance; }
    static LotteryReward& SectorAt(std::size_t index) { return *TheWheel().currentLotteryRewards.at(index); }
    static bool ButtonsShown() { return TheWheel().spinButton->IsActive() && TheWheel().ExitButton->IsActive(); }
    static bool IconHasShadow() { return TheWheel().buttonInfo->Owner().Get<DropShadow>().IsEnabled(); }
};

// The weights favour the first sector with 70, yet the first spin is fixed to the second, which is
// worth 20 and so adds 40 to the cash.
TEST_F(Wheel, TheFirstSpinIsFreeAndWinsTheSecondOfTheDraw) {
    Open({{10, 70}, {20, 20}, {30, 10}});
    EXPECT_FALSE(IconHasShadow());
    TheWheel().PressSpinButton();
    EXPECT_THAT(ShownPanels(), Contains("LOTTERY"));
    EXPECT_TRUE(Prefs::Has("ALreadyPlayLottery"));
    EXPECT_EQ(TheWheel().wonReward, &SectorAt(1));
    EXPECT_FALSE(ButtonsShown());

    Play(kWholeSpin);
    EXPECT_EQ(Prefs::GetInt("Key_CurrentCash"), 40);
    // The second sector lies at 120 degrees, with its middle line 60 degrees back from there.
    EXPECT_NEAR(TheWheel().prizeWheel->LocalEuler().z, 300, 0.1f);
    Play(1);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_TRUE(IconHasShadow());

    TheWheel().PressSpinButton();
    // A second press asks for a video instead of spinning at once. One second is too short for a
    // whole spin, so the cash is still 40.
    Play(1);
    EXPECT_THAT(EventNames("analytics", "design"), Contains("Rewarded:Displayed:Lottery_Respin"));
    EXPECT_EQ(Prefs::GetInt("Key_CurrentCash"), 40);
}

TEST_F(Wheel, SectorsShareTheWheelEvenly) {
    Open(std::vector<Sector>(6, {5, 1}));
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(SectorAt(i).Owner().LocalEuler().z, 60.f * static_cast<float>(i), 1e-3f);
        EXPECT_FLOAT_EQ(SectorAt(i).rewardWheelPart->FillAmount, 1.f / 6);
        // The pivot points at the middle of its sector, half of 60 degrees back from the edge: 360
        // - 30 = 330.
        EXPECT_NEAR(SectorAt(i).rewardPivot->LocalEuler().z, 330, 1e-3f);
        // The cash doubles what it is given, and the sector says what it pays.
        EXPECT_EQ(SectorAt(i).rewardText->Text, "+10");
    }
}

TEST_F(Wheel, TheDrawFollowsTheWeightsAndStillPaysWhenThereAreNone) {
    struct Case {
        std::vector<Sector> Sectors;
        std::size_t Won;
    };
    // In the first case only the middle sector has any weight, so it has to win. In the second
    // nothing has weight and the draw falls through to the last sector.
    const Case cases[] = {
        {{{1, 0}, {2, 5}, {3, 0}}, 1},
        {{{1, 0}, {2, 0}, {3, 0}}, 2},
    };
    for (const Case& c : cases) {
        ForgetProgress();
        // These two keys mark the first win and the free spin as used. Without them the fixed
        // first prize would hide the weighted draw.
        Store("FirstLotteryWon", 1);
        Store("ALreadyPlayLottery", 1);
        Open(c.Sectors, false, false);
        for (int spin = 0; spin < 3; ++spin) {
            TheWheel().SpinWheel();
            EXPECT_EQ(TheWheel().wonReward, &SectorAt(c.Won));
            // The extra second lets the wheel finish completely before the next spin starts.
            Play(kWholeSpin + 1);
        }
        // Three spins, each doubled by the cash: 3 * 2 * 2 = 12 in the first case and 3 * 2 * 3 =
        // 18 in the second.
        EXPECT_EQ(Prefs::GetInt("Key_CurrentCash"), 3 * 2 * c.Sectors[c.Won].Value);
    }
}

TEST_F(Wheel, PaysIntoTheMoneyWalletWhenThereIsOne) {
    Open({{7, 1}, {50, 1}}, true);
    EXPECT_EQ(SectorAt(1).rewardText->Text, "+50");
    TheWheel().PressSpinButton();
    Play(kWholeSpin);
    // Money is stored as text and cash as an integer, and money is paid as it stands: 50 stays 50.
    EXPECT_EQ(Prefs::GetText("Key_CurrentMoney"), "50");
    EXPECT_EQ(Prefs::GetInt("Key_CurrentCash"), 0);
}

TEST_F(Wheel, AWonItemStaysOnShowForASecond) {
    Open({{1, 1}, {2, 1}});
    auto& item = NewObject("Prize").Add<CI_SwitchGameObject>();
    item.parentObj = item.Owner().AddChild("Look");
    TheWheel().DisplayWonItem(item);
    EXPECT_TRUE(item.Owned());
    EXPECT_THAT(Logged(LogLevel::Error), Contains("No Preview panel?"));
    EXPECT_EQ(TheWheel().CIPreviewParent->ChildCount(), 1);

    // Half a second after the item appears the closing is ignored. After 1.1 seconds in all it is
    // accepted.
    Play(0.5f);
    TheWheel().ClosePreview();
    EXPECT_EQ(TheWheel().CIPreviewParent->ChildCount(), 1);
    Play(0.6f);
    TheWheel().ClosePreview();
    Frames();
    EXPECT_EQ(TheWheel().CIPreviewParent->ChildCount(), 0);
}

/// Counts the stars that a gift pays, crediting each twice as the game's wallet does.
class StarJar final : public Component, public StarWallet {
public:
    int Stars = 0;

    // Goes through `Credited`, so the amount paid and the amount announced by the box cannot
    // differ.
    void AddStar(int starsToAdd) override { Stars += Credited(starsToAdd); }
    int Credited(int starsToAdd) const override { return 2 * starsToAdd; }

private:
    void OnCreated() override { StarWallet::Instance = this; }
};

class LootBox : public PlayTest {
protected:
    void Open(Vector2 taps) {
        Launch([taps] {
            NewObject("Jar").Add<StarJar>();
            UIController& ui = kit::Interface();
            kit::Panel(ui, UIPanelName::GAMEPLAY, true);
            auto& box = kit::Panel<UIPanelLootBox>(ui, UIPanelName::LOOT_BOX);
            box.AvailableCashRewards = {10, 25, 50};
            // The two components are the ends of a range, from which the box draws its number of
            // taps.
            box.TapsToOpen = taps;
            box.LootBoxGO = NewObject("Box");
            box.RewardPanel = kit::Group(box, "Reward", kit::AtCenter());
            box.CashAmountDisplayer = kit::Text(box.RewardPanel, "");
            box.CloseButtonGO = kit::Text(box, "tap to close").Owner();
            kit::TapAnywhere(box, "box").OnClick(box, &UIPanelLootBox::Action);
        });
        // So that the box has a screen to go back to.
        UIController::Instance->ShowPanelInstantly(UIPanelName::GAMEPLAY);
    }
    static void ShowBox() { UIController::Instance->ShowPanel(UIPanelName::LOOT_BOX); }
    static int Stars() { return FindInScene<StarJar>()->Stars; }

    /// Taps until the box opens, and answers how many taps that took.
    int TapOpen() {
        for (int taps = 1; taps <= 10; ++taps) {
            Press("box");
            // The payment is the sign of opening, so the jar must be empty beforehand; `Open` sees
            // to that by building a new one.
            if (Stars() > 0) return taps;
        }
        // Zero stands for a box that stayed shut through ten taps, more than the longest range
        // used here calls for.
        return 0;
    }
};

TEST_F(LootBox, OpensAfterItsTapsPaysOnceAndClosesAfterASecond) {
    Open({4, 4});
    ShowBox();
    EXPECT_EQ(TapOpen(), 4);
    // The first three taps only knock, and the fourth opens the box with a different pulse.
    EXPECT_THAT(EventNames("haptic"), ElementsAre("light", "light", "light", "success"));
    const int paid = Stars();
    EXPECT_THAT(VisibleTexts(), Contains("+" + std::to_string(paid)));
    EXPECT_THAT(paid, testing::AnyOf(20, 50, 100));

    // This tap comes too early: the box stays on screen, pays nothing more and does not yet offer
    // to close.
    Press("box");
    Play(0.2f);
    EXPECT_THAT(ShownPanels(), Contains("LOOT_BOX"));
    EXPECT_THAT(VisibleTexts(), Not(Contains("tap to close")));
    Play(1);
    EXPECT_THAT(VisibleTexts(), Contains("tap to close"));
    Press("box");
    Play(0.5f);
    EXPECT_THAT(ShownPanels(), ElementsAre("GAMEPLAY"));
    EXPECT_EQ(Stars(), paid);

    // Showing the box again has to hide the closing hint left over from the first opening.
    ShowBox();
    Play(0.5f);
    EXPECT_THAT(VisibleTexts(), Not(Contains("tap to close")));
}

TEST_F(LootBox, TakesAWholeNumberOfTapsInItsRangeAndAtLeastOne) {
    struct Case {
        Vector2 Taps;
        std::set<int> Counts;
    };
    // The ends are cut to whole numbers and the upper one is excluded: 2.7 to 3.2 becomes 2 to 3
    // and gives only 2, while 3 to 6 gives 3, 4 or 5. Results below one are raised to one.
    const Case cases[] = {{{3, 6}, {3, 4, 5}}, {{0, 0}, {1}}, {{-4, 1.9f}, {1}}, {{2.7f, 3.2f}, {2}}};
    for (const Case& c : cases) {
        std::set<int> seen;
        // Twelve seeds give every number in the range a chance to turn up. The comparison of sets
        // then fails both for a missing number and for one outside the range.
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            m_Options.Seed = seed;
            Open(c.Taps);
            ShowBox();
            seen.insert(TapOpen());
        }
        EXPECT_EQ(seen, c.Counts) << c.Taps.x << " to " << c.Taps.y;
    }
}

}
}

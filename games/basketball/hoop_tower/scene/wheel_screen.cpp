/*
 * Builds the lucky wheel's panel and the title-screen button that opens it. AddPrizeWheel puts a
 * LotteryManager on the panel, then builds the sectors, the spin button, the confetti and the
 * preview of a won ball, and hands them to the manager through its fields. AddSector makes the
 * parts that star sectors and the ball's sector share. Opening and closing both go through
 * DisplayLottery of the title's menu.
 */
#include "games/basketball/hoop_tower/scene/wheel_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/basketball/hoop_tower/panels.h"
#include "games/basketball/hoop_tower/skins/skin_rewards.h"
#include "kit/effects/effects.h"
#include "kit/shapes.h"
#include "kit/widgets/widgets.h"
#include "services/ads/prize_buttons.h"
#include "services/rewards/lottery_manager.h"

namespace recess::hoop_tower {
namespace {

using namespace kit;

constexpr float kWheelSize = 820;
/// How far from the middle the prizes are written.
constexpr float kPrizeRadius = 270;

struct Prize {
    int Stars, Rarity;
};
// Round the wheel; the ball is the last sector.
constexpr std::array kPrizes{Prize{10, 30}, Prize{50, 6},  Prize{15, 24}, Prize{100, 2},
                             Prize{20, 20}, Prize{30, 10}, Prize{25, 14}};
// Seven colours for the star sectors and an eighth for the ball. With more sectors than colours,
// the modulo in AddSector starts again from the first.
constexpr std::array kSectorColors{kCoral, kGold, kTeal, kPurple, kOrange, kBlue, kPink, kGreen};

template <class Sector>
Sector& AddSector(Object& wheel, int index, int stars, int rarity) {
    Object& holder = Group(wheel, "Sector", AtCenter(), Vector2(kWheelSize));
    auto& sector = holder.Add<Sector>();
    sector.rewardValue = stars;
    sector.rewardRarity = rarity;
    // A full circle with a clockwise fill, which looks like a sector once the fill is cut to a
    // share of the turn. No share is set here.
    Image& slice = Stretch(Picture(holder, shapes::Circle(), {}, {}, kSectorColors[index % kSectorColors.size()]));
    slice.Fill = FillMode::Clockwise;
    sector.rewardWheelPart = slice;
    // The pivot sits on the wheel's middle and the label 270 away from it, so turning the pivot
    // carries the label, and an icon added beside it, round at a fixed radius.
    Object& pivot = Group(holder, "Pivot", AtCenter());
    sector.rewardPivot = pivot;
    Object& label = Group(pivot, "Label", AtCenter(kPrizeRadius));
    sector.rewardText = Text(label, "", AtCenter(-40), 58);
    return sector;
}

}

void AddPrizeWheel(UIController& ui, HUD_Menu_Brenx& title) {
    auto& panel = Panel(ui, UIPanelName::LOTTERY);
    Dim(panel);
    Heading(panel, "LUCKY WHEEL", AtTop(260), kPurple);
    auto& lottery = panel.Owner().Add<LotteryManager>();

    Object& stand = Group(panel, "Wheel", AtCenter(120), Vector2(kWheelSize + 60));
    // 880 across against the wheel's 820, which leaves a white rim of 30 all round.
    Picture(stand, shapes::Circle(), {}, Vector2(kWheelSize + 60), kWhite);
    Object& wheel = Group(stand, "Turning", AtCenter(), Vector2(kWheelSize));
    lottery.prizeWheel = wheel;
    for (int i = 0; i < Count(kPrizes); ++i) {
        auto& sector = AddSector<LotteryRewardMoney>(wheel, i, kPrizes[i].Stars, kPrizes[i].Rarity);
        Picture(sector.rewardPivot, Icon::Star, AtCenter(kPrizeRadius + 50), 70);
        lottery.currentLotteryRewards.emplace_back(sector);
    }
    // Takes index 7, after the star sectors 0 to 6. It pays no stars, so its text is switched off
    // and the emoji marks it instead.
    auto& ball = AddSector<LR_CustomItem_Brenx>(wheel, Count(kPrizes), 0, 8);
    Picture(ball.rewardPivot, Emoji("🏀"), AtCenter(kPrizeRadius + 10), Vector2(110));
    ball.rewardText->Owner().SetActive(false);
    lottery.currentLotteryRewards.emplace_back(ball);
    lottery.customeItem = ball;
    // The second of these is the first prize that a player ever wins.
    lottery.LotteryRewardsRarityOrder = lottery.currentLotteryRewards;
    // Highest rarity number first: 10 stars (30), 15 (24), 20 (20), 25 (14), 30 (10), the ball
    // (8), 50 (6), 100 (2). The second is therefore 15 stars; changing a rarity in the table can
    // change that first prize.
    std::ranges::stable_sort(lottery.LotteryRewardsRarityOrder, std::greater{}, &LotteryReward::rewardRarity);
    // The hub and the pointer belong to the stand, not to the turning group, so they stay put when
    // that group rotates.
    Picture(stand, shapes::Circle(), {}, Vector2(110), kWhite);
    Picture(stand, Glyph::Play, AtTop(-40), 110, kRed).Owner().SetLocalEuler({0, 0, -90});

    Object& spin = Group(panel, "Spin", AtBottom(330), {520, 170});
    spin.AddChild("Respin").Add<RB_RespinLottery>();
    Button& press = PrimaryButton(spin, "spin", "SPIN", AtCenter());
    press.OnClick(lottery, &LotteryManager::PressSpinButton);
    lottery.buttonInfo = Picture(press, Icon::Gift, AtLeft(80), 100);
    lottery.freeSpinSprite = IconSprite(Icon::Gift);
    lottery.rewardSpinSprite = IconSprite(Icon::Video);
    lottery.spinButton = spin;
    // The click handlers run after this function has returned, so they capture this Ref by value.
    const Ref<HUD_Menu_Brenx> menu = title;
    lottery.ExitButton =
        CloseButton(panel, AtTopRight(110, 420)).OnClick(menu, [menu] { menu->DisplayLottery(false); }).Owner();
    lottery.collectRewardParticles = OverInterface(Confetti(Group(panel, "Confetti", AtCenter(120))), 200);

    Object& preview = Group(panel, "WonBall");
    Dim(preview);
    TapAnywhere(preview, "close-preview").OnClick(lottery, &LotteryManager::ClosePreview);
    Heading(preview, "NEW BALL!", AtTop(500), kGold);
    lottery.CIPreviewParent = ModelStand(preview, AtCenter(60), 140);
    Text(preview, "Tap to carry on", AtBottom(400), 50);
    lottery.PreviewItemPanel = preview;

    IconButton(title, "wheel", Glyph::Gift, AtBottomRight(110, 820), kPurple, 150).OnClick(menu, [menu] {
        menu->DisplayLottery(true);
    });
}

}

/*
 * Builds the tower's challenges in three parts: the two managers with their goals, the card that
 * slides out on the title screen, and the panel of the gift box. The screens hold no logic of
 * their own: each lays out widgets and hands references to a component, DailyChallengeDisplayer or
 * UIPanelLootBox, whose methods the buttons call. AddChallenges runs the three parts in that
 * order.
 */
#include "games/basketball/hoop_tower/scene/challenge_screens.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/basketball/hoop_tower/challenges.h"
#include "kit/shapes.h"
#include "kit/widgets/widgets.h"
#include "services/challenges/challenge_manager.h"
#include "services/challenges/daily_challenge.h"
#include "services/rewards/loot_box.h"

namespace recess::hoop_tower {
namespace {

using namespace kit;

constexpr Vector2 kCardSize{560, 250};

template <class Kind>
Challenge& AddChallenge(Object& parent, std::string name, float target) {
    // The challenge gets a child object of its own under its manager. That alone does not enlist
    // it: the caller must also put the returned reference into AvailableChallenges.
    auto& challenge = parent.AddChild(std::move(name)).Add<Kind>();
    challenge.Target = target;
    return challenge;
}

void AddDailyChallenges() {
    // Long goals of the tower, apart from the pool of the day: a challenge in both would count every event twice.
    auto& manager = NewObject("Challenges").Add<ChallengeManager>();
    manager.AvailableChallenges = {
        AddChallenge<Challenge_CompleteXLevels>(manager.Owner(), "Tower_TenLevels", 10),
        AddChallenge<Challenge_ReachLevelX>(manager.Owner(), "Tower_Level25", 25),
    };
    auto& daily = NewObject("DailyChallenges").Add<DailyChallengeManager>();
    Object& pool = daily.Owner();
    daily.AvailableChallenges = {
        AddChallenge<Brenx_Challenge_DunkX>(pool, "Daily_Dunk", 25),
        AddChallenge<Brenx_Challenge_DunkXPerfect>(pool, "Daily_Perfect", 12),
        AddChallenge<Brenx_Challenge_DunkXInARow>(pool, "Daily_Run", 8),
        AddChallenge<Brenx_Challenge_DunkXPerfectInARow>(pool, "Daily_PerfectRun", 4),
        AddChallenge<Brenx_Challenge_CollectXStars>(pool, "Daily_Stars", 15),
        AddChallenge<Brenx_Challenge_DunkXInYSeconds>(pool, "Daily_Quick", 4),
        AddChallenge<Brenx_Challenge_DunkXPerfectInYSeconds>(pool, "Daily_QuickPerfect", 3),
    };
    // Only the kinds derived from TimedDunkChallenge have a time limit. For the others the cast
    // gives null and they are left alone, so a new timed kind in the list gets its 20 without a
    // change here.
    for (const auto& challenge : daily.AvailableChallenges) {
        if (auto* timed = dynamic_cast<TimedDunkChallenge*>(challenge.Get())) timed->MaxDuration = 20;
    }
}

/// Folds out from the left edge of the title screen; its tab stays in view.
Object& AddDailyCard(UIPanel& title) {
    Object& rail = Group(title, "DailyRail", AtTopLeft(kCardSize.x / 2, 900), kCardSize);
    // The two groups are empty markers for the ends of the slide. With a card 560 wide they lie at
    // 300 and -170, so the card travels 470 and a strip of it stays on the screen to be tapped.
    Object& open = Group(rail, "Open", AtLeft(kCardSize.x / 2 + 20));
    Object& closed = Group(rail, "Closed", AtLeft(-kCardSize.x / 2 + 110));
    Image& card = Card(rail, AtLeft(kCardSize.x / 2 + 20), kCardSize, kCream);
    auto& displayer = card.Owner().Add<DailyChallengeDisplayer>();
    displayer.OpenPosition = open;
    displayer.ClosedPosition = closed;

    Button& tab = IconButton(card, "daily", Glyph::Calendar, AtRight(-10), kPurple, 110);
    tab.OnClick(displayer, &DailyChallengeDisplayer::ToggleState);
    InkText(card, "DAILY CHALLENGE", AtTopLeft(30, 40), 36, kPurple);
    displayer.ChallengeDescription = Resize(InkText(card, "", AtTopLeft(30, 100), 38), {420, 56});

    // This group, the claim button and the "Claimed" group are laid over the same strip at the
    // bottom of the card. Each stands for one state and goes to the displayer under its own
    // reference, so a new widget for a state belongs inside that state's object.
    Object& progress = Group(card, "InProgress", AtBottomLeft(250, 40), {440, 60});
    Image& track = Picture(progress, shapes::Pill(), AtLeft(150), {300, 44}, kSilver.WithAlpha(0.6f));
    Image& fill = Stretch(Picture(track, shapes::Pill(), {}, {}, kGold), Vector2(5));
    fill.Fill = FillMode::FromLeft;
    displayer.ChallengeProgressFill = fill;
    displayer.ChallengeProgressText = Resize(InkText(progress, "0/1", AtRight(60), 36), {120, 50});
    displayer.IN_PROGRESS_GO = progress;

    Button& claim =
        PillButton(card, "claim", IconSprite(Icon::Gift), "CLAIM", AtBottomLeft(180, 30), kGreen, {300, 90});
    claim.OnClick(displayer, &DailyChallengeDisplayer::TryClaimGift);
    displayer.COMPLETED_GO = claim.Owner();

    Object& wait = Group(card, "Claimed", AtBottomLeft(250, 40), {440, 60});
    Picture(wait, Glyph::Clock, AtLeft(0), 44, kSlate);
    InkText(wait, "Next in", AtLeft(60), 34, kSlate);
    displayer.TimeUntilNextChallengeDisplayer = InkText(wait, "", AtLeft(200), 34, kPurple);
    displayer.CLAIMED_GO = wait;
    return rail;
}

void AddLootBox(UIController& ui) {
    auto& panel = Panel<UIPanelLootBox>(ui, UIPanelName::LOOT_BOX);
    Dim(panel);
    panel.AvailableCashRewards = {10, 15, 20, 30, 50};
    // One tap target serves the whole panel, both to open the box and to carry on afterwards, so
    // Action has to tell the two steps apart.
    TapAnywhere(panel, "open-box").OnClick(panel, &UIPanelLootBox::Action);
    Heading(panel, "YOUR GIFT!", AtTop(360), kPurple);
    Object& box = Group(panel, "Box", AtCenter(60));
    Sway(Picture(box, Icon::Chest, {}, 420), 4);
    Text(box, "Tap to open!", AtCenter(-300), 56);
    panel.LootBoxGO = box;
    panel.TapAmplitude = {0, 0, 8};

    Object& reward = Group(panel, "Reward", AtCenter(60));
    Rays(reward, {}, 900);
    Picture(reward, Icon::OpenChest, AtCenter(40), 380);
    Object& amount = Group(reward, "Amount", AtCenter(-260));
    Picture(amount, Icon::Star, AtLeft(-130), 120);
    panel.CashAmountDisplayer = Text(amount, "+0", AtCenter(0, 60), 110, kYellow);
    panel.RewardPanel = reward;
    // The box and the reward share the same spot, so the reward starts hidden and the panel opens
    // on the closed box.
    reward.SetActive(false);
    // Despite the field's name this is a plain label with no click of its own; the tap that it
    // asks for lands on the button that covers the panel.
    panel.CloseButtonGO = Text(panel, "Tap to carry on", AtBottom(300), 50).Owner();
}

}

Object& AddChallenges(UIController& ui, UIPanel& title) {
    AddDailyChallenges();
    Object& card = AddDailyCard(title);
    AddLootBox(ui);
    return card;
}

}

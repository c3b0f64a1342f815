/*
 * Builds what guides a player up the levels: the throw tutorial, the panels that present the shop,
 * wheel and daily challenge, the notice about bonus levels and the request for a rating.
 * AddGuidance creates the tutorial manager first and the builders fill its lists. Each unlock ties
 * two things to one level, a tutorial and an element hidden until then. The bonus notice goes
 * through ManageDiplayWithLevel instead, and the rating through RateGameManager, which RatePrompt
 * calls on the first frame.
 */
#include "games/basketball/hoop_tower/scene/guidance_screens.h"

#include "engine/math/format.h"
#include "engine/platform/settings.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "framework/flow/level_manager.h"
#include "games/basketball/hoop_tower/guidance/level_gates.h"
#include "games/basketball/hoop_tower/guidance/rate_game_manager.h"
#include "games/basketball/hoop_tower/guidance/tutorials.h"
#include "games/basketball/hoop_tower/panels.h"
#include "kit/shapes.h"
#include "kit/widgets/widgets.h"

namespace recess::hoop_tower {
namespace {

using namespace kit;

constexpr int kShopLevel = 2;
constexpr int kWheelLevel = 3;
constexpr int kDailyLevel = 4;
constexpr int kBonusLevel = 5;
/// From this level on the title asks, once a run, for a rating.
constexpr int kRateLevel = 6;

/// Asks for a rating on the title screen, once a run, until the player answers.
class RatePrompt final : public Component {
public:
    static inline RunScoped<bool> Asked;

private:
    // Waits for the first frame, when the panels have been built and it can be seen which one is
    // showing.
    void OnFirstFrame() override {
        const auto levels = LevelManager::Instance;
        // The manager is tested before its level is read. An index of 5 returns here, and 6 goes
        // on.
        if (*Asked || RateGameManager::IsAnswered() || !levels || levels->CurrentLevelIndex < kRateLevel) return;
        const UIController& ui = *UIController::Instance;
        const int title = ui.GetPanelIndex(UIPanelName::TITLE_SCREEN);
        if (title < 0 || !ui.UIPanels[title]->IsShown()) return;
        // Set only after all the checks have passed, so a scene that starts without the title on
        // view does not use up the one request of the run.
        Asked = true;
        RateGameManager::Instance->DisplayRate(true);
    }
};

Tutorial_Brenx& AddThrowTutorial(UIPanel& title) {
    Object& screen = Group(title, "ThrowTutorial");
    Dim(screen);
    Object& card = Popup(screen, "HOW TO PLAY", {820, 980}, kBlue);
    Object& stage = Group(card, "Stage", AtCenter(60), {400, 500});
    Object& ball = Picture(stage, Emoji("🏀"), AtBottom(120), Vector2(130)).Owner();
    Object& finger = Picture(stage, Emoji("👆"), AtBottom(20, 40), Vector2(140)).Owner();
    auto& animation = stage.Add<TutoAnimation>();
    animation.ballTutoImage = ball;
    animation.fingerTutoImage = finger;
    animation.fingerAnimationDistance = 120;
    Paragraph(card, "Hold the ball and flick it up through the hoop.", AtBottom(260), {700, 120}, 44);
    Button& done = PrimaryButton(card, "close", "GOT IT!", AtBottom(110));

    // The tutorial sits inside the very screen that it shows, which is switched off below. It
    // therefore relies on being reached from outside, through the manager's list, which is why it
    // is returned.
    auto& tutorial = screen.AddChild("Tutorial_Throw").Add<Tutorial_Brenx>();
    tutorial.TutorialGO = screen;
    tutorial.ToDismiss = done;
    tutorial.PlayAtlevelX = 1;
    tutorial.PlayOnce = true;
    screen.SetActive(false);
    return tutorial;
}

/// What a level opens on the title screen: an element hidden until then, and a tutorial panel that presents it.
struct Unlock {
    UIPanelName Panel;
    int Level;
    const char* Heading;
    Icon Picture;
    const char* Text;
    Color Ribbon;
};

constexpr Unlock kShopUnlock{UIPanelName::TUTO_UNLOCKED_SHOP,
                             kShopLevel,
                             "BALL SHOP",
                             Icon::Coin,
                             "Spend your stars on new balls!\nTap the cart to open the shop.",
                             kOrange};
constexpr Unlock kWheelUnlock{UIPanelName::TUTO_UNLOCKED_LOTTERY,
                              kWheelLevel,
                              "LUCKY WHEEL",
                              Icon::Gift,
                              "Spin the wheel for stars and balls!\nTap the gift to try it.",
                              kPurple};
constexpr Unlock kDailyUnlock{UIPanelName::TUTO_UNLOCKED_CHALLENGES,
                              kDailyLevel,
                              "DAILY CHALLENGE",
                              Icon::Trophy,
                              "Beat the challenge of the day for a gift!\nIt waits on the left.",
                              kTeal};

template <class Step>
Step& AddUnlockTutorial(UIController& ui, TutorialManager_Brenx& tutorials, Object& element, const Unlock& unlock) {
    auto& panel = Panel(ui, unlock.Panel);
    Dim(panel);
    Object& card = Popup(panel, unlock.Heading, {820, 800}, unlock.Ribbon);
    Rays(card, AtTop(300), 520, kYellow.WithAlpha(0.5f));
    Pulse(Picture(card, unlock.Picture, AtTop(300), 240));
    Paragraph(card, unlock.Text, AtBottom(270), {720, 150}, 44);
    Button& done = PrimaryButton(card, "close", "GOT IT!", AtBottom(110));

    auto& step = panel.Owner().AddChild("Tutorial_" + ToText(unlock.Panel)).template Add<Step>();
    step.TutorialGO = panel.Owner();
    step.ToDismiss = done;
    step.PlayAtlevelX = unlock.Level;
    step.PlayOnce = true;
    tutorials.Tutorials.emplace_back(step);

    // The hider is a child of the object that it hides, so it goes inactive along with it. The
    // manager's HiddenByLevel list keeps a way to reach it.
    auto& hidden = element.AddChild("HiddenUntilLevel").Add<Tutorial_HideByLevel>();
    hidden.TargetToHide = element;
    hidden.PlayAtlevelX = unlock.Level;
    tutorials.HiddenByLevel.emplace_back(hidden);
    return step;
}

/// The bonus level that a video buys on the success panel, announced once on the `POPUP` panel.
void AddBonusAnnouncement(UIController& ui, Object& bonusOffer) {
    auto& popup = Panel<HUDPopUp_Brenx>(ui, UIPanelName::POPUP);
    Dim(popup);
    // Not on the panel, which makes what it holds only when it first shows.
    auto& gates = NewObject("LevelGates").Add<ManageDiplayWithLevel>();
    Object& screen = Group(popup, "Announcement");
    Object& card = Popup(screen, "BONUS LEVELS", {820, 760}, kGold);
    Rays(card, AtTop(300), 520, kYellow.WithAlpha(0.5f));
    Pulse(Picture(card, Icon::Star, AtTop(300), 260));
    Paragraph(card, "Win a level, then watch a video\nfor a level full of stars!", AtBottom(270), {700, 150}, 44);
    // Closes through the gates, which know the announcement as part of their entry, and not
    // through the panel.
    PrimaryButton(card, "close", "GREAT!", AtBottom(110)).OnClick(gates, &ManageDiplayWithLevel::Close);
    // One entry joins the offer on the success panel, its level and the screen that announces it.
    // A further gated element would be another entry here.
    gates.listElement = {{bonusOffer, kBonusLevel, screen, false}};
}

void AddRatePanel(UIController& ui) {
    auto& panel = Panel(ui, UIPanelName::RATE_PANEL);
    Dim(panel);
    // The manager has an object of its own, outside the panel, because RatePrompt has to reach it
    // while the panel is still closed.
    auto& rate = NewObject("Rating").Add<RateGameManager>();
    rate.Url = Settings::Text("links.rating");
    Object& card = Popup(panel, "ENJOYING IT?", {860, 760}, kPink);
    Paragraph(card, "Tell us how you like the tower!", AtTop(260), {700, 120}, 46);
    Object& row = Row(card, AtCenter(-10), 16);
    for (int i = 0; i < 5; ++i) {
        Button& star = IconButton(row, "star-" + ToText(i + 1), Glyph::Check, {}, kSilver, 130);
        // The check mark is only a placeholder for the button's constructor; the star takes its
        // place here.
        IconOf(star).Picture = IconSprite(Icon::Star);
        IconOf(star).Tint = kWhite.Darker(0.45f);
        // The index is captured by value, so each button keeps its own. Names count from 1 and
        // indices from 0: "star-3" calls PressStar(2).
        star.OnClick(rate, [rate = Ref(rate), i] { rate->PressStar(i); });
        // Filled in the order of the indices, so that listStars[i] is the icon of the button that
        // reports i.
        rate.listStars.emplace_back(IconOf(star));
    }
    SecondaryButton(card, "later", "LATER", AtBottom(190)).OnClick(rate, &RateGameManager::RemindMeLater);
    TextButton(card, "decline", "NO THANKS", AtBottom(70)).OnClick(rate, &RateGameManager::NoThanks);
}

}

void AddGuidance(UIController& ui, UIPanel& title, const TitleExtras& extras) {
    auto& tutorials = NewObject("Tutorials").Add<TutorialManager_Brenx>();
    // This assigns the whole list, so it must come before the calls below, which append to it.
    tutorials.Tutorials = {AddThrowTutorial(title)};
    AddUnlockTutorial<Tutorial_Brenx>(ui, tutorials, extras.Shop, kShopUnlock);
    AddUnlockTutorial<Tutorial_Brenx>(ui, tutorials, extras.Wheel, kWheelUnlock);
    // The daily challenge needs its own kind of step; the other two unlocks use the plain one.
    AddUnlockTutorial<Tutorial_Brenx_ShowAndResetChallenges>(ui, tutorials, extras.Daily, kDailyUnlock);
    AddBonusAnnouncement(ui, extras.BonusOffer);

    AddRatePanel(ui);
    NewObject("RatePrompt").Add<RatePrompt>();
}

}

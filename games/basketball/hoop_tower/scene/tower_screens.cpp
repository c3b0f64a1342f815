/*
 * Builds the panels of the game and the touch surface that throws the ball. The functions for the
 * panels follow one pattern: create a panel under its UIPanelName, hand its behaviour the labels,
 * images and objects that it will update in play, and bind the buttons to its methods. Texts such
 * as "LEVEL 1" or "0" merely stand in until the behaviour writes its own. AddScreens runs these
 * functions and then finds four of the panels again by name, so it can return them only once they
 * exist.
 */
#include "games/basketball/hoop_tower/scene/tower_screens.h"

#include "engine/math/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/basketball/hoop_tower/menu_widgets.h"
#include "games/basketball/hoop_tower/panels.h"
#include "games/basketball/hoop_tower/result_panels.h"
#include "games/basketball/hoop_tower/rewarded_buttons.h"
#include "games/basketball/hoop_tower/throw_input.h"
#include "kit/effects/effects.h"
#include "kit/shapes.h"
#include "kit/widgets/widgets.h"
#include "services/cash/upgrade_manager.h"

namespace recess::hoop_tower {
namespace {

using namespace kit;

/// A full flick, in pixels.
constexpr Vector2 kFullFlick{0, 700};
constexpr float kAimCorrection = 0.55f;
/// Bonus levels are offered from this level on, so one paid for from the title waits for it too.
constexpr int kFirstBonusLevel = 2;
// Its width also places both title offers: 420 / 2 + 40 puts their centres at 250, so a wider
// button keeps its left margin of 40.
constexpr Vector2 kSideOffer{420, 130};

/// Stars for a video, shown while one is ready.
void AddFreeStars(ObjectArg parent, Spot spot, Vector2 size) {
    Button& press = VideoButton(parent, "free-stars", "", spot);
    Resize(press, size);
    press.Owner().Add<HUD_RewardedButtonMenu_Brenx>();
    auto& reward = press.Owner().Add<RB_BonusFreeStars_Brenx>();
    // The caption is written once, here, from the reward's own amount passed through Credited. A
    // later change of nbStarToAdd does not reach the text by itself.
    CaptionOf(press).Text = "+" + ToText(UpgradeManager::Credited(reward.nbStarToAdd)) + " STARS";
    reward.ShowVideoOnClick(press, "Menu_FreeStars");
}

/// A bonus level for a video, from the level at which bonus levels begin; a padlock says when before that.
void AddBonusStart(ObjectArg parent, Spot spot, Vector2 size) {
    // The lock sits on the holder, outside both the open and the locked face, so it is not
    // switched off along with either of them.
    Object& holder = Group(parent, "BonusStart", spot, size);
    auto& lock = holder.Add<ButtonLock>();
    lock.UnlockedAtLevel = kFirstBonusLevel;

    Object& open = Group(holder, "Open", AtCenter(), size);
    Button& press = VideoButton(open, "bonus-start", "BONUS LEVEL", AtCenter());
    Resize(press, size);
    press.Owner().Add<HUD_RewardedButtonMenu_Brenx>();
    press.Owner().Add<BonusLevelStart_Brenx>().ShowVideoOnClick(press, "Menu_BonusLevel");
    lock.HIDE_WHEN_LOCKED = open;

    Image& locked = Plate(holder, AtCenter(), size, kVeil);
    Picture(locked, Glyph::Lock, AtLeft(40), 70, kWhite);
    Text(locked, "BONUS AT LEVEL " + ToText(kFirstBonusLevel), AtCenter(0, 35), 34, kWhite);
    lock.LOCK_GO = locked.Owner();
}

/// A bar that the level's progress fills from the left.
Image& FillBar(ObjectArg parent, Spot spot, Vector2 size, Color color) {
    constexpr float kRim = 7;
    Image& track = Picture(parent, shapes::Pill(), spot, size, kVeil);
    // The groove lies 7 inside the track, and its corners shrink by the same 7 to stay concentric.
    // For a bar 52 high the groove is 38 high and the radius is 26 - 7 = 19, exactly half of that,
    // so its ends are full half circles.
    Object& groove = Stretch(Group(track, "Groove"), Vector2(kRim));
    groove.Add<Mask>().CornerRadius = size.y / 2 - kRim;
    // The fill has no rounded sprite of its own: the mask on the groove cuts its ends to shape.
    Image& fill = Stretch(Picture(groove, Sprite{}, {}, {}, color));
    Stretch(Picture(fill, Sprite{}, AtTop(0), {0, size.y / 4}, kWhite.WithAlpha(0.28f)));
    fill.Fill = FillMode::FromLeft;
    fill.FillAmount = 0;
    return fill;
}

Label& LevelDisc(ObjectArg parent, Spot spot, Color color) {
    Image& disc = Picture(parent, shapes::Circle(), spot, Vector2(110), color);
    return Text(disc, "1", {}, 56);
}

void AddTitle(UIController& ui, std::string name, std::string howToPlay) {
    auto& panel = Panel<HUD_Menu_Brenx>(ui, UIPanelName::TITLE_SCREEN);
    const TitleParts title = TitleScreen(panel, std::move(name), std::move(howToPlay));
    auto& play = title.Play.Owner().Add<HUD_Menu_PlayButton>();
    title.Play.OnClick(play, &HUD_Menu_PlayButton::Action);
    Place(title.Play, AtBottom(420));
    panel.levelText = Text(panel, "LEVEL 1", AtTop(690), 84, kWhite);
    Label& best = Counter(panel, Icon::Trophy, "0", AtTop(100), 260);
    panel.highScoreText = best;
    AddFreeStars(panel, AtBottomLeft(kSideOffer.x / 2 + 40, 790), kSideOffer);
    AddBonusStart(panel, AtBottomLeft(kSideOffer.x / 2 + 40, 640), kSideOffer);
}

void AddGameplay(UIController& ui) {
    auto& panel = Panel<HUD_GamePlay_Brenx>(ui, UIPanelName::GAMEPLAY);
    Object& progress = Group(panel, "Progress", AtTop(270), {640, 110});
    panel.progressSlider = progress;
    panel.progressLevel = FillBar(progress, AtCenter(), {440, 52}, kGold);
    panel.currentLevelText = LevelDisc(progress, AtLeft(-10), kGold);
    panel.nextLevelText = LevelDisc(progress, AtRight(-10), kSlate);
    panel.ScoreText = Text(panel, "0", AtTop(420), 150, kWhite);
    Label& newBest = Text(panel, "NEW BEST!", AtTop(530), 58, kYellow);
    Pulse(newBest, 0.08f);
    // Hidden until a record is beaten. The panel gets the object and not the label, because what
    // it has to change is whether the text shows, not what it says.
    newBest.Owner().SetActive(false);
    panel.newBest = newBest.Owner();

    // Leaves the level for the title; what earlier levels carried stays.
    Button& home = IconButton(panel, "home", Glyph::Home, AtTopLeft(110, 110), kBlue, 120);
    auto& toTitle = home.Owner().Add<Button_MenuNextRetry>();
    toTitle.SkipMenuOnRetry = false;
    home.OnClick(toTitle, &Button_MenuNextRetry::Action);
}

void AddRevive(UIController& ui) {
    auto& panel = Panel<HUDRetry_Brenx>(ui, UIPanelName::ASK_REVIVE);
    Dim(panel);
    Object& card = Popup(panel, "CONTINUE?", {820, 820}, kCoral);
    // The ring and the clock share the spot AtTop(300), which puts the clock, 130 wide, inside the
    // ring of 300. Move them together.
    panel.fillImage = ProgressRing(card, AtTop(300), 300, kGold);
    Picture(card, Glyph::Clock, AtTop(300), 130, kSlate);
    Button& revive = VideoButton(card, "revive", "REVIVE", AtBottom(290));
    revive.Owner().Add<ManageRewarded>();
    // Unlike the other video offers, the click goes to the panel and not through ShowVideoOnClick,
    // so Continue decides what a press does.
    revive.OnClick(panel, &HUDRetry_Brenx::Continue);
    Pulse(revive, 0.04f);
    TextButton(card, "decline", "NO THANKS", AtBottom(110)).OnClick(panel, &HUDRetry_Brenx::SkipButton);
}

void AddGameOver(UIController& ui) {
    auto& panel = Panel<HUDGameOver_Brenx>(ui, UIPanelName::GAME_OVER);
    Dim(panel);
    const ResultParts parts = GameOverScreen(panel, "GAME OVER");
    // The handler outlives this function, so it holds its own Ref to the panel. The argument tells
    // the two exits apart: true for this button, false for the home button below.
    parts.Proceed.OnClick(panel, [panel = Ref(panel)] { panel->GameOverMenu(true); });
    panel.scoreText = Resize(InkText(parts.Card, "0!", AtBottom(350), 96, kRed), {400, 110});
    // The line of detail that comes with the result card is switched off, as this panel has texts
    // of its own for the score, the record and the percentage.
    parts.Detail.Owner().SetActive(false);
    panel.bestScoreText = Resize(Text(panel, "HIGHSCORE\n0", AtBottom(430), 52), {600, 140});
    panel.pourcentText = Resize(Text(panel, "", AtBottom(250), 40), {800, 110});
    panel.gameOverParticles = OverInterface(Puff(Group(panel, "Puff", AtCenter(200))), 300);

    // The same restart as the retry, by way of the title, where the shop and the wheel are.
    IconButton(panel, "home", Glyph::Home, AtTopLeft(120, 120), kBlue, 130).OnClick(panel, [panel = Ref(panel)] {
        panel->GameOverMenu(false);
    });
    AddFreeStars(panel, AtBottom(90), {520, 130});
}

/// The ball that a level has won, which a tap anywhere leaves and the button also puts on.
void AddUnlockedBall(UIController& ui, HUD_Success_Brenx& success) {
    // This panel has no behaviour of its own. The one on the backdrop does the leaving, and the
    // success panel keeps a link to it, which is why that panel must exist first.
    auto& panel = Panel(ui, UIPanelName::POPUP_UNLOCK);
    Image& backdrop = Dim(panel);
    auto& leave = backdrop.Owner().Add<HUD_POPUPGetSkin>();
    Object& card = Popup(panel, "NEW BALL!", {820, 820}, kGold);
    Rays(card, AtCenter(60), 700, kYellow.WithAlpha(0.5f));
    // The ball is a copy of its shop cell's stand, which brings its own scale.
    leave.posItem = Group(card, "Ball", AtCenter(80));
    InkText(card, "You won it by reaching this level!", AtBottom(260), 40, kSlate);
    PrimaryButton(card, "equip", "USE IT", AtBottom(110)).OnClick(success, &HUD_Success_Brenx::EquipInShop);
    success.newSKinPOPUP = leave;
}

void AddSuccess(UIController& ui) {
    auto& panel = Panel<HUD_Success_Brenx>(ui, UIPanelName::LEVEL_SUCCESS);
    Dim(panel);
    const ResultParts parts = SuccessScreen(panel, "LEVEL 1\nCOMPLETE");
    parts.Proceed.OnClick(panel, [panel = Ref(panel)] { panel->LevelUp(true); });
    Place(parts.Proceed, AtBottom(110));
    panel.levelCompleteText = parts.Heading;
    panel.currentText = Resize(InkText(parts.Card, "0", AtBottom(400), 88, kPurple), {400, 100});
    panel.bestText = Counter(panel, Icon::Trophy, "0", AtTop(200), 280);
    panel.currentText->Owner().SetActive(false);
    parts.Detail.Owner().SetActive(false);

    Button& stars = VideoButton(parts.Card, "collect", "+40 STARS", AtBottom(270));
    Resize(stars, {600, 140});
    auto& reward = stars.Owner().Add<ManageRewardedSuccess>();
    stars.OnClick(reward, &ManageRewardedSuccess::ButtonReward);

    AddUnlockedBall(ui, panel);

    // BuildCourse looks this button up by its name to hand it to the guidance, so a new name has
    // to be changed there too.
    Button& bonus = VideoButton(panel, "bonus-level", "BONUS LEVEL", AtBottom(200));
    Resize(bonus, {560, 140});
    // The panel's own operation grants it, so a video closed early leaves the player on this screen.
    bonus.Owner().Add<RB_BonusLevel_SuccessPanel>().ShowVideoOnClick(bonus, "Success_BonusLevel");
}

}

/// The offer, then the throws left, then the stars won. While it is played it shows only texts, which take no touch.
void AddBonus(UIController& ui) {
    auto& panel = Panel<UIPanel_Popup_BonusLevel_Brenx>(ui, UIPanelName::BONUS_LEVEL);

    // The three phases are groups of one panel, and the behaviour gets each group whole, so that
    // it can switch from one to the next. Here only End is switched off.
    Object& entry = Group(panel, "Offer");
    Dim(entry);
    Object& card = Popup(entry, "BONUS LEVEL!", {820, 760}, kGold);
    panel.BANNER_GO = card;
    Picture(card, Icon::Star, AtTop(260), 200);
    Paragraph(card, "Throw through the flying stars:\nevery one is yours!", AtTop(440), {700, 120}, 42);
    Button& play = VideoButton(card, "play-bonus", "PLAY", AtBottom(140));
    auto& accept = play.Owner().Add<RB_BonusLevel_Popup>();
    accept.popupPanel = panel;
    accept.ShowVideoOnClick(play, "BonusLevel_Play");
    // Hangs from the entry and not from the card, so it can be hidden apart from the banner and
    // still goes when the offer goes.
    Button& skip = TextButton(entry, "decline", "NO THANKS", AtBottom(260));
    skip.OnClick(panel, &UIPanel_Popup_BonusLevel_Brenx::NoThanks);
    panel.NoThanksButton = skip.Owner();
    panel.entryMenbers = entry;

    // No Dim here, unlike the other two phases: a backdrop over the whole screen would take the
    // touches that have to reach the throw surface behind.
    Object& playing = Group(panel, "Playing");
    Label& title = Text(playing, "BONUS LEVEL", AtTop(260), 90, kGold);
    Pulse(title, 0.04f);
    // The same 5 as ballBonusLevel in AddBonusLevel. Keep them equal, or the text starts from a
    // number that the level does not give.
    panel.countBall = Text(playing, "5", AtTop(400), 130);
    Text(playing, "BALLS LEFT", AtTop(500), 48);
    panel.gamePlayMenbers = playing;

    Object& end = Group(panel, "End");
    Dim(end);
    Object& result = Popup(end, "BONUS DONE!", {820, 760}, kGold);
    Picture(result, Icon::Star, AtTop(260), 200);
    panel.countStars = Resize(InkText(result, "0", AtTop(420), 100, kOrange), {400, 110});
    InkText(result, "stars caught", AtTop(500), 44, kSlate);
    PrimaryButton(result, "next", "CONTINUE", AtBottom(140)).OnClick(panel, &UIPanel_Popup_BonusLevel_Brenx::Continue);
    end.SetActive(false);
    panel.endMenbers = end;
}

// The amplitude caps what counts as a full throw at 700 pixels upwards. It is tied to the ball's
// mass, gravity and rim heights in the stage: changing one shifts which floors a flick can reach.
ControlManager_Brenx_Follow& AddThrowSurface(UIController& ui) {
    auto& input = TouchSurface(ui, "Control").Add<ControlManager_Brenx_Follow>();
    input.MaxPixelAmplitude = kFullFlick;
    input.AngleCorrection = kAimCorrection;
    return input;
}

Screens AddScreens(UIController& ui, std::string name, std::string howToPlay) {
    AddTitle(ui, std::move(name), std::move(howToPlay));
    AddGameplay(ui);
    AddRevive(ui);
    AddGameOver(ui);
    AddSuccess(ui);
    AddBonus(ui);
    const auto panel = [&ui](UIPanelName name) -> UIPanel& { return *ui.UIPanels[ui.GetPanelIndex(name)]; };
    // The order must follow the fields of Screens. The four are of the same type, so the compiler
    // would not notice two that were swapped.
    return {panel(UIPanelName::TITLE_SCREEN), panel(UIPanelName::GAMEPLAY), panel(UIPanelName::GAME_OVER),
            panel(UIPanelName::LEVEL_SUCCESS)};
}

}

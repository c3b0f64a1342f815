/*
 * Builds the taxi game's interface and hands its parts to the managers that drive them.
 * AddTaxiScreens is the way in: it fills the title, gameplay, success and game over panels, then
 * the text lists and the money labels, and finally adds the wallet, the camera blur and the
 * particles. Many texts and pictures start out blank or at zero, as places for the game to write
 * to, and the buttons call back into Dalvo_GameManager.
 */
#include "engine/render/camera.h"
#include "engine/text/text_3d.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/ui/clear_of_interface.h"
#include "framework/ui/ui_controller.h"
#include "games/driving/taxi/scene/taxi_scene.h"
#include "games/driving/taxi/scene/taxi_stage.h"
#include "games/shared/diamond_counter.h"
#include "kit/effects/effects.h"
#include "kit/icons.h"
#include "kit/shapes.h"
#include "kit/widgets/widgets.h"

namespace recess::driving {
namespace {

using namespace kit;

constexpr Vector2 kReviewSize{940, 190};
constexpr float kStarSize = 62;

void AddTitle(UIController& ui, Dalvo_GameManager& game) {
    UIPanel& panel = Panel(ui, UIPanelName::TITLE_SCREEN);
    // Low on the screen, behind the cab: the lanes ahead, where the first switch goes, stay in sight.
    Logo(panel, "TAXI\nLANES", AtBottom(500, -60));
    Hint(panel, kTaxiHowToPlay, AtBottom(170));

    // Beside the road on the right, clear of the cab and the name.
    Object& tutorial = Group(panel, "FingerTutorial", AtBottom(560, 400));
    // Starts fully transparent. It is added before the hand, so the hand is drawn over it.
    game.fingerCicle = Picture(tutorial, shapes::Circle(), AtCenter(60, -40), Vector2(160), kWhite.WithAlpha(0));
    game.fingerTuto = Picture(tutorial, Icon::Hand, AtCenter(), 190).Owner();
    game.tutoAnimationDuration = 0.45f;
}

void AddReviewPopup(UIPanel& panel, Dalvo_GameManager& game) {
    Object& popup = Group(panel, "ReviewPopup", AtTop(-180), kReviewSize);
    Image& card = Stretch(Card(popup, {}, kReviewSize));
    // The taxi is driven by a held finger, and a card that took touches would swallow a hold that
    // lands on it in the middle of a ride.
    card.TakesTouches = false;
    Image& frame = Picture(card, shapes::Circle(), AtLeft(100), Vector2(150), kSky);
    // Avatar, name and review text are created empty, since the card is one reusable frame and not
    // made anew for each passenger.
    game.avatar = Picture(frame, Sprite{}, {}, Vector2(110));
    game.usernameText = Resize(InkText(card, "", AtTopLeft(200, 44), 44, kInk), {420, 56});
    game.reviewText = Resize(InkText(card, "", AtBottomLeft(200, 56), 40, kSlate), {700, 90});
    Object& stars = Row(card, AtTopRight(190, 44), 6);
    // These five are kept in game.stars for the game to work with, unlike the row on the success
    // card.
    for (int i = 0; i < 5; ++i) game.stars.emplace_back(Picture(stars, Icon::Star, {}, kStarSize));
    game.reviewPopup = popup;
    game.displayReviewAnimDuration = 0.45f;
}

void AddGameplay(UIController& ui, const TaxiRules& rules) {
    auto& game = rules.Game;
    UIPanel& panel = Panel(ui, UIPanelName::GAMEPLAY);
    const LevelBarParts bar = LevelBar(panel, AtTop(300));
    game.progressionSlider = bar.Bar;
    rules.Levels.currentLevelText = bar.From;
    rules.Levels.nextLevelText = bar.To;
    // Relies on how the level bar is built: the label's direct parent must carry the Image. A
    // layer put between the two would break this lookup.
    game.nextLevelImage = bar.To.Owner().Parent()->Get<Image>();
    game.sliderColor = kGold;
    game.UiCheckpoints.emplace_back(Picture(bar.Bar, Icon::Star, AtCenter(), 70));
    game.checkpointReachedColor = kGold;
    // Shows a plain zero fare until the first score is written.
    game.scoreText = Text(panel, "$0", AtTop(410), 100, kYellow);
    game.cityText = Text(panel, "", AtTop(500), 44);
    AddReviewPopup(panel, game);
}

void AddSuccess(UIController& ui, Dalvo_GameManager& game) {
    UIPanel& panel = Panel(ui, UIPanelName::LEVEL_SUCCESS);
    Object& card = Popup(panel, "RIDE COMPLETE", {860, 860}, kPurple);
    ConfettiOnShow(panel);
    Image& frame = Picture(card, shapes::Circle(), AtTop(250), Vector2(230), kSky);
    game.successAvatar = Picture(frame, Sprite{}, {}, Vector2(170));
    game.successUsernameText = InkText(card, "", AtTop(410), 58);
    Object& stars = Row(card, AtTop(500), 10);
    // Not stored anywhere, so this row stays at five stars whatever the ride was like.
    for (int i = 0; i < 5; ++i) Picture(stars, Icon::Star, {}, 80);
    Button& cash = PillButton(card, "collect", IconSprite(Icon::Cash), "Earn $0", AtBottom(150), kGreen, {640, 170});
    cash.OnClick(game, &Dalvo_GameManager::CashOut);
    Pulse(cash, 0.03f);
    // The sum is shown on the button itself, so writing finaleScoreText changes the "Earn $0"
    // caption.
    game.finaleScoreText = CaptionOf(cash);
    game.cashOutButton = cash.Owner();
    game.finalTransferDuration = 1.2f;
    // Lifted above the interface, as the popup card would otherwise cover it.
    game.levelupParticles = OverInterface(Confetti(Group(panel, "LevelUp", AtTop(300))), 200);
}

void AddGameOver(UIController& ui, Dalvo_GameManager& game) {
    UIPanel& panel = Panel(ui, UIPanelName::GAME_OVER);
    const ResultParts screen = GameOverScreen(panel, "CRASH!");
    // Not on the title, where any press is the first hold and would switch a lane in place of opening the menu.
    SettingsMenu(panel);
    screen.Detail.Text = "Your passenger got out on foot.";
    screen.Proceed.OnClick(game, &Dalvo_GameManager::Retry);
}

// Fills the pools of lines, names and faces. Names and avatars come in separate male and female
// lists, so that a name can be paired with a fitting face.
void AddReviews(Dalvo_GameManager& game) {
    game.introTexts = {"Airport, please. And step on it!", "To the station, I'm late again!",
                       "Downtown. Take the fast lanes!", "Follow that bus... just kidding. Go!",
                       "The harbour, and mind the lorries."};
    game.successReviews = {"Best ride of my life!", "Five stars, no question.", "Now that's driving!",
                           "I'd ride with you any day.", "Right on time. Thanks!"};
    game.gameOverReviews = {"I want my money back!", "Worst. Ride. Ever.", "My lawyer will call you.",
                            "I'll walk next time.", "Did you even pass the test?"};
    game.maleUsernames = {"Tomas B.", "Idris K.", "Marco V.", "Ben O.", "Yusuf A."};
    game.femaleUsernames = {"Lena S.", "Amara N.", "Rosa P.", "Mei L.", "Ingrid H."};
    // Four avatars stand against five names, so an index drawn for the names can run past the end
    // here; each list needs an index drawn from its own size.
    game.maleAvatars = {Emoji("👨"), Emoji("👴"), Emoji("🧔"), Emoji("👦")};
    game.femaleAvatars = {Emoji("👩"), Emoji("👵"), Emoji("👧"), Emoji("👱")};
    game.cityTexts = {"PORT AMBER", "MAPLE BAY", "NORTHGATE", "SILVERTON", "CEDAR FALLS"};
}

void AddFeedback(UIController& ui, Dalvo_FeedbackManager& feedback) {
    // This label is a template, to be copied for use, while the coin label below is a single
    // object in the scene.
    auto& label = NewTemplate("MoneyLabel").Add<Text3D>("", 30.f, kWhite);
    // Keeps the sum readable when a car or a piece of scenery stands between it and the camera.
    label.AlwaysOnTop = true;
    label.Effects.OutlineWidth = 0.12f;
    // It rises from the cab towards the fare and the city's name, and would cover them.
    label.Owner().Add<ClearOfTheInterface>();
    feedback.feedbackScoreText = label;
    auto& coinLabel = NewObject("CoinLabel").Add<Text3D>("", 30.f, kYellow);
    // At scale zero the label exists but cannot be seen until something scales it up.
    coinLabel.Owner().SetLocalScale(0);
    feedback.feedbackCoinText = coinLabel;
    feedback.coinPickupParticles = Sparkle(NewObject("CoinBurst"));
    feedback.flashImage = ui.FlashImage;
}

}

void AddTaxiScreens(const TaxiRules& rules, Camera& camera) {
    UIController& ui = Interface();
    AddTitle(ui, rules.Game);
    AddGameplay(ui, rules);
    AddSuccess(ui, rules.Game);
    AddGameOver(ui, rules.Game);
    AddReviews(rules.Game);
    AddFeedback(ui, rules.Feedback);
    // Hung on the safe area and not on one of the panels, so the wallet does not vanish when a
    // panel is hidden.
    rules.Game.cashDisplayer = AddDiamondWallet(SafeArea(ui), AtTopRight(160, 405)).coinDisplayerPanel;

    auto& blur = camera.Owner().Add<CameraBlur>();
    // The blur is attached now but switched off, so the ride starts with a sharp picture and the
    // game only has to enable it.
    blur.SetEnabled(false);
    rules.Game.mainCameraBlur = blur;
    // The smoke is an object in the world, whereas the cheering confetti below belongs to the
    // interface and is drawn over it.
    rules.Game.failParticles = Smoke(NewObject("FailSmoke"), kSlate);
    rules.Game.successParticles = OverInterface(Confetti(Group(SafeArea(ui), "Cheers", AtTop(600))), 200);
}

}

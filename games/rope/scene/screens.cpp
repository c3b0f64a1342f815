#include "games/rope/scene/screens.h"

#include "engine/math/format.h"
#include "framework/ui/displayers.h"
#include "games/rope/hud_buttons.h"
#include "games/rope/leaderboard.h"
#include "games/rope/scene/screen_rows.h"
#include "kit/widgets/widgets.h"
#include "services/screens/cross_promo_card.h"
#include "services/screens/video_offer.h"
#include "services/setup.h"

namespace recess::rope {
namespace {

using namespace kit;

constexpr Spot kWalletSpot = AtTopRight(170, 100);
/// The diamond of the counter at `kWalletSpot`.
constexpr Spot kDiamondsLand = AtTopRight(270, 100);
/// One more than the most opponents that an arena brings in.
constexpr int kRankingRows = 9;
constexpr Vector2 kHalfButton{460, 170};

/// Writes the level's score in the label on its object each time that shows.
class FinalScore final : public Component {
    void OnEnabled() override {
        const Ref<GameManager_Rinza> manager = GameManager_Rinza::Instance;
        if (manager) Owner().Get<Label>().Text = ToText(manager->CurrentScore());
    }
};

bool InArena(const Stage& stage) {
    return stage.Mode == RopeMode::Arena;
}

/// Only the arena's player can hold a jump.
std::string HowToPlay(RopeMode mode) {
    switch (mode) {
        case RopeMode::Arena: return "Tap to jump the rope. Hold to flip!";
        case RopeMode::Levels: return "Tap to jump as the rope comes round!";
        case RopeMode::Endless: return "Tap to jump the rope. How long can you last?";
    }
    return {};
}

/// A group that shows only in some modes.
Object& Only(bool shown, Object& group) {
    return group.SetActive(shown);
}

struct TitleParts {
    UIPanel& Panel;
    Object &Shop, &FreeDiamonds, &Road, &Experience;
};

TitleParts AddTitle(UIController& ui, const Stage& stage, UIHandler_Rinza& hud, LeaderboardManager& board) {
    UIPanel& panel = Panel(ui, UIPanelName::TITLE_SCREEN);
    const kit::TitleParts title = TitleScreen(panel, "JUMP\nROPE", HowToPlay(stage.Mode));
    // Lower than usual, to leave the experience bar its room.
    Place(title.Logo, AtTop(470));
    title.Play.OnClick(stage.Player, &Player_Rinza::StartGameButton);
    hud._camera3DUI = stage.TitleStand;

    hud._currentLevelText = Text(panel, "", AtTop(725), 84, kYellow);

    if (InArena(stage)) {
        // Just above the play button, clear of the characters on the title.
        TextField& name = Resize(NameField(panel, "player-name", AtBottom(545), "Your name"), {480, 100});
        board.playerNameInput = name;
        name.Finished.Add(board, &LeaderboardManager::EditPlayerName);
    }

    Object& shop = Group(panel, "ShopSlot", AtRight(130, 120), Vector2(170));
    // The hand points up: the group turns it towards the shop, and the picture sways within.
    Object& finger = Group(panel, "ShopFinger", AtRight(300, 100), Vector2(150)).SetLocalEuler({0, 0, -90});
    Sway(Picture(finger, Icon::Hand, {}, 150), 8);
    // It shows unless the manager finds that the title should not point at the shop.
    hud._fingerStartScreen = finger;
    hud._shopNotifs = Hidden(Badge(panel, AtRight(70, 185))).Owner();

    // Under the shop: above it, the offer would cover the end of the logo.
    Object& freeDiamonds = Group(panel, "FreeDiamondSlot", AtRight(180, -100), {300, 140});
    hud._freeCoinSartMenu = freeDiamonds;
    Object& loading = Group(panel, "Loading", AtCenter(), {700, 140});
    Text(loading, "LOADING...", {}, 80);
    hud._loadingText = loading.SetActive(false);

    CrossPromoCard(panel, AtBottomLeft(165, 700));
    return {panel, shop, freeDiamonds, Group(panel, "RoadSlot", AtBottom(690), {900, 150}),
            Group(panel, "ExperienceSlot", AtTop(200), {700, 120})};
}

struct GameplayParts {
    UIPanel& Panel;
    Object& Keys;
};

/// What the player sees while jumping: the level, the score or the count, and how many are still in.
GameplayParts AddGameplay(UIController& ui, const Stage& stage, UIHandler_Rinza& hud) {
    UIPanel& panel = Panel(ui, UIPanelName::GAMEPLAY);

    const bool endless = stage.Mode == RopeMode::Endless;
    Image& levelPlate = Plate(panel, AtTop(100), {420, 100});
    hud._currentLevelTextGameplay = Text(levelPlate, "", {}, 60);
    // The endless mode plays straight away, so its best score shows during play.
    Only(!endless, levelPlate.Owner());
    Object& best = Only(endless, Group(panel, "BestScore", AtTopRight(150, 110), {240, 160}));
    Plate(best, {}, {240, 160});
    hud._yourBestScoreIsText = Text(best, "BEST", AtTop(40), 44);
    hud._bestScoreText = Text(best, "0", AtBottom(55), 80, kYellow);

    hud._scoreText = Text(panel, "0", AtTop(290), 180, kYellow);
    Only(InArena(stage), hud._scoreText->Owner());
    // Below the keys, which a count of two two-digit numbers would reach.
    hud._compteurText = Text(panel, "", AtTop(380), 150, kYellow);
    Only(stage.Mode == RopeMode::Levels, hud._compteurText->Owner());

    const LevelBarParts bar = LevelBar(panel, AtTop(470));
    hud._levelSlider = Hidden(bar.Bar);
    hud._sliderCurrentLevelText = bar.From;
    hud._sliderNextLevelText = bar.To;

    Object& endlessScore = Only(endless, Group(panel, "EndlessScore", AtTop(290), {700, 300}));
    Text(endlessScore, "0", AtTop(90), 180, kYellow).Owner().Add<ScoreDisplayer>();
    hud._jumpNumberText = Text(endlessScore, "0 JUMPS", AtBottom(40), 60);

    hud._countDownText = Text(panel, "", AtCenter(260), 170, kWhite);
    OutlineToSuit(*hud._countDownText, kCoral);

    Object& found = Only(InArena(stage), Group(panel, "PlayersFound", AtBottom(480), {620, 260}));
    Plate(found, {}, {620, 260});
    hud._playerFoundText = Text(found, "1", AtTop(80), 130, kYellow);
    Pulse(*hud._playerFoundText);
    hud._playerFoundGO = found;
    Text(found, "PLAYERS FOUND", AtBottom(50), 60);

    // Tall enough for the number to swell when a player drops out without touching the words below it.
    Object& left = Group(panel, "PlayersLeft", AtTopRight(150, 295), {240, 250});
    Plate(left, {}, {240, 250});
    hud._playerLeftNumberText = Text(left, "", AtTop(66), 100, kYellow);
    hud._playerLeftText = Text(left, "PLAYERS\nLEFT", AtBottom(50), 38);
    hud._playerLeftGO = left.SetActive(false);

    Object& versus = Group(panel, "Versus", AtCenter(200), {400, 200});
    hud.VSHolder = versus;
    hud._VSText = Hidden(Text(versus, "VS", {}, 400, kRed)).Owner();

    return {panel, Group(panel, "KeySlot", AtTopLeft(190, 240), {340, 100})};
}

LeaderboardManager& AddLeaderboard() {
    auto& board = NewObject("LeaderboardManager").Add<LeaderboardManager>();
    board.usernames = OpponentNames();
    board.playerSuccessBannerColor = kGreen;
    board.gameOverBannerColor = kSlate;
    board.successRankSprite = IconSprite(Icon::Crown);
    board.gameOverRankSprite = IconSprite(Icon::Skull);
    return board;
}

/// The offer of a revive, with its five-second countdown. It starts hidden, so that the countdown waits for it.
UIPanel& AddReviveOffer(UIController& ui) {
    UIPanel& panel = Panel(ui, UIPanelName::ASK_REVIVE, false);
    Object& card = Popup(panel, "SECOND CHANCE", {820, 820}, kOrange);
    Image& ring = ProgressRing(card, AtCenter(40), 340);
    Label& seconds = Text(ring, "5", {}, 150, kYellow);
    OutlineToSuit(seconds, kOrange);

    auto& decliner = panel.Owner().Add<NoThanksButton>();
    auto& revive = VideoOffer<GameOverRewardedButton>(card, "revive", "REVIVE", "Revive", AtBottom(150));
    revive.CountdownText = seconds;
    revive.CountdownImageFill = ring;
    revive._noThanksButton = decliner;

    Button& noThanks = TextButton(panel, "decline", "NO THANKS", AtBottom(220));
    noThanks.OnClick(decliner, &NoThanksButton::Action);
    auto& entrance = panel.Owner().Add<RevivePANNEL>();
    entrance._buttonNoThanks = noThanks.Owner().SetLocalScale(0).SetActive(false);
    entrance._reviveButton = revive;
    return panel;
}

UIPanel& AddGameOver(UIController& ui, const Stage& stage, UIHandler_Rinza& hud, LeaderboardManager& board) {
    UIPanel& panel = Panel(ui, UIPanelName::GAME_OVER);
    Object& card = Popup(panel, "GAME OVER", {860, 1240}, kRed);
    hud._gameOverLevel = InkText(card, "", AtTop(150), 64);
    panel.Owner().Add<GameOverLevelCaption>();
    if (InArena(stage)) {
        board.gameOverLeaderboardElements = RankingRows(card, kRankingRows, AtTop(560));
    } else if (stage.Mode == RopeMode::Endless) {
        // The endless mode has no level to name: it tells the score.
        Hidden(*hud._gameOverLevel);
        InkText(card, "SCORE", AtTop(200), 64);
        Text(card, "0", AtTop(340), 170, kYellow).Owner().Add<FinalScore>();
        Picture(card, Icon::Skull, AtCenter(-60), 260);
    } else {
        Picture(card, Icon::Skull, AtCenter(60), 320);
    }
    Object& best = Group(card, "NewBest", AtBottom(330), {600, 120});
    Pulse(Text(best, "NEW BEST !", {}, 90, kGold));
    hud._newBestTextObject = best.SetActive(false);
    Pulse(PrimaryButton(card, "retry", "RETRY", AtBottom(150)).OnClick(stage.Manager, &GameManager::Retry), 0.03f);
    return panel;
}

struct SuccessParts {
    UIPanel& Panel;
    Object &ChestRoom, &Shop;
};

SuccessParts AddSuccess(UIController& ui, const Stage& stage, UIHandler_Rinza& hud, LeaderboardManager& board) {
    UIPanel& panel = Panel(ui, UIPanelName::LEVEL_SUCCESS);
    Rays(panel, AtTop(560), 1500, kWhite.WithAlpha(0.45f));
    ConfettiOnShow(panel);
    hud._levelWonText = Text(panel, "", AtTop(300), 110, kYellow);
    // Narrow enough to leave the shop button in the top right corner clear.
    Resize(*hud._levelWonText, {640, 260});

    if (InArena(stage)) {
        board.successLeaderboardElements = RankingRows(panel, kRankingRows, AtTop(730));
    } else {
        Pulse(Picture(panel, Icon::Trophy, AtTop(600), 280));
    }

    // Beside the character, whose face is at the middle of the screen, and below the ranking's last row.
    Image& reward = Plate(panel, AtBottom(795, -280), {460, 150});
    Image& diamond = Picture(reward, Icon::Diamond, AtLeft(80), 130);
    hud._diamondText = Text(reward, "+0", AtCenter(0, 60), 100, kDiamond);
    Resize(*hud._diamondText, {300, 120});
    stage.Manager._startCashFlow = diamond.Owner();

    auto& triple = VideoOffer<DiamondMultiplierButton>(panel, "triple", "x3 DIAMONDS", "TripleDiamonds", AtBottom(620));
    hud._tripleRewardButton = triple.Owner();
    hud._tripleDiamondButton = triple.Owner().Get<Button>();

    Object& choices = Row(panel, AtBottom(400), 40);
    Button& collect = PillButton(choices, "collect", "COLLECT", {}, kGreen, kHalfButton);
    collect.OnClick(collect.Owner().Add<CollectDiamondButton>(), &CollectDiamondButton::Action);
    hud._collectButton = collect;
    Pulse(collect, 0.03f);

    // Collecting goes on after every win, the tutorial's included.
    hud._continueButton = collect.Owner();

    Button& room = PillButton(choices, "chest-room", IconSprite(Icon::Chest), "TREASURE", {}, kGold, kHalfButton);
    room.OnClick(hud, &UIHandler_Rinza::OpenChestRoom);
    hud._goToChestRoomButton = Hidden(room).Owner();
    Object& offer = Group(choices, "ChestRoomSlot", {}, kHalfButton);
    hud._rewardedButtonChestRoom = offer.SetActive(false);
    Button& noThanks = TextButton(panel, "decline", "NO THANKS", AtBottom(210, 250));
    noThanks.OnClick(offer, [offer = Ref(offer), self = Ref(noThanks.Owner())] {
        offer->SetActive(false);
        self->SetActive(false);
    });
    hud._noThanksRewardedChestRoom = Hidden(noThanks).Owner();

    return {panel, offer, Group(panel, "ShopSlot", AtTopRight(130, 300), Vector2(170))};
}

/// The template of the diamonds that fly to the counter, and the spot where they land.
void AddPayoutFlight(Object& overlay, GameManager_Rinza& manager) {
    manager._diamondModel = Picture(overlay, Icon::Diamond, {}, 100).Owner().SetActive(false);
    manager._endCashFlow = Group(overlay, "DiamondsLand", kDiamondsLand);
}

}

Screens BuildScreens(const Stage& stage) {
    AddSessionCounter();
    AddReminders();

    UIController& ui = Interface();
    auto& hud = NewObject("UIHandler").Add<UIHandler_Rinza>();
    LeaderboardManager& board = AddLeaderboard();

    const TitleParts title = AddTitle(ui, stage, hud, board);
    const GameplayParts gameplay = AddGameplay(ui, stage, hud);
    UIPanel& revive = AddReviveOffer(ui);
    UIPanel& gameOver = AddGameOver(ui, stage, hud, board);
    const SuccessParts success = AddSuccess(ui, stage, hud, board);

    Object& overlay = Group(SafeArea(ui), "Overlay");
    AddPayoutFlight(overlay, stage.Manager);
    // Nothing in the shop has a badge until the shop puts its own.
    hud._shopNotifsInShop = Group(overlay, "ShopBadgePlaceholder").SetActive(false);
    hud._fingerInShop = Group(overlay, "ShopFingerPlaceholder").SetActive(false);

    return {ui,
            hud,
            title.Panel,
            gameplay.Panel,
            success.Panel,
            gameOver,
            revive,
            overlay,
            kWalletSpot,
            title.Shop,
            title.FreeDiamonds,
            title.Road,
            title.Experience,
            gameplay.Keys,
            success.ChestRoom,
            success.Shop};
}

}

/*
 * Plays rewarded videos from the press of a button to the granted prize, in all the ways a video
 * can end. `BuildYard` sets up a full scene in which one `Game` object fills the roles that prizes
 * call on, and a table lists each kind of button with the prize it should give. The tests run
 * through that table or use a button that only notes its calls, and compare what was granted, what
 * was reported, and whether the game is playable again. The ads are simulated according to a
 * configured mode. The last fixture adds the countdown of the revive offer.
 */
#include <fmt/format.h>

#include "engine/platform/ads.h"
#include "framework/flow/game_manager.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"
#include "services/ads/cash_buttons.h"
#include "services/ads/monetization_manager.h"
#include "services/ads/prize_buttons.h"
#include "services/ads/revive_button.h"
#include "services/cash/money_manager.h"
#include "services/cash/upgrade.h"
#include "services/cash/upgrade_manager.h"
#include "services/challenges/challenge_manager.h"
#include "services/offline/offline_reward.h"
#include "services/screens/video_offer.h"
#include "services/setup.h"
#include "tests/support/play_test.h"

namespace recess {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Takes every role that a button can reach, and notes the calls.
class Game final : public GameManager,
                   public Reviver,
                   public ReviveDecliner,
                   public PrizeWheel,
                   public DailyChallengeKeeper {
public:
    // Calls are joined without a separator, so a prize granted twice reads "spinspin" and no
    // longer matches the table.
    std::string Calls;

    void Revive() override { Calls += "revive"; }
    void Action() override { Calls += "decline"; }
    void Initialize() override { Calls += "wheel"; }
    void SpinWheel() override { Calls += "spin"; }
    void DispatchEvent(const std::string&) override {}
    void StartNewChallenge() override { Calls += "challenge"; }

private:
    void OnCreated() override {
        // The base class has to set itself up before the score is set below.
        GameManager::OnCreated();
        Reviver::Instance = this;
        PrizeWheel::Instance = this;
        DailyChallengeKeeper::Instance = this;
        // Gives the tripling button something to work on: 7 * 3 = 21.
        SetCurrentScore(7);
    }
};

class CountingButton final : public RewardedButton {
public:
    std::string Calls;

    void CollectReward() override { Calls += "reward;"; }
    void RewardedClosed() override { Calls += "closed;"; }
};

Game& TheGame() {
    return *FindInScene<Game>();
}

Object& Screen() {
    return kit::SafeArea(*FindInScene<UIController>());
}

Upgrade& AddUpgrade(std::string name, int price) {
    // The name is copied here and moved only on the next line; the other order would name the
    // object with an emptied string.
    auto& upgrade = NewObject(name).Add<Upgrade>();
    upgrade.UpgradeName = std::move(name);
    upgrade.ButtonGO = upgrade.Owner();
    upgrade.PriceMap = {price};
    return upgrade;
}

void BuildYard() {
    using enum UIPanelName;
    AddServices();
    // The stage and the sounds are here because `PresentHindrances` reads the main camera and the
    // ambient sound.
    kit::Stage(kit::Mood::Day, {0, 1, -5}, {});
    kit::AddSounds();
    // The interface has to exist before `Screen` is called further down, since that looks it up in
    // the scene.
    UIController& ui = kit::Interface();
    for (const auto name : {GAMEPLAY, ASK_REVIVE, LEVEL_SUCCESS, GAME_OVER, LOTTERY, OFFER_CASH}) kit::Panel(ui, name);

    Object& managers = NewObject("Managers");
    managers.Add<Game>();
    managers.Add<OfflineReward>();
    managers.Add<MoneyManager>().CurrentCashDisplayer = kit::Text(Screen(), "");
    auto& cash = managers.Add<UpgradeManager>();
    cash.OfflineRewardUpgrade = AddUpgrade("Offline", 10);
}

/// On offer whenever a video is ready.
template <class T>
T& AddOffer() {
    T& offer = VideoOffer<T>(Screen(), "offer", "GO", "Spot");
    // Lets the regular refresh show and hide the button by itself, so that a test can press it
    // without enabling it first.
    offer.ManuallyControlDisabling = false;
    return offer;
}

void AddRevive() {
    auto& offer = AddOffer<GameOverRewardedButton>();
    offer.CountdownText = kit::Text(Screen(), "");
    offer.CountdownImageFill = kit::ProgressRing(Screen(), {}, 100);
    // Declining is thereby noted by `Game::Action`, which makes the end of the countdown visible
    // in `Calls`.
    offer._noThanksButton = TheGame();
}

void AddTriple() {
    auto& offer = AddOffer<LevelSuccessRewardedButton>();
    offer.tripleRewardText = kit::CaptionOf(offer);
}

void AddStartBonus() {
    auto& offer = AddOffer<StartRewardedButton>();
    offer.startRewardText = kit::CaptionOf(offer);
    offer.pinCashUpgrade = AddUpgrade("A", 30);
    offer.offlineUpgrade = AddUpgrade("B", 13);
}

struct Offer {
    const char* Name;
    std::function<void()> Add;
    /// What `Granted` reads after one reward.
    const char* Reward;
    // Whether the prize is withheld once `collectedDuringThisGame` is set.
    bool Guarded;
};

// A `std::function<void()>` discards results, so `AddOffer` can be listed directly although it
// returns a reference. Free cash normally appears by chance, and 100 makes it certain here.
const Offer kOffers[] = {
    {"revive", AddRevive, "revive", true},
    {"wheel", [] { AddOffer<GameOverLotteryRewardedButton>().wheelIcon = NewObject("Icon"); }, "wheel", true},
    {"spin again", AddOffer<LotterySpinAgainRewardedButton>, "wheel", true},
    {"triple", AddTriple, "$21", true},
    {"limited", [] { AddOffer<LimitedCashRewardedButton>().CashReward = 5; }, "$5", true},
    {"start", AddStartBonus, "$10", true},
    {"offline", AddOffer<OfflineRewardedButton>, "cash 8", true},
    {"free cash", [] { AddOffer<RB_FreeCash>().ChanceToAppear = 100; }, "cash 40", false},
    {"respin", AddOffer<RB_RespinLottery>, "spin", false},
    {"new challenge", AddOffer<RB_GetNewDailyChallenge>, "challenge", false},
};

/// Everything that any of the buttons can have granted.
std::string Granted() {
    // Money and cash are added only if their keys exist, so a game in which nothing was paid gives
    // an empty string.
    std::string granted = TheGame().Calls;
    if (Prefs::Has("Key_CurrentMoney")) granted += "$" + Prefs::GetText("Key_CurrentMoney");
    if (Prefs::Has("Key_CurrentCash")) granted += fmt::format("cash {}", Prefs::GetInt("Key_CurrentCash"));
    return granted;
}

// The three ways in which a video holds up the game: a locked screen, a camera that draws nothing
// and a paused ambient sound. They are compared together, so one left behind is enough to fail a
// test.
struct Hindrances {
    bool Locked, Dark, Silent;

    bool operator==(const Hindrances&) const = default;
};

constexpr Hindrances kNoHindrance{false, false, false};

Hindrances PresentHindrances() {
    return {UIController::Instance->RewardedLoadingLockGo->IsActive(), Camera::Main()->CullingMask == kNoLayers,
            SoundManager::Instance->AmbiantSound->IsPaused()};
}

class RewardedVideo : public PlayTest {
protected:
    /// A first launch, played until the buttons have been refreshed.
    void Open(std::function<void()> addButton, std::string_view mode = "house") {
        // Tests call this in loops, and prizes stored by an earlier round would otherwise be
        // counted again.
        ForgetProgress();
        // The doubled braces are the formatter's way of writing single ones.
        Configure(fmt::format(R"({{"ads": {{"mode": "{}", "clip_seconds": 0.4}}}})", mode));
        Launch([addButton] {
            BuildYard();
            addButton();
        });
        Play(0.6f);
    }
    CountingButton& OpenCounting(std::string_view mode = "house") {
        Open(AddOffer<CountingButton>, mode);
        // The search includes inactive objects because the button is hidden when no video could be
        // loaded.
        return *Screen().FindInChildren<CountingButton>(Search::IncludeInactive);
    }
    void Watch() {
        Press("offer");
        // Longer than the 0.4-second clip, so the outcome has been delivered by the end.
        Play(0.6f);
    }
};

TEST_F(RewardedVideo, NoButtonInAnyModeLeavesTheGameLockedDarkOrSilentOrPaysTwice) {
    // The five modes and ten offers give fifty launches, each with its own trace for the failure
    // message.
    for (const std::string_view mode : {"house", "close-early", "fail-display", "fail-load", "none"}) {
        for (const Offer& offer : kOffers) {
            SCOPED_TRACE(fmt::format("{} in mode {}", offer.Name, mode));
            Open(offer.Add, mode);
            const bool offered = mode != "fail-load" && mode != "none";
            ASSERT_EQ(FindButton("offer").has_value(), offered);
            if (offered) {
                Watch();
            } else {
                // With nothing loaded the button is hidden and cannot be pressed, so the request
                // is made directly to show that it does no harm.
                Screen().FindInChildren<RewardedButton>(Search::IncludeInactive)->ShowRewardedVideo("Spot");
                Play(0.6f);
            }
            EXPECT_EQ(PresentHindrances(), kNoHindrance);
            EXPECT_EQ(Granted(), mode == "house" ? offer.Reward : "");
            const auto events = EventNames("analytics", "design");
            // A count is compared with a truth value, which asks for exactly one event where it
            // holds and none elsewhere.
            EXPECT_EQ(std::ranges::count(events, "Rewarded:Watched:Spot"), mode == "house");
            EXPECT_EQ(std::ranges::count(events, "Rewarded:Closed:Spot"), offered && mode != "house");
        }
    }
}

TEST_F(RewardedVideo, TheGuardStopsOnlyTheGuardedButtons) {
    for (const Offer& offer : kOffers) {
        Open(offer.Add);
        Press("offer");
        // Set between the press and the reward, so what is tested is the refusal at the moment of
        // granting, not the offer itself.
        RewardedButton::collectedDuringThisGame = true;
        Play(0.6f);
        EXPECT_EQ(Granted(), offer.Guarded ? "" : offer.Reward) << offer.Name;
    }
}

TEST_F(RewardedVideo, TheGameRestsDuringAVideoWhichThePlayerCanClose) {
    const CountingButton& button = OpenCounting();
    Press("offer");
    Frames(2);
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(PresentHindrances(), (Hindrances{true, true, true}));
    EXPECT_FALSE(button.Owner().IsActive());

    Press("close");
    Play(1);
    EXPECT_EQ(PresentHindrances(), kNoHindrance);
    Watch();
    // The first video was closed early and the second watched, so both outcomes appear once and in
    // this order.
    EXPECT_EQ(button.Calls, "closed;reward;");
}

TEST_F(RewardedVideo, OneVideoHasOneOutcomeInAnyOrderOfCallbacks) {
    // R is the reward, H the hiding, F a failure to display, and a dot a frame.
    const std::pair<std::string_view, const char*> cases[] = {
        {"RH", "reward;"}, {"HR", "reward;"},  {"R.H", "reward;"}, {"RR.RH", "reward;"},
        {"H", "closed;"},  {"H.R", "closed;"}, {"FH", "closed;"},  {"F.H", "closed;"},
    };
    for (const auto& [callbacks, outcome] : cases) {
        SCOPED_TRACE(callbacks);
        CountingButton& button = OpenCounting();
        Press("offer");
        Frames(2);
        for (const char callback : callbacks) {
            const std::string before = button.Calls;
            if (callback == 'R') Ads().OnRewarded.Raise("rewarded", "reward", 1);
            if (callback == 'H') Ads().OnHidden.Raise("rewarded");
            if (callback == 'F') Ads().OnDisplayFailed.Raise("rewarded", 1);
            // Callbacks may only leave a note. The button hears of the outcome in a later frame,
            // which is why each check comes before `Frames`.
            EXPECT_EQ(button.Calls, before) << "reached from inside a callback";
            if (callback == '.') Frames();
        }
        Frames();
        EXPECT_EQ(button.Calls, outcome);
        EXPECT_EQ(PresentHindrances(), kNoHindrance);
    }
}

TEST_F(RewardedVideo, ReportsTheFirstTwentyVideosAndThenEveryFifth) {
    OpenCounting();
    // With 19 videos already counted, the next is the twentieth, the last one of the opening
    // stretch that is reported singly.
    Store("MM_rewardedTotalCount", 19);
    Relaunch();
    Watch();
    EXPECT_THAT(EventNames("attribution", "event"),
                ElementsAre("af_Ads_Rewarded_DisplayedType_Spot", "af_Ads_20_Rewarded_Watched",
                            "af_Ads_Rewarded_Displayed", "af_Ads_Rewarded_Watched"));
    EXPECT_THAT(Events("attribution", "event")[2].Values,
                ElementsAre(testing::Pair("af_rewardType", "Spot"), testing::Pair("af_rewardedCount", "20")));

    // These are the videos 21 to 25, of which only 25 is a multiple of five.
    for (int i = 0; i < 5; ++i) Watch();
    auto numbered = EventNames("attribution", "event");
    // Drops the events without a number. In the numbered names the number stands before
    // "Rewarded", so the prefix does not match them.
    std::erase_if(numbered, [](const std::string& name) { return name.starts_with("af_Ads_Rewarded"); });
    EXPECT_THAT(numbered, ElementsAre("af_Ads_20_Rewarded_Watched", "af_Ads_25_Rewarded_Watched"));
    EXPECT_EQ(Prefs::GetInt("MM_rewardedTotalCount"), 25);
}

TEST_F(RewardedVideo, WithoutAVideoNothingIsCountedAndLoadingIsRetriedEveryThreeSeconds) {
    OpenCounting("fail-load").ShowRewardedVideo("Spot");
    Play(6);
    EXPECT_THAT(Logged(LogLevel::Warning), Contains("No rewarded loaded to display"));
    EXPECT_FALSE(Prefs::Has("MM_rewardedTotalCount"));
    EXPECT_THAT(EventNames("analytics", "design"), IsEmpty());
    // Counting from the launch, 0.6 + 6 = 6.6 seconds have passed, which holds the first attempt
    // and the retries after about 3 and 6 seconds.
    EXPECT_EQ(Events("ads", "load").size(), 3u);
}

TEST_F(RewardedVideo, AReloadDuringAVideoLosesTheRewardButNothingElse) {
    OpenCounting();
    const auto manager = MonetizationManager::Instance;
    Press("offer");
    ReloadScene();
    Play(1.2f);
    // The manager survives the reload as the same object, while the button is replaced. The single
    // entry in the list shows that the old button has been taken out.
    EXPECT_THAT(FindAllInScene<MonetizationManager>(), ElementsAre(manager));
    EXPECT_EQ(MonetizationManager::rewardedButtons->size(), 1u);
    // The new button did not ask for the video, so it is given neither the reward nor the closing.
    EXPECT_EQ(FindInScene<CountingButton>()->Calls, "");
    EXPECT_THAT(EventNames("analytics", "design"), Contains("Rewarded:Watched:Spot"));
    EXPECT_EQ(PresentHindrances(), kNoHindrance);
}

TEST_F(RewardedVideo, AButtonThatItsGameShowsIsOnlyEverHidden) {
    CountingButton& button = OpenCounting();
    button.ManuallyControlDisabling = true;
    Press("offer");
    // The clip is still running, so there is no next video and the request is turned down.
    button.EnableButton();
    EXPECT_FALSE(button.Owner().IsActive()) << "no video is ready";
    // By now a video is ready again, but the refresh leaves the showing of this button to the
    // game.
    Play(2);
    EXPECT_FALSE(button.Owner().IsActive());
    button.EnableButton();
    EXPECT_TRUE(button.Owner().IsActive());
}

TEST_F(RewardedVideo, TheTripledScoreLeadsToTheWheelOrWithoutAVideoToTheNextLevel) {
    Open(AddTriple);
    EXPECT_THAT(VisibleTexts(), Contains("<size=150>$</size>21"));
    Press("offer");
    // Loading the next video by hand makes it ready when the reward arrives, and that leads to the
    // wheel. The second round below leaves this out.
    Ads().LoadRewarded("rewarded");
    Play(0.6f);
    EXPECT_THAT(ShownPanels(), ElementsAre("LOTTERY"));

    // The reference becomes empty when the scene is replaced: the game is still there after 1
    // second and gone after 1.4.
    const Ref<Game> game = TheGame();
    Press("offer");
    Play(1);
    EXPECT_TRUE(game);
    Play(0.4f);
    EXPECT_FALSE(game);
}

TEST_F(RewardedVideo, FreeCashAppearsOneTimeInFour) {
    constexpr int kButtons = 400;
    Launch([] {
        for (int i = 0; i < kButtons; ++i) NewObject("Free").Add<RB_FreeCash>();
    });
    // A quarter of 400 is 100. The spread of such a draw is about 8.7, so a margin of 25 leaves
    // room for nearly three times that.
    EXPECT_NEAR(Count(FindAllInScene<RB_FreeCash>()), kButtons / 4, 25);
}

class ReviveOffer : public RewardedVideo {
protected:
    void Lose(std::string_view mode) {
        // The game starts without the offer, which is added only once the game is lost, as the
        // countdown has to begin then.
        Open([] {}, mode);
        TheGame().StartSession();
        TheGame().GameOver();
        const Assembly assembly;
        AddRevive();
        m_Button = FindInScene<GameOverRewardedButton>();
        // Reverses what `AddOffer` has set, so that the refresh does not bring the button back by
        // itself.
        m_Button->ManuallyControlDisabling = true;
    }

    Ref<GameOverRewardedButton> m_Button;
};

TEST_F(ReviveOffer, CountsDownWhileTheGameIsPausedAndThenDeclines) {
    Lose("house");
    Time::SetScale(0);
    // Half a second moves the checks to the middle of each number, well away from the moment it
    // changes.
    Play(0.5f);
    for (const char* number : {"5", "4", "3", "2", "1"}) {
        EXPECT_EQ(m_Button->CountdownText->Text, number);
        // With 5 on show, 4.5 seconds remain and the ring is 4.5 / 5 = 0.9 full; with 1 on show it
        // is 0.1.
        EXPECT_NEAR(m_Button->CountdownImageFill->FillAmount, (std::stof(number) - 0.5f) / 5, 0.01f);
        EXPECT_EQ(TheGame().Calls, "");
        Play(1);
    }
    EXPECT_EQ(TheGame().Calls, "decline");
}

TEST_F(ReviveOffer, AVideoClosedEarlyEndsTheGameAndTheCountdown) {
    Lose("close-early");
    Press("offer");
    // Six seconds outlast the whole five-second countdown, so a countdown still running would have
    // added "decline" to the calls.
    Play(6);
    EXPECT_THAT(ShownPanels(), ElementsAre("GAME_OVER"));
    EXPECT_EQ(TheGame().Calls, "");
}

}
}

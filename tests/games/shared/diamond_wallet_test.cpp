#include "games/shared/diamond_wallet.h"

#include <climits>

#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/roles.h"
#include "games/shared/diamond_counter.h"
#include "kit/widgets/interface.h"
#include "tests/support/play_test.h"

namespace recess {
namespace {

// Offers a price the test can change, and registers itself on creation so the wallet can find it.
struct Shop : Component, UnlockSeller {
    int Price = 150;

    void OnCreated() override { UnlockSeller::Instance = this; }
    int CurrentUnlockPrice() const override { return Price; }
};

/// A level played against nobody, whose state the test sets.
struct Level : GameManager, Match {
    void OnCreated() override {
        // The base class runs first, so the level is set up as a game manager before it is
        // published as the match.
        GameManager::OnCreated();
        Match::Instance = this;
    }
    int CurrentLevel() const override { return 1; }
    int MatchScore() const override { return 0; }
    bool IsIO() const override { return false; }
    int CharacterCountAtStart() const override { return 1; }
    int PlayerRank() const override { return 1; }
    // Finishes at once, as there are no opponents to bring in.
    Sequence EnableOpponents() override { co_return; }
};

class DiamondWallet : public PlayTest {
protected:
    /// A scene with the wallet's counter, and a level and a shop if asked for.
    Dalvo_CoinManager& Open(bool withLevel = false, bool withShop = false) {
        // The flags are captured by value because Relaunch builds the scene again after Open has
        // returned.
        Launch([=] {
            AddDiamondWallet(kit::SafeArea(kit::Interface()));
            if (withLevel) NewObject("Level").Add<Level>();
            if (withShop) NewObject("Shop").Add<Shop>();
        });
        // The reference is good for this scene only; after another Open or a Relaunch the wallet
        // must be fetched again.
        return *Dalvo_CoinManager::Instance;
    }
    static std::string Shown() { return Dalvo_CoinManager::Instance->coinNumberDisplayer->Text; }
    static float PanelScale() { return Dalvo_CoinManager::Instance->coinDisplayerPanel->LocalScale().x; }
};

TEST_F(DiamondWallet, StartsEmptyAndStoresNothingUntilTheFirstChange) {
    auto& wallet = Open();
    EXPECT_EQ(Shown(), "0");
    // A missing balance reads as 0 without being written.
    EXPECT_FALSE(Prefs::Has(Dalvo_CoinManager::kCoinsKey));

    wallet.AddCoin(30);
    // Three frames land in the middle of the pulse; by the end of the 0.3 s below the scale is
    // back at 1.
    Frames(3);
    EXPECT_GT(PanelScale(), 1.1f) << "an animated add pulses the counter";
    Play(0.3f);
    EXPECT_FLOAT_EQ(PanelScale(), 1);
    EXPECT_EQ(Shown(), "30");
    EXPECT_EQ(Prefs::GetInt(Dalvo_CoinManager::kCoinsKey), 30);

    wallet.AddCoinNoAnim(100);
    Frames(3);
    EXPECT_FLOAT_EQ(PanelScale(), 1);
    // 30 + 100 has to come back from storage, through the new scene's counter.
    Relaunch();
    EXPECT_EQ(Shown(), "130");
}

TEST_F(DiamondWallet, RefusesARemovalThatItCannotPay) {
    // Covers one below, exactly at and one above the price of 50: a balance equal to the price
    // pays and leaves 0, and a refusal leaves 49 untouched.
    for (auto [balance, price, paid, left] : {std::tuple{49, 50, false, 49}, {50, 50, true, 0}, {51, 50, true, 1}}) {
        // Stored before Open, so the wallet starts with this balance.
        Store(Dalvo_CoinManager::kCoinsKey, balance);
        auto& wallet = Open();
        EXPECT_EQ(wallet.RemoveCoin(price), paid) << balance;
        Frames(3);
        EXPECT_EQ(wallet.actuelCoinNumber, left) << balance;
        EXPECT_EQ(Prefs::GetInt(Dalvo_CoinManager::kCoinsKey), left) << balance;
        EXPECT_EQ(PanelScale() > 1.1f, paid) << "only a payment pulses, " << balance;
    }
}

TEST_F(DiamondWallet, ReadsAHostileBalanceSafelyAndSaturates) {
    // A negative stored balance is read as 0, not as a debt.
    Store(Dalvo_CoinManager::kCoinsKey, -40);
    EXPECT_EQ(Open().actuelCoinNumber, 0);

    // Only 5 below the limit, so adding 100 would overflow an int, which is undefined in C++. The
    // sum has to stop at INT_MAX.
    Store(Dalvo_CoinManager::kCoinsKey, INT_MAX - 5);
    Open().AddCoin(100);
    EXPECT_EQ(Prefs::GetInt(Dalvo_CoinManager::kCoinsKey), INT_MAX);
}

TEST_F(DiamondWallet, CountsTheRandomUnlocksThatTheBalancePaysFor) {
    // 449 pays for two unlocks at 150, with 149 left over.
    Store(Dalvo_CoinManager::kCoinsKey, 449);
    EXPECT_EQ(Open(false, true).HowManySkinsCanIPurchase(), 2);
    EXPECT_EQ(Open(false, false).HowManySkinsCanIPurchase(), 0) << "no shop";
    auto& wallet = Open(false, true);
    // Dividing the balance by a price of 0 has no result, so the count must be 0.
    UnlockSeller::Instance.As<Shop>()->Price = 0;
    EXPECT_EQ(wallet.HowManySkinsCanIPurchase(), 0) << "a price of nothing";
}

TEST_F(DiamondWallet, HidesItsCounterOnlyWhileALevelIsPlayed) {
    Open(true);
    auto& level = *FindInScene<Level>();
    const auto panel = Dalvo_CoinManager::Instance->coinDisplayerPanel;
    for (auto [state, shown] : {std::pair{GameState::IN_GAME, false},
                                {GameState::IN_GAME_REVIVED, false},
                                {GameState::ASK_REVIVE, true},
                                {GameState::LEVEL_SUCCESS, true},
                                {GameState::INITIAL_STATE, true}}) {
        // Sets the state directly, without playing a level; one frame is enough for the counter to
        // follow. It returns while a revive is being asked for and hides again only in the two
        // playing states.
        level.CurrentGameState = state;
        Frames(1);
        EXPECT_EQ(panel->IsActive(), shown) << static_cast<int>(state);
    }
}

TEST_F(DiamondWallet, LeavesTheCounterAsTheSceneSetItWhereNoLevelIsPlayed) {
    auto& wallet = Open();
    // With no level in the scene the wallet must not switch the panel back on, even after an
    // animated add, though the 5 diamonds are still stored.
    wallet.coinDisplayerPanel->SetActive(false);
    wallet.AddCoin(5);
    Frames(2);
    EXPECT_FALSE(wallet.coinDisplayerPanel->IsActive());
    EXPECT_EQ(Prefs::GetInt(Dalvo_CoinManager::kCoinsKey), 5);

    wallet.UpdateCoinNumberText(2);
    EXPECT_EQ(Shown(), "2");
    EXPECT_EQ(wallet.actuelCoinNumber, 5) << "showing a number changes no balance";
}

}
}

#pragma once

#include "engine/core/component.h"
#include "engine/physics/body.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "games/shared/session/session_flow.h"

namespace recess::coin_pusher {

/// One level of the coin pusher as a session: won by the diamonds or by the next machine, never lost. Its play
/// button starts the session itself.
class GameManager_Kastu : public SessionManager<GameManager_Kastu> {
public:
    void InitGame() override {}

private:
    void BeginSession() override;
    void SetFinalLevelComplete() override;
};

/// The look of a coin of some value: which of the six materials, and how much larger than the base scale.
struct CoinTier {
    int Material = 0;
    float Add = 0;
};
CoinTier TierOf(int value);
/// (s + add, s + add, s + add + 1) for base scale s.
Vector3 TierScale(float startCoinScale, const CoinTier& tier);

/// The level's starting balance: 10 on the first level, 20 coins a level after it.
int StartingBalance(int level);

/// A coin, diamond or prize on the tray: paid out at the front edge, lost in the gutters.
class CoinBehavior : public Component {
public:
    bool onGround = false;
    Vector3 hitPosition{0};
    Ref<Object> dieParticles;
    int value = 1;
    bool isDiamond = false;
    bool isPrize = false;

    void SetValue(int valueCoin) { value = valueCoin; }
    int DoubleValue();
    void SetIsDiamond(bool diamond) { isDiamond = diamond; }
    void SetIsPrize(bool prize) { isPrize = prize; }
    bool GetIsDiamond() const { return isDiamond; }
    bool GetIsPrize() const { return isPrize; }

private:
    void OnContactEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void OnFrame() override;

    void Meet(Object& other);
    void PayOut();

    bool m_Gone = false;
};

/// Moves its object there and back for as long as it exists.
class CoinPusher : public Component {
public:
    Vector3 MovementAmplitude{0};
    float MoveDuration = 1;
    Ease EaseMovementType = Ease::Linear;
    TweenId tweenId = kNoTween;

    void InitPushMovement();

private:
    void OnFirstFrame() override { InitPushMovement(); }
};

/// The player's side of the machine: the balance, the diamonds, the paid drops and the pusher's stroke.
class PlayerIdleController : public Component {
public:
    static inline Ref<PlayerIdleController> Instance;

    Ref<Object> pusher;
    Ref<Body> pusherBody;
    float pushSpeed = 1;
    float startPositionPusher = -5;
    float finalPositionPusher = -10;
    Ref<Object> coinTemplate;
    Ref<Object> spawnCoinParticles;
    std::vector<MaterialPtr> allMaterialsTemplate;
    Ref<Object> spawnerArea;
    Vector3 spawnerSize{1};
    Ref<Object> coinContainer;
    Ref<Label> coinsRemainText;
    Color initialCoinsRemainText = kWhite;
    int nbCoinsToStart = 20;
    int actualCoinsRemain = 0;
    Vector3 initialPos{0};
    Ref<Label> diamondsRemainText;
    int nbDiamondsToStart = 0;
    int actualDiamondsRemain = 0;
    bool finishLevelWithDiamond = false;
    Ref<Object> diamondNeededContainer;
    int nbDiamondToReach = 3;
    int coinValue = 1;
    float startCoinScale = 2.5f;
    float scaleMultiplicator = 0.1f;
    bool isTuto = false;
    bool freezeSpawnCoin = false;
    bool infiniteCoin = false;
    Ref<Object> finishParticles;

    void SpawnCoin(Vector3 positionCoin, bool littleArea);
    void SpawnRandomCoin();
    /// A free coin, 5 above the point.
    void SpawnCoin(Vector3 positionCoin);
    void NotEnoughCoinEffect();
    void AddCoins(int value);
    void RemoveCoins(int value);
    bool HasEnoughtGold(int valueCompare) const { return actualCoinsRemain >= valueCompare; }
    void AddDiamonds(int value);
    void RemoveDiamonds(int value);
    bool HasEnoughtDiamond(int valueCompare) const { return actualDiamondsRemain >= valueCompare; }
    void SetupPusher(Object& pushObject);
    void SetupSpawnerArea(Object& spawnerAreaObject);

    void SetCoinValue(int newValue) { coinValue = newValue; }
    void SetCoinRemain(int newRemain) { actualCoinsRemain = newRemain; }
    void SetDiamondRemain(int newRemain) { actualDiamondsRemain = newRemain; }
    void SetOnMovement(bool isMoving) { freezeSpawnCoin = isMoving; }
    bool GetIsMoving() const { return freezeSpawnCoin; }

    /// From the diamond goal's finale on, the level is over and nothing ends it again.
    bool IsFinishing() const { return m_Finishing; }
    /// The counters show the balance and the diamonds.
    void ShowBalance();
    void ShowDiamonds();

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;

    bool RefusesDrop() const;
    void DropPaidCoin(Vector3 point);
    void Pulse(Label& counter, float by);
    void Finale();

    bool m_Finishing = false;
};

}

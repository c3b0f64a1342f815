#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"

namespace recess::coin_pusher {

/// The machine's own drops: automatic coins in their lane, bonus coins, prizes and timed diamonds on the tray, and
/// now and then a doubled item. Its timers run from the start of the session.
class CoinManager : public Component {
public:
    static inline Ref<CoinManager> Instance;

    Ref<Object> coinTemplate;
    Ref<Object> diamantTemplate;
    std::vector<Ref<Object>> allPrizeTemplate;
    std::vector<MaterialPtr> allMaterialsTemplate;
    bool spawnBonus = true;
    Ref<Object> spawnerBonusArea;
    bool spawnAutoCoin = true;
    Ref<Object> spawnerAutoCoinArea;
    Vector3 spawnerSize{1};
    Ref<Object> coinContainer;
    float cooldownAutoCoin = 5;
    int coinValueAutoCoin = 1;
    float cooldownBonusCoin = 10;
    float cooldownRandomDoubleValue = 10;
    bool spawnBigCoin = true;
    Ref<Slider> gaugeBigCoin;
    Ref<Object> bigCoinLogo;
    float cooldownBigCoin = 100;
    int countCoinBigCoin = 0;
    Ref<CanvasGroup> bigCoinWarning;
    Ref<Slider> gaugeShake;
    Ref<Button> shakeButton;
    Ref<Object> levelContainer;
    float cooldownShake = 30;
    float timerShake = 0;
    bool isShakeReady = false;
    float startCoinScale = 2.5f;
    float scaleMultiplicator = 0.1f;
    bool spawnDiamondAtStart = false;
    float timerBeforeNextDiamond = 120;
    bool nextIsDiamond = false;
    Vector3 defaultLocalPositionCamera{0};
    int maxIdPrize = 0;
    /// A tray holding more than this loses its oldest plain coins, so that a heap never grows without end.
    int mostOnTray = 90;

    void InitSpawner();
    void SpawnDiamond(int nbDiamond);
    void AddCoinToCountBigCoin();
    void SpawnPrize(int nbPrize, int valueByPrice);
    void ShakeMachine();
    void SetOnMovement(bool isMoving);
    void SetCoinValueAutoCoin(int newValue) { coinValueAutoCoin = newValue; }
    void SetCooldownAutoCoin(float newValue) { cooldownAutoCoin = newValue; }
    void SetCooldownBonus(float newValue) { cooldownBonusCoin = newValue; }
    void SetCooldownDoubleValue(float newValue) { cooldownRandomDoubleValue = newValue; }
    void SetDefaultCameraPosition(Vector3 pos) { defaultLocalPositionCamera = pos; }
    void SetCooldownBigCoin(float newValue);
    void ScreenshakeSoft();

    /// The timed steps, each of which schedules itself again.
    void SpawnAutoCoin();
    void RandomBonusCoin();
    void DoubleValueCoin();

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    Vector3 BonusPoint();
    Object& Drop(Object& original, Vector3 at, Quaternion rotation);
    void ScheduleBonus();
    void ScheduleDoubling();
    void ThrowBigCoin();
    void StoreTray();
    void ThinOutTray();

    std::int64_t m_JumpFrame = -1;
};

}

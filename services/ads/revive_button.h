#pragma once

#include "engine/tween/tween.h"
#include "services/ads/rewarded_button.h"

namespace recess {

class Image;
class Label;

/// A `GameManager` that can bring its player back. It sets `Instance` in its created step.
class Reviver {
public:
    static inline Ref<Reviver> Instance;

    virtual void Revive() = 0;

protected:
    ~Reviver() = default;
};

/// Turns the revive offer down.
class ReviveDecliner {
public:
    virtual void Action() = 0;

protected:
    ~ReviveDecliner() = default;
};

/// Offers a revive for five seconds from each time its object becomes active, then declines it. Guarded.
class GameOverRewardedButton final : public RewardedButton {
public:
    Ref<Label> CountdownText;
    Ref<Image> CountdownImageFill;
    Ref<ReviveDecliner> _noThanksButton;

    void CollectReward() override;
    void RewardedClosed() override;
    void ShowRewardedVideo(const std::string& placementId) override;

private:
    void OnEnabled() override { Continue_CountdownAnimation(); }

    void Continue_CountdownAnimation();
    void updateCountdown(float t);

    TweenId tweenContinue = kNoTween;
};

}

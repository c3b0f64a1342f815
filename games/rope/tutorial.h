#pragma once

#include "engine/core/component.h"
#include "engine/tween/ease.h"
#include "games/rope/player.h"

namespace recess {

class Label;

}

namespace recess::rope {

/// The first level: a caption asks for a jump, then for a held jump that flips, and both together win it.
class TutorialLevel_Rinza : public Component {
public:
    static inline Ref<TutorialLevel_Rinza> Instance;
    /// What collecting the tutorial's win adds to the usual payout.
    static constexpr int kTutorialDiamonds = 100;

    Ref<Object> _tutorialCanvas;
    Ref<Label> _tapToJump, _holdToSalto, _wellDone;
    float _scaleUpDuration = 0.4f, _scaleDownDuration = 0.25f;
    Ease _easeTypeTapToJump = Ease::InBack, _easeTypeHoldSalto = Ease::OutBack;

    PlayerAction ActionToPerform() const { return _actionToPerform; }
    bool HasPlayerDoneSimpleJump() const { return _hasPlayerDoneSimpleJump; }
    bool HasPlayerDoneBackflip() const { return _hasPlayerDoneBackflip; }

    void EnableTutorialCanvas();
    /// The player has just done the awaited move.
    void OnActionMatch();
    void OnSimpleJumpCompleted();
    void OnBackflipCompleted();
    void AddTutoCoin();
    void Rewards();

private:
    void OnCreated() override;

    PlayerAction _actionToPerform = PlayerAction::SimpleJump;
    bool _hasPlayerDoneSimpleJump = false;
    bool _hasPlayerDoneBackflip = false;
};

/// Under the tutorial's player: each landing tells the tutorial which move was made.
class TutorialDetection : public Component {
public:
    void OnContactEnter(const Contact& contact) override;
};

}

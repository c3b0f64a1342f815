#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture.h"

namespace recess {

class Animator;
class Body;
class RagdollController;
class SpriteRenderer;
class Text3D;

}

namespace recess::rope {

enum class Vaski_EmotionType { HAPPY, SAD };

/// The emoji bubble over an opponent's head.
class Vaski_Bubble : public Component {
public:
    static constexpr float kShownSeconds = 1.5f;

    Ref<Object> BubbleGO;
    Ref<SpriteRenderer> EmojiDisplayer;

    /// Pops the bubble in with that emoji, and hides it a moment later.
    void ShowEmotion(Vaski_EmotionType emotion);
    void HideEmotion(bool instantly);
    void HideEmotion() { HideEmotion(false); }

private:
    void OnFirstFrame() override { HideEmotion(true); }
};

/// The emoji that the bubbles choose from.
class Vaski_BubbleManager : public Component {
public:
    static inline Ref<Vaski_BubbleManager> Instance;

    /// Neither may be empty.
    std::vector<Sprite> HappyEmojis, SadEmojis;

    Sprite GetEmoji(Vaski_EmotionType emotion) const;

private:
    void OnCreated() override { Instance = this; }
};

/// A computer opponent of the arena: it jumps whenever the rope reaches the zone in front of it, until it has
/// jumped as often as it planned, and then lets the rope take it.
class Opponent_Rinza : public Component {
public:
    static constexpr std::string_view kRemoteMaxJumpKey = "opponents_max_jump";
    /// The least planned jump count of a random draw, and the bounds of its remote maximum.
    static constexpr int kLeastRandomJumps = 5;
    static constexpr int kLowestMaximum = 2, kHighestMaximum = 16;
    static constexpr float kBackflipLift = 1.4f;

    bool hasRandomJumpNumber = true;
    /// The excluded top of the random draw. A remote value replaces it before the first frame.
    int maxJumpNumber = 10;
    int _minJumpNumberBeforeFall = 3;
    int _maxJumpNumberBeforeFall = 5;
    float _jumpForce = 9;
    /// One jump in this many is a backflip.
    int _backflipChances = 3;
    /// Its children are the hats it may wear.
    Ref<Object> _hatRoot;
    Ref<Text3D> _opponentName;
    Ref<Vaski_Bubble> BubbleDisplayer;
    Ref<Body> _rb;
    Ref<Animator> _animator;
    Ref<RagdollController> _ragdollController;

    bool IsDead() const { return _isDead; }
    bool IsGrounded() const { return _isGrounded; }
    int JumpBeforeDie() const { return _jumpNumberBeforeFallThisLevel; }
    int JumpsDone() const { return _currentJumpNumber; }
    const Ref<Text3D>& OpponentName() const { return _opponentName; }

    /// The rope took it out.
    void OnHit();
    /// Gloats a moment later.
    void Mock();
    void SetJumpNumber(int number);
    void SetName(const std::string& theName);
    void AfterSkull();

    void OnTriggerEnter(Collider& other) override;
    void OnContactEnter(const Contact& contact) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void ReadRemoteMaximum();
    void PlanJumps();
    void PutOnAHat();
    void Jump();
    void ShowEmotion(Vaski_EmotionType emotion);

    int _jumpNumberBeforeFallThisLevel = 0;
    int _currentJumpNumber = 0;
    bool _isGrounded = true;
    bool _isDead = false;
};

/// Marks an opponent's entrance effect.
class OpponentIntro : public Component {};

}

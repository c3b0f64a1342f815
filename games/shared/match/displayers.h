#pragma once

#include "engine/core/component.h"

namespace recess {

class Label;
class Participant;
class SpriteRenderer;
class Text3D;
class TimedMatch;

/// The name, score and rank that float over a player, with a crown for the leader.
class IOInfoDisplayer3D : public Component {
public:
    Ref<SpriteRenderer> RankBackground;
    Ref<Text3D> NameDisplayer;
    Ref<Text3D> RankDisplayer;
    Ref<Text3D> ScoreDisplayer;
    /// Optional.
    Ref<Object> HumanHighlightGO;
    Ref<Object> FirstRankGO;
    Ref<Object> DeadGO;

    void Init(const Ref<Participant>& player);
    void SetDead();

private:
    void UpdateScoreDisplay();
    void UpdateRankDisplay();
    void TakeCrown();

    Ref<Participant> displayedPlayer;
    int lastRank = -1;
};

/// Counts the match down in the label on its object, which turns red and throbs for the last ten seconds.
class IOTimerDisplayer : public Component {
public:
    Ref<TimedMatch> Match;
    std::string TimeSuffix = "s";

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void updateTimeDisplay();
    void CriticalAnimation();

    Ref<Label> TimeDisplayer;
    bool critical = false;
};

/// Points its object at the main camera, or away from it.
class LookAtCamera : public Component {
public:
    bool FlipZ = false;

private:
    void OnFrame() override;
};

/// Points its object away from the camera that was the main one at its first frame.
class UiLookAtCam : public Component {
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Object> t;
};

/// Gives its object the main camera's rotation, so that it reads level anywhere on the screen.
class AlignWithCamera : public Component {
    void OnLateFrame() override;
};

}

#pragma once

#include "engine/core/component.h"

namespace recess {

enum class ChallengeState { IN_PROGRESS, COMPLETED, CLAIMED };

/// A small goal that counts named game events. Its object's name is its identity in the store.
class Challenge : public Component {
public:
    float Target = 1;
    ChallengeState CurrentStatus = ChallengeState::IN_PROGRESS;
    /// When off, every load starts from nothing.
    bool ProgressOverSessions = true;
    bool CurrentlyTracked = true;

    const std::string& ChallengeUniqueID() const { return Name(); }
    std::string Key_Status() const { return "Key_" + Name() + "_status_"; }
    std::string Key_Progress() const { return "Key_" + Name() + "_progress_"; }
    float CurrentProgress() const { return m_CurrentProgress; }

    /// Not clamped; 0 for a target of 0.
    virtual float GetProgress01() const { return Ratio(m_CurrentProgress, Target); }
    virtual void ReceiveEvent(const std::string& /*eventName*/) {}
    virtual std::string DescriptionText() const;
    /// Completes the challenge if it has reached its target.
    virtual bool CheckIfSuccess();

    void SaveProgress() const;
    void LoadProgress();
    /// Also in the store.
    void ResetProgress();
    void SetComplete() { Finish(ChallengeState::COMPLETED); }
    void SetClaimed() { Finish(ChallengeState::CLAIMED); }

protected:
    bool InProgress() const { return CurrentStatus == ChallengeState::IN_PROGRESS; }
    /// While in progress: counts one more, then tests for success.
    void CountOne();

    float m_CurrentProgress = 0;

private:
    void Finish(ChallengeState status);
};

class Challenge_CompleteXLevels final : public Challenge {
public:
    void ReceiveEvent(const std::string& eventName) override;
    std::string DescriptionText() const override;
};

/// Completes on the level-up that leaves level `Target`.
class Challenge_ReachLevelX final : public Challenge {
public:
    void ReceiveEvent(const std::string& eventName) override;
    std::string DescriptionText() const override;
    bool CheckIfSuccess() override;
};

}

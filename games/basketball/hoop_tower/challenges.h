#pragma once

#include <deque>

#include "services/challenges/challenge.h"

// The tower's kinds of challenge.
namespace recess::hoop_tower {

/// Counts stars that are picked up and stars that are granted alike.
class Brenx_Challenge_CollectXStars final : public Challenge {
public:
    std::string DescriptionText() const override;
    void ReceiveEvent(const std::string& eventName) override;
};

enum class Dunks { Any, Perfect };

/// Counts dunks.
class DunkChallenge : public Challenge {
public:
    std::string DescriptionText() const override;
    void ReceiveEvent(const std::string& eventName) override;

protected:
    explicit DunkChallenge(Dunks counted) : m_Counted(counted) {}

    bool Counts(std::string_view eventName) const;

private:
    Dunks m_Counted;
};

/// Counts dunks since the last miss.
class DunkRunChallenge : public DunkChallenge {
public:
    std::string DescriptionText() const override;
    void ReceiveEvent(const std::string& eventName) override;

protected:
    using DunkChallenge::DunkChallenge;
};

/// Counts the dunks of the last few seconds, whatever its status: a claimed one can be completed again.
class TimedDunkChallenge : public DunkChallenge {
public:
    float MaxDuration = 10;

    std::string DescriptionText() const override;
    void ReceiveEvent(const std::string& eventName) override;
    /// Lets old dunks age out first.
    bool CheckIfSuccess() override;
    void UpdateStatus() { CheckIfSuccess(); }
    void DEBUG_CheckStatus() const;

protected:
    using DunkChallenge::DunkChallenge;

private:
    void OnFirstFrame() override;

    /// Oldest first.
    std::deque<float> eventTimeStamps;
};

class Brenx_Challenge_DunkX final : public DunkChallenge {
public:
    Brenx_Challenge_DunkX() : DunkChallenge(Dunks::Any) {}
};

class Brenx_Challenge_DunkXPerfect final : public DunkChallenge {
public:
    Brenx_Challenge_DunkXPerfect() : DunkChallenge(Dunks::Perfect) {}
};

class Brenx_Challenge_DunkXInARow final : public DunkRunChallenge {
public:
    Brenx_Challenge_DunkXInARow() : DunkRunChallenge(Dunks::Any) {}
};

/// A plain dunk neither counts nor ends the run.
class Brenx_Challenge_DunkXPerfectInARow final : public DunkRunChallenge {
public:
    Brenx_Challenge_DunkXPerfectInARow() : DunkRunChallenge(Dunks::Perfect) {}
};

class Brenx_Challenge_DunkXInYSeconds final : public TimedDunkChallenge {
public:
    Brenx_Challenge_DunkXInYSeconds() : TimedDunkChallenge(Dunks::Any) {}
};

class Brenx_Challenge_DunkXPerfectInYSeconds final : public TimedDunkChallenge {
public:
    Brenx_Challenge_DunkXPerfectInYSeconds() : TimedDunkChallenge(Dunks::Perfect) {}

    void ReceiveEvent(const std::string& eventName) override;
};

}

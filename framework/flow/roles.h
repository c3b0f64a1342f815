#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/math/vector.h"

// What the level flow asks of the layers above it. A component takes a role by deriving from it and setting the
// role's `Instance` in its created step. A role that nobody takes is skipped.
namespace recess {

/// Counts named game events towards the player's challenges.
class ChallengeTracker {
public:
    static inline Ref<ChallengeTracker> Instance;

    virtual void DispatchChallengeEvent(const std::string& eventName, int value) = 0;

protected:
    ~ChallengeTracker() = default;
};

/// Knows whether a rewarded video can be offered.
class RewardedAdSource {
public:
    static inline Ref<RewardedAdSource> Instance;

    virtual bool isRewardedAdAvailable() const = 0;
    /// The state of the video as the developer panel shows it: "READY", "LOADING" and so on.
    virtual std::string RewardedAdStateName() const = 0;

protected:
    ~RewardedAdSource() = default;
};

/// Knows where the main camera stands during play.
class CameraPlacer {
public:
    static inline Ref<CameraPlacer> Instance;

    virtual void SetCamPlace() = 0;

protected:
    ~CameraPlacer() = default;
};

/// A camera that wants to know when play starts, before anyone else.
class SessionCamera {
public:
    static inline Ref<SessionCamera> Instance;

    virtual void OnPlay() = 0;

protected:
    ~SessionCamera() = default;
};

/// A level whose losses are reported to analytics, and which may be played against opponents.
class Match {
public:
    static inline Ref<Match> Instance;

    virtual int CurrentLevel() const = 0;
    virtual int MatchScore() const = 0;
    /// True when there are opponents to bring in.
    virtual bool IsIO() const = 0;
    virtual int CharacterCountAtStart() const = 0;
    /// The player's place, were they to drop out now.
    virtual int PlayerRank() const = 0;
    virtual Sequence EnableOpponents() = 0;

protected:
    ~Match() = default;
};

/// Shows where the player ended in a `Match`.
class MatchLeaderboard {
public:
    static inline Ref<MatchLeaderboard> Instance;

    virtual void InitializeGameOverLeaderboard(int total, int position) = 0;
    virtual void InitializeSuccessLeaderboard(int total) = 0;

protected:
    ~MatchLeaderboard() = default;
};

/// The title screen's road to a treasure, redrawn whenever the player comes back to that screen.
class TreasureRoad {
public:
    static inline Ref<TreasureRoad> Instance;

    virtual void EnableRoadChest() = 0;

protected:
    ~TreasureRoad() = default;
};

/// The player that rides a track to its finish, for a progress bar that follows it there.
class TrackRider {
public:
    static inline Ref<TrackRider> Instance;

    virtual Vector3 RiderPosition() const = 0;

protected:
    ~TrackRider() = default;
};

}

#pragma once

#include "engine/core/callback.h"

namespace recess {

/// A social network. Its callbacks arrive between frames.
class SocialService {
public:
    virtual ~SocialService() = default;

    /// `onGameShown` hears when a window of the network covers the game (false) and uncovers it (true).
    virtual void Initialize(Callback<> onInitialized, Callback<bool> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
};

/// The provider of this run.
SocialService& Social();

}

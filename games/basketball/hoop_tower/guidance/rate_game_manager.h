#pragma once

#include "engine/core/component.h"

namespace recess {

class Image;

}

namespace recess::hoop_tower {

/// Runs the panel that asks the player to rate the game.
class RateGameManager final : public Component {
public:
    static constexpr Color kChosenStarColor{1, 0.92f, 0.016f, 1};
    static inline Ref<RateGameManager> Instance;

    /// The store page that a high rating opens, if there is one.
    std::string Url;
    std::vector<Ref<Image>> listStars;

    /// True once the player has rated or declined.
    static bool IsAnswered();

    void DisplayRate(bool display);
    /// The first star is 0.
    void PressStar(int index);
    void RemindMeLater();
    void NoThanks();
    /// Called before every restart and level change; there is nothing to keep.
    void SetRestartValue() {}

private:
    void OnCreated() override { Instance = this; }
};

}

#pragma once

#include "framework/input/roles.h"
#include "framework/ui/ui_panel.h"

namespace recess {
class Label;
}

namespace recess::tanks {

class IOPlayer;
class Tank;

/// Hands the touch zones' steering to the human's tank.
class PlayerBrusko : public Component, public SteeredPlayer {
public:
    static inline Ref<PlayerBrusko> Instance;

    Ref<IOPlayer> SelfIOPlayer;
    Ref<Tank> PlayerTank;

    void SetMovement(bool state) override;
    /// The tank heads the way the finger moved: screen right is world +x, screen up is world +z.
    void SetDirection(Vector2 drag) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
};

/// The death screen: it names whoever's missile killed the human.
class UIPanelKilledBy : public UIPanel {
public:
    Ref<Label> KilledByTextDisplayer;

    void Show(float animDuration) override;
};

}

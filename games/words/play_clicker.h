#pragma once

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/input/scene_clicks.h"

namespace recess::words {

/// Clicks from the frame after it has appeared, so that the press on the button that started the game reaches
/// nothing in the scene. It may look past triggers, which are then openings rather than things to tap.
class PlayClicker final : public RayCastClicker {
public:
    bool ClicksTriggers = true;

    void Click() override {
        if (ClicksTriggers) return RayCastClicker::Click();
        const auto hit = Physics::CastRay(Camera::Main()->ScreenPointToRay(Input::PointerPosition()), kInfinity,
                                          kAllLayers, Triggers::Ignore);
        if (!hit) return;
        if (const auto clickable = hit->Target->Owner().FindInParents<ClickableGameObject>())
            clickable->OnClick(hit->Point);
    }

private:
    void OnFrame() override {
        if (m_Ready) RayCastClicker::OnFrame();
        m_Ready = true;
    }

    bool m_Ready = false;
};

}

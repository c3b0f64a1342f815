#include "games/driving/drift/drift_run.h"

#include "engine/physics/body.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_controller.h"

namespace recess::driving {

void DriftRun::Start(DriftControlType type) {
    Car->DriftControl = type;
    // The forces type steers by turning the body, so it may turn about its up axis; the others turn it themselves.
    if (const auto body = Car->Owner().Find<Body>()) {
        body->FrozenRotation = type == DriftControlType::TYPE_2 ? Axes{.X = true, .Z = true} : kAllAxes;
    }
    if (SteeringButtons) SteeringButtons->SetActive(type == DriftControlType::TWO_BUTTONS);
    // The forces type counts no distance, and shows none.
    if (DistanceText && DistanceText->Owner().Parent()) {
        DistanceText->Owner().Parent()->SetActive(type != DriftControlType::TYPE_2);
    }
    UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
    Car->Ignite();
    m_Running = true;
}

void DriftRun::ContinueRun() {
    Car->Continue();
    m_Running = false;
    UIController::Instance->ShowPanel(UIPanelName::TITLE_SCREEN);
}

void DriftRun::OnFrame() {
    if (DistanceText) DistanceText->Text = std::to_string(static_cast<int>(Car->DistanceDone)) + " m";
    if (m_Running && !Car->IsAlive) {
        m_Running = false;
        // Time has all but stopped, so the panel shows at once.
        UIController::Instance->ShowPanelInstantly(UIPanelName::GAME_OVER);
    }
}

}

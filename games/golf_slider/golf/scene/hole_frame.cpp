/*
 * Sets up what surrounds a golf hole: title, gameplay panel, result card, praise feedback and kill
 * zone. The caller's `holed` test is polled by HoleResult, which brings up the result panel once
 * it turns true. Every button on the card reloads the scene, so Replay changes only the wording
 * and the number of buttons; whether the course differs depends on what the reloaded scene builds.
 */
#include "games/golf_slider/golf/scene/hole_frame.h"

#include "engine/physics/collider.h"
#include "engine/text/text_3d.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/ui/ui_controller.h"
#include "kit/effects/effects.h"
#include "kit/sounds/sound_setup.h"
#include "kit/widgets/widgets.h"

namespace recess::golf {
namespace {

using namespace kit;

/// Shows the result a moment after the ball has sunk, once.
class HoleResult : public Component {
public:
    std::function<bool()> Holed;

private:
    // The flag is set before the delayed call, so a test that stays true through the 1.5 seconds
    // still queues only one result. An empty function counts as not holed.
    void OnFrame() override {
        if (m_Shown || !Holed || !Holed()) return;
        m_Shown = true;
        CallAfter("ShowResult", 1.5f, [] {
            PlaySound(Sound::Win);
            UIController::Instance->ShowPanel(UIPanelName::LEVEL_SUCCESS);
        });
    }

    bool m_Shown = false;
};

}

HoleFrame AddHoleFrame(std::string title, std::string howToPlay, Replay replay, std::function<bool()> holed) {
    auto& manager = NewObject("GameManager").Add<GameManager>();
    manager.Owner().Add<HoleResult>().Holed = std::move(holed);
    UIController& ui = Interface();
    TitleScreen(Panel(ui, UIPanelName::TITLE_SCREEN), std::move(title), std::move(howToPlay))
        .Play.OnClick(manager, &GameManager::StartSession);
    auto& gameplay = Panel(ui, UIPanelName::GAMEPLAY);

    auto& result = Panel(ui, UIPanelName::LEVEL_SUCCESS);
    Dim(result);
    // A hole sunk is a win: rays and confetti behind the card, as on the other games' win panels.
    Rays(result, AtCenter(140), 1100);
    Object& card = Popup(result, "IN THE HOLE!", {760, 700});
    // The confetti is made after the card and then takes over the card's place among the siblings,
    // which puts it behind the card.
    ConfettiOnShow(result).SetSiblingIndex(card.SiblingIndex());
    if (replay == Replay::NewCourse) {
        PrimaryButton(card, "next", "NEXT", AtBottom(285)).OnClick(manager, [] { ReloadScene(); });
        SecondaryButton(card, "retry", "RETRY", AtBottom(100)).OnClick(manager, [] { ReloadScene(); });
        Text(card, "A new course is waiting.", AtCenter(130), 46, kSlate);
    } else {
        PrimaryButton(card, "retry", "PLAY AGAIN", AtBottom(190)).OnClick(manager, [] { ReloadScene(); });
        Text(card, "Tee off on this hole again.", AtCenter(130), 46, kSlate);
    }
    AddSounds(Music::Calm);
    return {ui, gameplay};
}

void AddBallFeedback(Object& carrier, const UIController& ui, Vector3 offset) {
    auto& feedback = NewObject("Feedback").Add<FeedbackManager>();
    feedback.flashImage = ui.FlashImage;
    Object& anchor = carrier.AddChild("TextAnchor").SetLocalPosition(offset);
    Object& text = NewTemplate("Praise");
    // Keeping the local pose leaves the label at the anchor itself, so `offset` alone decides
    // where praise appears.
    text.SetParent(anchor, Keep::LocalPose);
    auto& label = text.Add<Text3D>("", 0.6f);
    label.FacesCamera = label.AlwaysOnTop = true;
    feedback.RichFeedback = label;
    // The burst hangs on the feedback object instead of the anchor, so it does not ride along with
    // the carrier.
    feedback.ExplosionParticles = StarBurst(feedback.Owner().AddChild("Burst"));
}

void AddKillZone(float height) {
    // The tag is what PlayerGolfBall_V2 and PlayerGolfBall_V3 test before they put themselves
    // back.
    Object& killZone = NewObject("KillZone").SetPosition({0, height, 0}).SetTag("KillZone");
    killZone.SetLayer(Layer::Named("Enemy"));
    killZone.Add<BoxCollider>(Vector3(6000, 10, 6000)).SetTrigger();
}

}

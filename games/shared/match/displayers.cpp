/*
 * Keeps the texts and marks of a match up to date by polling: the name tag reads its player's
 * score and rank, and the timer reads the match's remaining time. Neither does anything until it
 * has its source, from `Init` for the tag and from the `Match` field for the timer. The remaining
 * components turn their objects by the camera on each frame.
 */
#include "games/shared/match/displayers.h"

#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "framework/util/value_convertor.h"
#include "games/shared/match/announcement_manager.h"
#include "games/shared/match/participant.h"
#include "games/shared/match/timed_match.h"

namespace recess {
namespace {

constexpr float kCrownSeconds = 0.25f;
/// The lead changes hands too often at first to be news.
constexpr float kQuietOpening = 5;
constexpr float kCriticalSeconds = 10;

}

void IOInfoDisplayer3D::Init(const Ref<Participant>& player) {
    if (!player) return Log::Error("Can't init with null pilot");
    displayedPlayer = player;
    NameDisplayer->Text = player->PlayerName;
    ScoreDisplayer->Text = "0";
    if (player->HumanPlayer && HumanHighlightGO) HumanHighlightGO->SetActive(true);
    DeadGO->SetActive(false);
    FirstRankGO->SetActive(false);
    // The score is read ten times a second and the rank twice, so a change of lead can take half a
    // second to show.
    CallEvery("UpdateScoreDisplay", 0, 0.1f, &IOInfoDisplayer3D::UpdateScoreDisplay);
    CallEvery("UpdateRankDisplay", 0, 0.5f, &IOInfoDisplayer3D::UpdateRankDisplay);
    RankBackground->Tint = player->PlayerColor;
}

// The skull takes the place of the score, since `AddNameTag` puts both at the same x and y.
void IOInfoDisplayer3D::SetDead() {
    DeadGO->SetActive(true);
    ScoreDisplayer->Owner().SetActive(false);
}

void IOInfoDisplayer3D::UpdateScoreDisplay() {
    ScoreDisplayer->Text = ValueConvertor::ConvertDoubleToString(displayedPlayer->CurrentScore());
}

void IOInfoDisplayer3D::UpdateRankDisplay() {
    const int rank = displayedPlayer->CurrentRank();
    // Only a change goes further, or the leader's crown would grow again at each poll. `lastRank`
    // starts at -1, which no real rank equals, so the first poll draws the number.
    if (rank == lastRank) return;
    lastRank = rank;
    RankDisplayer->Text = ToText(rank);
    if (rank == 1) {
        TakeCrown();
    } else if (FirstRankGO->IsActiveSelf()) {
        CancelTweens(FirstRankGO);
        TweenScale(FirstRankGO, Vector3(0), kCrownSeconds).Ease(Ease::InBack).ThenDeactivate();
    }
}

void IOInfoDisplayer3D::TakeCrown() {
    // Only the message is held back in the opening seconds; the crown appears regardless.
    if (displayedPlayer->HumanPlayer && displayedPlayer->Match->ElapsedSessionTime() > kQuietOpening) {
        Announce("You're in first place!", AnnouncementIconName::TOOK_FRIST_PLACE);
    }
    FirstRankGO->SetActive(true).SetLocalScale(0);
    // If the lead was lost a moment ago, the crown is still shrinking, and the end of that tween
    // would switch it off again.
    CancelTweens(FirstRankGO);
    TweenScale(FirstRankGO, Vector3(1), kCrownSeconds).Ease(Ease::OutBack);
}

void IOTimerDisplayer::OnCreated() {
    TimeDisplayer = Owner().Find<Label>();
}

void IOTimerDisplayer::OnFirstFrame() {
    // `Match` must be set before the first frame; without it the polling never starts.
    if (!Match) return Log::Error("Can't find IOGameManager Instance");
    updateTimeDisplay();
    CallEvery("updateTimeDisplay", 0, 0.05f, &IOTimerDisplayer::updateTimeDisplay);
}

void IOTimerDisplayer::updateTimeDisplay() {
    const float remaining = Match->RemainingSessionTime();
    TimeDisplayer->Text = Format(remaining, "00.0") + TimeSuffix;
    // The flag lets the animation start once. This runs twenty times a second, and would otherwise
    // add a tween each time.
    if (!critical && remaining <= kCriticalSeconds) CriticalAnimation();
}

void IOTimerDisplayer::CriticalAnimation() {
    critical = true;
    TimeDisplayer->Tint = {1, 0, 0, 1};
    TweenScale(TimeDisplayer, Vector3(1.1f), 0.5f).PingPong();
}

void LookAtCamera::OnFrame() {
    Owner().LookAt(Camera::Main()->Owner().Position());
    if (FlipZ) Owner().Face(-Owner().Forward());
}

void UiLookAtCam::OnFirstFrame() {
    t = Camera::Main()->Owner();
}

void UiLookAtCam::OnFrame() {
    // Position minus camera position points away from the camera: an object at z 0 with the camera
    // at z -10 faces along +z.
    Owner().Face(Owner().Position() - t->Position());
}

void AlignWithCamera::OnLateFrame() {
    Owner().SetRotation(Camera::Main()->Owner().Rotation());
}

}

/*
 * Adds a participant's points and reports its death to the leaderboard; the match is asked first,
 * and the game's own hook comes last.
 */
#include "games/shared/match/participant.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "games/shared/match/fake_name_generator.h"
#include "games/shared/match/leaderboard.h"
#include "games/shared/match/timed_match.h"

namespace recess {

void Participant::OnCreated() {
    if (!HumanPlayer) PlayerName = FakeNameGenerator::GetFakeName();
}

void Participant::AddScore(int n) {
    if (!Match->InGame()) return;
    m_CurrentScore = SaturatingAdd(m_CurrentScore, n);
    if (Board) Board->UpdateScoreboard();
    OnScored();
}

void Participant::Die() {
    IsAlive = false;
    Board->CheckGameEnd();
}

void Participant::WidenView(float degrees) {
    const float from = Camera::Main()->FieldOfView;
    // The target is relative to the present width: from 60, widening by 5 ends at 65, and a later
    // call starts from the width reached by then.
    TweenValue(this, from, from + degrees, 1).Ease(Ease::InOutSine).OnUpdate(this, &Participant::updateCamSize);
}

void Participant::updateCamSize(float t) {
    Camera::Main()->FieldOfView = t;
}

}

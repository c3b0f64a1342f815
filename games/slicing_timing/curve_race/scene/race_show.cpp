/*
 * Adds the looks and sounds of a race by watching it: nothing here changes the race's own state.
 * Marble models and the camera are updated in the late frame, after the ordinary updates have
 * moved the balls. The show compares each frame with what it remembered, so a sound marks a
 * change.
 */
#include "games/slicing_timing/curve_race/scene/race_show.h"

#include "engine/core/scene.h"
#include "framework/camera/camera_feedback.h"
#include "kit/sounds/sound_setup.h"

namespace recess::slicing_timing {

using kit::PlaySound;
using kit::Sound;

void RollingLook::OnLateFrame() {
    const Vector3 at = Owner().Position();
    // The first frame only records the place; otherwise the marble would spin by its distance from
    // the origin.
    if (m_Placed && Radius > 0) {
        const Vector3 moved = ProjectOnPlane(at - m_Last, kUp);
        // At radius 0.32, a move of 0.2 turns it 0.625 radians, about 36 degrees.
        const float distance = Length(moved);
        // A marble rolls about the axis across its way, by the distance over its radius.
        if (distance > 0) Owner().TurnAbout(Unit(Cross(kUp, moved)), Degrees(distance / Radius));
    }
    m_Last = at;
    m_Placed = true;
}

void ChaseCamera::OnFirstFrame() {
    // Starts in place, so the camera does not glide in.
    if (Race && Race->_playerBall) Owner().SetPosition(Race->_playerBall->Position() + Offset);
}

void ChaseCamera::OnLateFrame() {
    if (!Race || !Race->_playerBall) return;
    constexpr float kSmoothing = 0.25f;
    const Vector3 target = Race->_playerBall->Position();
    Owner().SetPosition(SmoothDamp(Owner().Position(), target + Offset, m_Velocity, kSmoothing, Time::Delta()));
    Owner().LookAt(target + kForward * Ahead);
}

void RaceShow::OnFrame() {
    if (!Race) return;
    if (!m_Watching) {
        for (const Ref<OpponentBall>& ball : Race->_opponentsBalls) m_Rivals.emplace_back(ball, Vector3(0));
        m_Watching = true;
    }
    for (auto& [ball, at] : m_Rivals) {
        if (ball) at = ball->Owner().Position();
    }
    // A rival gone from the scene was knocked out where it was last seen.
    std::erase_if(m_Rivals, [this](const auto& rival) {
        if (rival.first) return false;
        if (KnockOut) Copy(*KnockOut, rival.second, kNoRotation).SetActive(true);
        PlaySound(Sound::Hit);
        return true;
    });
    // With progression at 0.2, rolling begins above 0.1.
    const bool rolling = Race->gameON && Race->_currentPlayerProgress > Race->progression / 2;
    if (rolling && !m_Rolling) PlaySound(Sound::Whoosh);
    m_Rolling = rolling;
    // The result is announced once.
    if (m_Ended || (!Race->_hasWon && !Race->_isGameOver)) return;
    m_Ended = true;
    PlaySound(Race->_hasWon ? Sound::Win : Sound::Lose);
    if (Race->_isGameOver && CameraFeedback::Instance) CameraFeedback::Instance->ScreenshakeHard();
}

}

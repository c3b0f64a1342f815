/*
 * Takes a match from the title to an end panel by way of `CurrentGameState` and named delayed
 * calls. `StartSession` sets the state and the start time before it schedules anything, so the
 * banners and the end count from one moment. The end comes from the scheduled call or from an
 * outside `StopSession`, and both take the same path.
 */
#include "games/shared/match/timed_match.h"

#include "engine/input/input.h"
#include "engine/math/format.h"
#include "framework/ui/ui_controller.h"
#include "games/shared/match/announcement_manager.h"

namespace recess {
namespace {

constexpr std::string_view kStopCall = "StopSession";
constexpr float kDeathPanelDelay = 2;

}

float TimedMatch::ElapsedSessionTime() const {
    // Capped because the state can outlast the clock: a death at 59 of 60 seconds keeps `IN_GAME`
    // until 61.
    return InGame() ? std::min(SessionTime, Time::Now() - gameStartTime) : 0;
}

void TimedMatch::OnCreated() {
    Time::SetScale(1);
}

void TimedMatch::OnFirstFrame() {
    UIController::Instance->ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
}

void TimedMatch::OnFrame() {
    if (Input::KeyPressed(Key::Escape)) Retry();
}

void TimedMatch::StartSession() {
    if (InGame()) return;
    CurrentGameState = IOGameState::IN_GAME;
    gameStartTime = Time::Now();
    UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
    StopAfter(SessionTime);
    BeginSession();
    Started().Raise();
}

void TimedMatch::BeginSession() {
    ScheduleTimeBanner("show30sAnnouncement", 30);
    ScheduleTimeBanner("showCriticalTimeAnnouncement", 10);
}

void TimedMatch::ScheduleTimeBanner(std::string_view callName, int secondsLeft) {
    const float delay = SessionTime - static_cast<float>(secondsLeft);
    // A banner due at or before the start is dropped: in a 20-second session the 30-second one
    // gets -10 and is skipped.
    if (delay <= 0) return;
    CallAfter(callName, delay,
              [secondsLeft] { Announce(ToText(secondsLeft) + " Seconds Left!", AnnouncementIconName::TIMER_UPDATE); });
}

void TimedMatch::StopAfter(float seconds) {
    CancelCalls(kStopCall);
    CallAfter(kStopCall, seconds, [this] { StopSession(); });
}

void TimedMatch::StopSession(bool humanDead) {
    if (CurrentGameState == IOGameState::TIME_UP) return;
    OnStopping(humanDead);
    // After a death the state is still `IN_GAME`, so a timed end left in place could pass the
    // check above and show the other panel during the delay.
    CancelCalls(kStopCall);
    if (humanDead) {
        CallAfter("delayedKillGameOver", kDeathPanelDelay, &TimedMatch::delayedKillGameOver);
    } else {
        UIController::Instance->ShowPanel(UIPanelName::IO_SESSION_END);
        CurrentGameState = IOGameState::TIME_UP;
        OnTimeUp();
    }
    Ended().Raise();
}

void TimedMatch::delayedKillGameOver() {
    UIController::Instance->ShowPanel(UIPanelName::IO_DEAD);
    CurrentGameState = IOGameState::HUMAN_DEAD;
}

void TimedMatch::Retry() {
    ReloadScene();
}

}

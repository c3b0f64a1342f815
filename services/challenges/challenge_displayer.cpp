/*
 * Redraws the description, bar, fill and count of one challenge from a repeating call that starts
 * at the first frame.
 */
#include "services/challenges/challenge_displayer.h"

#include "engine/math/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace recess {
namespace {

constexpr std::string_view kRefreshCall = "DisplayCurrentChallengeState";
constexpr float kRefreshSeconds = 0.25f;

}

void ChallengeDisplayer::OnFirstFrame() {
    CancelCalls(kRefreshCall);
    CallEvery(kRefreshCall, 0, kRefreshSeconds, &ChallengeDisplayer::DisplayCurrentChallengeState);
}

void ChallengeDisplayer::DisplayCurrentChallengeState() {
    // Without a challenge the last texts stay on screen.
    if (!ChallengeToDisplay) return;
    const Challenge& challenge = *ChallengeToDisplay;
    if (ChallengeDescription) ChallengeDescription->Text = challenge.DescriptionText();
    if (ChallengeProgressJauge) ChallengeProgressJauge->SetValue(challenge.GetProgress01());
    // Progress may pass 1, as when a level goal has counted 3 events for a Target of 2, so the
    // fill is cut to 1; the slider gets the raw ratio.
    if (ChallengeProgressFill) ChallengeProgressFill->FillAmount = Clamp01(challenge.GetProgress01());
    if (ChallengeProgressText) {
        ChallengeProgressText->Text = ToText(challenge.CurrentProgress()) + "/" + ToText(challenge.Target);
    }
}

}

/*
 * Waits for the run's end, sets the matching line at once and, after a short delay, pops up the
 * plate it lies on.
 */
#include "games/slicing_timing/chainsaw/run_end_line.h"

#include "engine/tween/tween.h"

namespace recess::slicing_timing {
namespace {

constexpr float kPopSeconds = 0.35f;
/// Long enough for the end to be seen before it is explained.
constexpr float kDelay = 0.6f;

}

Object& RunEndLine::Plate() const {
    Object& label = Line->Owner();
    // A label without a parent serves as its own plate.
    return label.Parent() ? *label.Parent() : label;
}

void RunEndLine::OnFirstFrame() {
    Plate().SetActive(false);
    Chainsaw->Won.Add(this, [this] { Show(WonText); });
    Chainsaw->Died.Add(this, [this] { Show(LostText); });
}

void RunEndLine::Show(const std::string& text) {
    Line->Text = text;
    CallAfter("Show", kDelay, [this] {
        Object& line = Plate();
        line.SetActive(true).SetLocalScale(Vector3(0));
        // Unscaled, so that a slow motion does not slow the pop.
        TweenScale(line, Vector3(1), kPopSeconds).Ease(Ease::OutBack).Unscaled();
    });
}

}

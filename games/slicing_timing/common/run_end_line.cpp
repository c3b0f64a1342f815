/*
 * Writes the text as soon as the run ends, but pops the plate up only after a short delay, growing
 * it from nothing. The plate starts hidden, from the component's first frame.
 */
#include "games/slicing_timing/common/run_end_line.h"

#include "engine/tween/tween.h"

namespace recess::slicing_timing {
namespace {

constexpr float kPopSeconds = 0.35f;
/// Long enough for the end to be seen before it is explained.
constexpr float kDelay = 0.6f;

}

Object& RunEndLine::Plate() const {
    // A label without a parent serves as its own plate.
    Object& label = Line->Owner();
    return label.Parent() ? *label.Parent() : label;
}

void RunEndLine::ShowOn(Event<>& ended, std::string text) {
    ended.Add(this, [this, text = std::move(text)] { Show(text); });
}

void RunEndLine::OnFirstFrame() {
    Plate().SetActive(false);
}

void RunEndLine::Show(const std::string& text) {
    Line->Text = text;
    if (Replaces) Replaces->SetActive(false);
    CallAfter("Show", kDelay, [this] {
        Object& line = Plate();
        line.SetActive(true).SetLocalScale(Vector3(0));
        TweenScale(line, Vector3(1), kPopSeconds).Ease(Ease::OutBack).Unscaled();
    });
}

}

/*
 * Runs a repeating tween from 0 to 1 and writes the gradient's colour at that point to every
 * target that is set. The colour found before the cycle is kept so that `StopFade` can paint it
 * back.
 */
#include "framework/motion/color_tint_fade.h"

#include "engine/render/sprite_renderer.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace recess {

void ColorTintFade::OnFirstFrame() {
    if (playOnStart) FadeToNextColor();
}

void ColorTintFade::FadeToNextColor() {
    defaultColor = GetDefaultColor();
    Tween cycle = TweenValue(this, 0, 1, FadeDuration).OnUpdate(this, [this](float t) { Paint(FadeColors.At(t)); });
    if (PingPong) {
        cycle.PingPong();
    } else {
        cycle.Repeat();
    }
}

void ColorTintFade::StopFade() {
    CancelTweens(this);
    // Follows the cancelling, or a running cycle would paint over it. Every target gets this one
    // colour, whatever it had before.
    Paint(defaultColor);
}

Color ColorTintFade::GetDefaultColor() const {
    const auto colors = TargetColors();
    return colors.empty() ? kBlack : *colors.front();
}

std::vector<Color*> ColorTintFade::TargetColors() const {
    std::vector<Color*> colors;
    // The first target set in this order decides `defaultColor`.
    if (ImageColor) colors.push_back(&ImageColor->Tint);
    if (MaterialColor) colors.push_back(&MaterialColor->Tint);
    if (RendererColor) colors.push_back(&RendererColor->Tint);
    if (TextColor) colors.push_back(&TextColor->Tint);
    if (UIText) colors.push_back(&UIText->Tint);
    return colors;
}

void ColorTintFade::Paint(Color color) const {
    for (Color* target : TargetColors()) *target = color;
}

}

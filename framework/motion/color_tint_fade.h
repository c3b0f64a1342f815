#pragma once

#include "engine/core/component.h"
#include "engine/math/gradient.h"
#include "engine/render/material.h"

namespace recess {

class Image;
class Label;
class SpriteRenderer;
class Text3D;

/// Cycles the colour of its targets along a gradient, for ever.
class ColorTintFade : public Component {
public:
    bool playOnStart = true;
    float FadeDuration = 0.5f;
    Gradient FadeColors;
    /// Otherwise each pass starts again from the beginning.
    bool PingPong = true;

    // The targets. Each is optional.
    Ref<Image> ImageColor;
    MaterialPtr MaterialColor;
    Ref<SpriteRenderer> RendererColor;
    Ref<Text3D> TextColor;
    Ref<Label> UIText;

    /// What `StopFade` gives back; taken when the cycle starts.
    Color defaultColor = kClear;

    void FadeToNextColor();
    /// Cancels every tween of the object.
    void StopFade();
    /// The colour of the first target, or black.
    Color GetDefaultColor() const;

private:
    void OnFirstFrame() override;

    std::vector<Color*> TargetColors() const;
    void Paint(Color color) const;
};

}

#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace recess {

/// The local provider's video: a full-screen advertisement for the collection itself, with a countdown and a `close`
/// button. It takes all input, ignores the time scale and outlives scene loads.
class HouseClip final : public Component {
public:
    /// Raised once, as the clip goes: whether it was watched to its end.
    Event<bool> Ended;

    static HouseClip& Show(float seconds);
    /// Ends it early, as the button does.
    void Close() { End(false); }

private:
    void BuildBackdrop();
    void BuildPitch();
    void BuildCountdown();
    void BuildCloseButton();
    void OnFrame() override;
    void Animate();
    void End(bool watched);

    float m_Seconds = 0;
    float m_Elapsed = 0;
    Ref<Object> m_Rays;
    std::vector<Ref<Object>> m_Tiles;
    Ref<Image> m_Ring;
    Ref<Label> m_SecondsLeft;
};

}

#include "framework/input/after_play.h"

namespace recess {

void PollAfter(Button& play, Component& polled) {
    polled.SetEnabled(false);
    // The click comes in the frame's input, before its frame steps, which would still see the release: the switch
    // waits for the delayed calls, which come after them.
    play.OnClick(play, [button = Ref<Button>(play), target = Ref<Component>(polled)] {
        button->CallAfter("PollAfterPlay", 0, [target] {
            if (target) target->SetEnabled(true);
        });
    });
}

}

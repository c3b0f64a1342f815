/*
 * Passes changes of hold on to the input feed and drops repeats.
 */
#include "engine/ui/virtual_button.h"

#include "engine/input/input_feed.h"

namespace recess {

void VirtualButton::Hold(bool held) {
    if (*m_Holding == held) return;
    *m_Holding = held;
    if (held) m_Held = Button;
    InputFeed::HoldButton(m_Held, held);
}

}

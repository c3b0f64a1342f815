/*
 * Decides whether a control reacts, checking the enabled groups on its own object and every
 * ancestor.
 */
#include "engine/ui/control.h"

namespace recess {

bool Control::Responds() const {
    if (!Interactable || !IsLive()) return false;
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        const auto* group = FindEnabled<CanvasGroup>(*object);
        if (group && !group->Interactable) return false;
    }
    return true;
}

}

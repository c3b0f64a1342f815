/*
 * Writes the idle manager's current earn rate, between a prefix and a suffix, into the label on
 * its own object.
 */
#include "services/idle/idle_displayers.h"

#include "engine/ui/label.h"
#include "services/idle/idle_manager.h"

namespace recess {

void IdleCurrentEarnRateDisplayer::OnCreated() {
    m_Label = Owner().Get<Label>();
}

void IdleCurrentEarnRateDisplayer::updateDisplayer() {
    m_Label->Text = Prefix + IdleValueConverter::GetAmountString(IdleManager::Instance->CurrentEarnRate()) + Suffix;
}

}

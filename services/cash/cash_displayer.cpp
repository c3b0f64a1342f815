#include "services/cash/cash_displayer.h"

#include "engine/math/format.h"
#include "engine/ui/label.h"
#include "services/cash/upgrade_manager.h"

namespace recess {

void CashDisplayer::OnCreated() {
    CurrentCashDisplayer = Owner().Get<Label>();
    HideDifference();
    UpgradeManager::OnCashUpdate.Add(this, &CashDisplayer::updateCash);
}

void CashDisplayer::updateCash(int previousCash, int currentCash) {
    const std::string text = CountingText(ToText(currentCash));
    if (previousCash == currentCash) {
        SetDifference("", RemoveCashColor);
        Show(currentCash, text);
        return;
    }
    const bool gain = previousCash < currentCash;
    // A gain that comes while the counter is still on its way down may lie below what it shows.
    const double difference = currentCash - oldcash;
    SetDifference((gain && difference >= 0 ? "+" : "") + ToText(difference), gain ? AddCashColor : RemoveCashColor);
    CountTo(currentCash, kGoldFlash, text);
}

}

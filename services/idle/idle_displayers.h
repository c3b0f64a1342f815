#pragma once

#include "services/cash/cash_displayer.h"

namespace recess {

/// The cash counter of an idle game. Like any other, it follows the cash of `UpgradeManager`.
class IdleCashDisplayer final : public CashDisplayer {};

/// Shows the idle wallet's earn rate on the label of its object, whenever it is told to.
class IdleCurrentEarnRateDisplayer final : public Component {
public:
    std::string Prefix = "+$";
    std::string Suffix = "/s";

    void updateDisplayer();

private:
    void OnCreated() override;

    Ref<Label> m_Label;
};

}

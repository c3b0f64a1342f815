#pragma once

#include "services/cash/animated_counter.h"

namespace recess {

/// Makes the label on its object follow the cash. It learns the balance at the cash manager's first frame, so it has
/// to be active by then.
class CashDisplayer : public AnimatedCounter {
public:
    std::string TextPrefix;
    std::string TextSuffix;

    void updateCash(int previousCash, int currentCash);

private:
    void OnCreated() override;
    std::string CountingText(const std::string& amount) const override { return TextPrefix + amount + TextSuffix; }
};

}

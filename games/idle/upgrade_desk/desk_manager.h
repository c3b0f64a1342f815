#pragma once

#include <vector>

#include "engine/core/component.h"

namespace recess {

class Label;
class UIPanel;
class Upgrade;

}

namespace recess::idle {

/// Opens the desk, keeps its level, and offers the offline earnings whenever they are due.
class DeskManager final : public Component {
public:
    std::vector<Ref<Upgrade>> Upgrades;
    Ref<UIPanel> OfflinePanel;
    /// Shown when earnings fall due in the middle of play, which a popup would interrupt.
    Ref<Object> EarningsButton;
    Ref<Label> AwayRateText;

    void Open();
    /// Shows the offline panel if there is something to collect.
    void OfferEarnings();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;

    void UpdateLevel();
};

}

#pragma once

#include "services/cash/animated_counter.h"

namespace recess {

/// A wallet, with its own counter, for earnings that outgrow whole numbers. Whenever it is read it takes over the
/// cash of `UpgradeManager`, so a scene holds one or the other.
class MoneyManager final : public AnimatedCounter {
public:
    static constexpr std::string_view Key_CurrentMoney = "Key_CurrentMoney";
    static inline Ref<MoneyManager> Instance;

    double CurrentMoney();
    /// Stores the amount rounded to a whole number.
    void SetCurrentMoney(double money);

    /// Shows the amount.
    void Initialize();
    /// Amounts of 0 or less are ignored.
    void AddCash(double n, bool instant = true);
    /// Refused, with an error in the log, when the money is short.
    void RemoveCash(int n);

private:
    void OnCreated() override;
    std::string CountingText(const std::string& amount) const override { return "<size=100>$</size>" + amount; }

    /// Changes the stored amount and answers the new one.
    double Change(double difference);
    std::string ShortText(double money) const;
};

}

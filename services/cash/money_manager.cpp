/*
 * Keeps the balance as text in the preferences and plays each change on the counter. Every read
 * goes through CurrentMoney, which first folds in any whole-number cash. Change stores the new
 * balance before the animation starts, so an interrupted count loses no money.
 */
#include "services/cash/money_manager.h"

#include "engine/math/format.h"
#include "engine/storage/prefs.h"
#include "framework/util/value_convertor.h"
#include "services/cash/upgrade_manager.h"

namespace recess {
namespace {

constexpr Color kRedFlash{1, 0, 0};

}

void MoneyManager::OnCreated() {
    HideDifference();
    Instance = this;
    Initialize();
}

double MoneyManager::CurrentMoney() {
    double money = ParseDouble(Prefs::GetText(Key_CurrentMoney)).value_or(0);
    // With 250 stored and 40 in cash, this stores 290 and zeroes the cash, so the next read does
    // not add the 40 again.
    if (const int cash = Prefs::GetInt(UpgradeManager::Key_CurrentCash); cash != 0) {
        money += cash;
        Prefs::SetText(Key_CurrentMoney, ToText(money));
        Prefs::SetInt(UpgradeManager::Key_CurrentCash, 0);
    }
    return money;
}

void MoneyManager::SetCurrentMoney(double money) {
    Prefs::SetText(Key_CurrentMoney, ToText(std::nearbyint(money)));
}

void MoneyManager::Initialize() {
    const double money = CurrentMoney();
    Show(money, ToText(money) + " <size=100>$</size>");
}

void MoneyManager::AddCash(double n, bool instant) {
    // NaN passes the first test, so the second one has to stop it and infinity from reaching the
    // store.
    if (n <= 0 || !std::isfinite(n)) return;
    const double neocash = Change(n);
    SetDifference("+$" + ToText(n), AddCashColor);
    // Starts the line at size zero. CountTo then grows it, while an instant change leaves it
    // hidden.
    HideDifference();
    if (instant) {
        Show(neocash, " " + ShortText(neocash));
    } else {
        CountTo(neocash, kGoldFlash, ShortText(neocash));
    }
}

void MoneyManager::RemoveCash(int n) {
    if (CurrentMoney() < n) {
        Log::Error("Error : not enough cash to remove ");
        return;
    }
    SetDifference("-$" + ToText(n), RemoveCashColor);
    const double neocash = Change(-static_cast<double>(n));
    CountTo(neocash, kRedFlash, " " + ShortText(neocash));
}

double MoneyManager::Change(double difference) {
    // Makes the count start from the stored balance, even if an earlier count was still short of
    // it.
    oldcash = CurrentMoney();
    Prefs::SetText(Key_CurrentMoney, ToText(oldcash + difference));
    return oldcash + difference;
}

std::string MoneyManager::ShortText(double money) const {
    return CountingText(ValueConvertor::ConvertDoubleToString(money));
}

}

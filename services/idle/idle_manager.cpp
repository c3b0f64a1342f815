/*
 * Keeps levels and cash only in the stored preferences, so a read after a write sees the new value
 * without any cached copy to refresh.
 */
#include "services/idle/idle_manager.h"

#include "engine/math/format.h"
#include "engine/storage/prefs.h"

namespace recess {

bool IdleUpgradable::Unlocked() const {
    return UnlockedByDefault || Prefs::GetInt(UpgradeUniqueID()) > 0;
}

int IdleUpgradable::CurrentLevel() {
    const int level = std::max(Prefs::GetInt(UpgradeUniqueID()), 0);
    if (level > 0 || !UnlockedByDefault) return level;
    // Storing the 1 keeps the item unlocked even if `UnlockedByDefault` is later switched off.
    SetCurrentLevel(1);
    return 1;
}

void IdleUpgradable::SetCurrentLevel(int level) {
    Prefs::SetInt(UpgradeUniqueID(), level);
}

void IdleUpgradable::setUnlockedState(bool unlocked) {
    if (LockedGO) LockedGO->SetActive(!unlocked);
    if (UnlockedGO) UnlockedGO->SetActive(unlocked);
}

void IdleManager::OnCreated() {
    // The first manager stays, and a later one removes its own object.
    if (Instance) {
        Destroy(Owner());
        return;
    }
    Instance = this;
}

std::int64_t IdleManager::CurrentCash() const {
    // Text that does not parse counts as no cash.
    return ParseInt64(Prefs::GetText(Key_CurrentCash)).value_or(0);
}

void IdleManager::SetCurrentCash(std::int64_t cash) {
    Prefs::SetText(Key_CurrentCash, ToText(cash));
}

std::string IdleValueConverter::GetAmountString(std::int64_t n) {
    return ToText(n);
}

}

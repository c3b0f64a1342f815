#pragma once

#include <vector>

#include "engine/core/component.h"

namespace recess {

/// An item of an idle game, with a stored level. Its object's name is its identity.
class IdleUpgradable : public Component {
public:
    bool UnlockedByDefault = false;
    // One of these shows, as the item is locked or not. Each is optional.
    Ref<Object> LockedGO;
    Ref<Object> UnlockedGO;

    std::string UpgradeUniqueID() const { return "uniqueID" + Name(); }
    bool Unlocked() const;
    /// An item that is unlocked by default starts at level 1, which the first read stores.
    int CurrentLevel();
    void SetCurrentLevel(int level);
    void setUnlockedState(bool unlocked);

protected:
    void OnFirstFrame() override { setUnlockedState(Unlocked()); }
};

/// The wallet of an idle game. It earns nothing and raises no event by itself: a game supplies both.
class IdleManager final : public Component {
public:
    static constexpr std::string_view Key_CurrentCash = "IM_CurrentCash_Long";
    static inline Ref<IdleManager> Instance;
    /// For the previous and the current cash.
    static inline Event<int, int> OnCashUpdate;

    std::vector<Ref<IdleUpgradable>> AvailableUpgrades;

    std::int64_t CurrentCash() const;
    void SetCurrentCash(std::int64_t cash);
    std::int64_t CurrentEarnRate() const { return 0; }

private:
    void OnCreated() override;
};

namespace IdleValueConverter {

/// Plain digits, with no grouping and no suffix.
std::string GetAmountString(std::int64_t n);

}

}

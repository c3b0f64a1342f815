#include "services/offline/offline_reward.h"

#include "engine/math/date_time.h"
#include "engine/storage/prefs.h"

namespace recess {
namespace {

constexpr int kSecondsPerDay = 86400;

/// 1 January counts as day 1, so a year starts at 86400.
int SecondsOfYear(DateTime time) {
    return time.DayOfYear() * kSecondsPerDay + TruncateToInt(time.TimeOfDay().TotalSeconds());
}

}

void OfflineReward::OnCreated() {
    Instance = this;
    SecondsSinceLastCollection();
}

int OfflineReward::SecondsSinceLastCollection() {
    if (!Prefs::Has(Key_LastChangeTime)) Initialize();
    const DateTime now = Calendar::Now();
    std::int64_t elapsed = std::int64_t{SecondsOfYear(now)} - Prefs::GetInt(Key_LastChangeTime);

    // A moment more than half a year ahead was last year's.
    const int lastYear = DateTime(now.Year() - 1, 12, 31).DayOfYear() * kSecondsPerDay;
    if (-elapsed > lastYear / 2) elapsed += lastYear;
    return Saturate(std::abs(elapsed));
}

void OfflineReward::Save() {
    Prefs::SetInt(Key_LastChangeTime, SecondsOfYear(Calendar::Now()));
}

}

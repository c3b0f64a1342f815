/*
 * Pays stars straight into the shared cash and plays a fountain of particle bursts with a payout.
 * On the first frame a count stored under the old key is paid out once, then what remains there is
 * loaded for the label and written back on destruction. GiveEnd pays and sets a countdown that
 * OnFrame works off.
 */
#include "games/basketball/stars_manager.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "services/cash/upgrade_manager.h"

namespace recess::basketball {
namespace {

constexpr std::string_view kOldCountKey = "Pirvel";
constexpr std::string_view kConvertedKey = "StarsConverted";

constexpr int kEffectsPerBurst = 2;
constexpr int kFountainHalfWidth = 3;
constexpr int kFountainHalfHeight = 6;
constexpr float kFountainDepth = 11;

}

void StarsManager::OnFirstFrame() {
    // Converts before Initialize, so that the count loaded there is already 0 once it has been
    // paid out.
    if (UpgradeManager::Instance && Prefs::GetInt(kConvertedKey) == 0) Brenx_ConvertStarsToCash();
    Initialize();
}

void StarsManager::AddStar(int starsToAdd) {
    UpgradeManager::Instance->AddCash(starsToAdd, false);
}

int StarsManager::Credited(int starsToAdd) const {
    return UpgradeManager::Credited(starsToAdd);
}

void StarsManager::Brenx_ConvertStarsToCash() {
    AddStar(Prefs::GetInt(kOldCountKey));
    Prefs::SetInt(kOldCountKey, 0);
    Prefs::SetInt(kConvertedKey, 1);
}

void StarsManager::Initialize() {
    stars = Prefs::GetInt(kOldCountKey);
    m_Initialized = true;
    UpdateStarsText();
}

void StarsManager::UpdateStarsText() {
    if (starsDisplayer) starsDisplayer->Text = ToText(stars);
}

void StarsManager::Save() {
    // Until Initialize has loaded the count, stars is 0, and saving it would wipe the stored one.
    if (m_Initialized) Prefs::SetInt(kOldCountKey, stars);
}

void StarsManager::GiveEnd(float time, int nbStar) {
    if (nbStar <= 0) return;
    AddStar(nbStar);
    lastTime = Time::Now();
    countSpawnStar = nbStar;
    GiveEndStar = true;
    // Ten stars over 2 seconds leave 0.2 seconds between bursts; the early return keeps the
    // divisor above zero.
    timeBetweenStar = time / nbStar;
}

void StarsManager::OnFrame() {
    if (!GiveEndStar || Time::Now() - lastTime <= timeBetweenStar) return;
    for (int i = 0; i < kEffectsPerBurst; ++i) {
        const int x = Random().Int(-kFountainHalfWidth, kFountainHalfWidth);
        const int y = Random().Int(-kFountainHalfHeight, kFountainHalfHeight);
        Copy(*StarPickUp, Vector3(x, y, kFountainDepth), kNoRotation);
    }
    lastTime = Time::Now();
    GiveEndStar = --countSpawnStar > 0;
}

}

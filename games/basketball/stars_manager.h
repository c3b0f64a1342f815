#pragma once

#include "engine/core/component.h"
#include "services/rewards/loot_box.h"

namespace recess {
class Label;
class ParticleSystem;
}

namespace recess::basketball {

/// Pays stars, which are the shared cash, and turns a star count from before that cash into it.
class StarsManager : public Component, public StarWallet {
public:
    static inline Ref<StarsManager> Instance;

    /// Shows the old count. Optional.
    Ref<Label> starsDisplayer;
    /// The template of the fountain's bursts.
    Ref<ParticleSystem> StarPickUp;

    /// Needs the scene's cash manager, which credits every gain twice.
    void AddStar(int starsToAdd) override;
    int Credited(int starsToAdd) const override;
    /// Pays at once, then plays a burst for each star over `time` seconds.
    void GiveEnd(float time, int nbStar);

    void Brenx_ConvertStarsToCash();
    void Initialize();
    void UpdateStarsText();
    /// The old count; 0 once it is converted.
    int StarsNumber() const { return stars; }
    void Save();

private:
    void OnCreated() override {
        Instance = this;
        StarWallet::Instance = this;
    }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override { Save(); }

    int stars = 0;
    bool GiveEndStar = false;
    int countSpawnStar = 0;
    float timeBetweenStar = 0;
    float lastTime = 0;
    bool m_Initialized = false;
};

}

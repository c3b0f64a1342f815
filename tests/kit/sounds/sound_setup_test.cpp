/*
 * Reloads the scene and pauses sources to check that the background music carries on as the player
 * left it.
 */
#include "kit/sounds/sound_setup.h"

#include "tests/support/engine_test.h"

namespace recess::kit {
namespace {

class SoundSetup : public EngineTest {
protected:
    void SetUp() override {
        Start([] { AddSounds(); });
        Frames();
    }

    void Reload() {
        ReloadScene();
        Frames(2);
    }

    static AudioSource& Tune() { return *SoundManager::Instance->BackgroundMusicSource; }
};

TEST_F(SoundSetup, TheMusicKeepsItsPlaceAndThePlayersChoiceThroughAReload) {
    EXPECT_FLOAT_EQ(Tune().Volume, 0.35f);
    Play(3);
    SoundManager::Instance->ToggleBackgroundMusic();
    Reload();
    // The reload must not bring back the starting volume of 0.35 while the music is switched off.
    EXPECT_EQ(Tune().Volume, 0);

    SoundManager::Instance->ToggleBackgroundMusic();
    EXPECT_TRUE(Tune().IsPlaying());
    // The tune is still near 3 seconds, so neither the switch nor the reload started it again.
    EXPECT_NEAR(Tune().Position(), 3, 0.2f);
    SoundManager::Instance->SetAmbiantVolume(0.8f);
    Reload();
    EXPECT_FLOAT_EQ(Tune().Volume, 0.8f);
}

TEST_F(SoundSetup, TheMusicWaitsWhileTheAmbientSourceIsPaused) {
    // The test never touches the tune itself; it has to follow the ambient source within a frame.
    SoundManager::Instance->AmbiantSound->Pause();
    Frames();
    EXPECT_FALSE(Tune().IsPlaying());
    SoundManager::Instance->AmbiantSound->Resume();
    Frames();
    EXPECT_TRUE(Tune().IsPlaying());
}

}
}

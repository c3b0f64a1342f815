/*
 * Checks how an AudioSource keeps time and what it reports as played, nearly always without an
 * audio device. The fixture puts one source on an object with a one-second clip; sounds are read
 * back from the journal, and a counter in the clip's generator shows when samples are made. The
 * last test opens a real output on a null driver.
 */
#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "tests/support/engine_test.h"

namespace recess {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Audio : public EngineTest {
protected:
    void SetUp() override {
        Start();
        m_Source = NewObject("speaker").Add<AudioSource>();
        m_Source->Clip = m_Second;
    }

    /// The name and volume of each sound played.
    static std::vector<std::pair<std::string, double>> Heard() {
        std::vector<std::pair<std::string, double>> heard;
        for (const ServiceEvent& event : Journal::Events()) {
            if (event.Service == "sound") heard.emplace_back(event.Name, std::get<double>(event.Value));
        }
        return heard;
    }

    int m_TimesMade = 0;
    // Samples come from the callback on demand, so the counter tells whether anything asked for
    // them. One second at the sample rate matches the stated length of 1.
    AudioClip m_Second{"second", 1, [this] {
                           ++m_TimesMade;
                           return std::vector<float>(AudioClip::kSampleRate);
                       }};
    Ref<AudioSource> m_Source;
};

TEST_F(Audio, AClipLastsItsLengthOverItsPitchWhateverTheTimeScale) {
    Time::SetScale(0);
    for (auto [pitch, seconds] : {std::pair{1.f, 1.f}, {2.f, 0.5f}}) {
        m_Source->Pitch = pitch;
        m_Source->Play();
        // Looks 0.05 seconds before and after the expected end: at pitch 2, at 0.45 and 0.55. The
        // zero time scale must not hold the sound back.
        Play(seconds - 0.05f);
        EXPECT_TRUE(m_Source->IsPlaying());
        Play(0.1f);
        EXPECT_FALSE(m_Source->IsPlaying());
    }
    EXPECT_EQ(m_TimesMade, 0) << "a run without a device makes no samples";
}

TEST_F(Audio, ALoopResumesWhereItWasPausedButNotOnceStopped) {
    m_Source->Loop = true;
    m_Source->Play();
    Play(2.5f);
    m_Source->Pause();
    Play(0.3f);
    EXPECT_FALSE(m_Source->IsPlaying());
    m_Source->Resume();
    EXPECT_TRUE(m_Source->IsPlaying());
    // After 2.5 seconds a one-second loop stands at 0.5, and the 0.3 seconds spent paused add
    // nothing.
    EXPECT_NEAR(m_Source->Position(), 0.5f, 0.02f);

    m_Source->Stop();
    m_Source->Pause();
    m_Source->Resume();
    EXPECT_FALSE(m_Source->IsPlaying());
}

TEST_F(Audio, OneShotsOverlapAndTakeTheVolumeOfTheirStart) {
    m_Source->Volume = 0.5f;
    m_Source->PlayOneShot(m_Second);
    m_Source->Volume = 1;
    m_Source->PlayOneShot(m_Second, 0.25f);
    m_Source->PlayOneShot({});
    // The second volume is the source's 1 times the call's 0.25. The empty clip leaves no entry.
    EXPECT_THAT(Heard(), ElementsAre(Pair("second", 0.5), Pair("second", 0.25)));
}

TEST_F(Audio, PlaysOnlyWhileSwitchedOnAndACopyStartsSilent) {
    m_Source->Owner().SetActive(false);
    m_Source->Play();
    m_Source->PlayOneShot(m_Second);
    EXPECT_THAT(Heard(), IsEmpty());

    m_Source->PlayWhenEnabled = true;
    m_Source->Owner().SetActive(true);
    EXPECT_TRUE(m_Source->IsPlaying());
    // Cleared before copying; otherwise the copy could start by being enabled, which would hide
    // whether it took over the playing state.
    m_Source->PlayWhenEnabled = false;
    EXPECT_FALSE(Copy(*m_Source).IsPlaying());
    m_Source->Owner().SetActive(false);
    EXPECT_FALSE(m_Source->IsPlaying());
}

TEST_F(Audio, ADeviceMakesEachClipOnceAndMayCloseBeforeItsSources) {
    // The library reads this once per process; its null driver needs no hardware.
    setenv("ALSOFT_DRIVERS", "null", 1);
    {
        AudioOutput output;
        ASSERT_TRUE(output.HasDevice());
        m_Source->Play();
        for (int i = 0; i < 100; ++i) m_Source->PlayOneShot(m_Second);
        output.SetSuspended(true);
        output.SetSuspended(false);
        Frames();
        // One Play and a hundred one-shots share a single set of samples.
        EXPECT_EQ(m_TimesMade, 1);
    }
    // The output is gone by now while the source is still playing, so this frame must manage
    // without it.
    Frames();
    EXPECT_TRUE(m_Source->IsPlaying());
}

}
}

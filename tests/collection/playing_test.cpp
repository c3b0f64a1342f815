#include <filesystem>

#include "engine/render/capture.h"
#include "engine/storage/saved_data.h"
#include "tests/collection/every_scene.h"

namespace recess {
namespace {

using testing::ContainsRegex;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

constexpr int kDrawCallLimit = 150;
constexpr int kTriangleLimit = 80'000;
constexpr const char* kGalleryFolder = RECESS_GALLERY_FOLDER;

int CountColors(const Screenshot& picture) {
    std::set<std::array<int, 3>> colors;
    for (std::size_t i = 0; i < picture.Pixels.size(); i += 4) {
        colors.insert({picture.Pixels[i] / 32, picture.Pixels[i + 1] / 32, picture.Pixels[i + 2] / 32});
    }
    return Count(colors);
}

// A pose that is not finite is an engine fault already.
void ExpectOnlyRealNumbers() {
    EXPECT_THAT(VisibleTexts(), Each(Not(ContainsRegex("NaN|Infinity|(^|[^A-Za-z])(nan|inf)($|[^A-Za-z])"))));
    for (const auto& [key, value] : SavedData::Current().Store().Values()) {
        const float* number = std::get_if<float>(&value);
        EXPECT_TRUE(!number || std::isfinite(*number)) << key;
    }
}

}

void EveryScene::LetAMonkeyPlay(int looks) {
    constexpr float kSecondsBetweenLooks = 5;
    for (int look = 0; look < looks; ++look) {
        Monkey(kSecondsBetweenLooks);
        ExpectOnlyRealNumbers();
    }
}

namespace {

TEST_P(EveryScene, IsWonAndLostAsItsRowSays) {
    LaunchAfresh();
    if (m_Row.WonBy.empty()) {
        ASSERT_THAT(m_Row.Changes, Not(IsEmpty())) << "a scene that cannot be won must say what its play changes";
        // A minute of play, or less if the level ends, that changes what it shows after the first seconds.
        Autoplay(Goal::Play, 5);
        const auto before = WatchedTexts();
        Autoplay(Goal::Play, 55);
        EXPECT_THAT(WatchedTexts(), Not(IsEmpty()));
        EXPECT_NE(WatchedTexts(), before);
    } else {
        EXPECT_EQ(Autoplay(Goal::Win, m_Row.Patience), Outcome::Won) << "by " << m_Row.WonBy;
    }
    if (!m_Row.LostBy.empty()) {
        LaunchAfresh();
        EXPECT_EQ(Autoplay(Goal::Lose, m_Row.Patience), Outcome::Lost) << "by " << m_Row.LostBy;
    }
}

// The player, the monkey and the looks keep seeds of their own, so that only the rules' draws can tell two seeds apart.
// The generator is left out of that comparison: it differs with the seed whether the rules draw from it or not.
TEST_P(EveryScene, ReplaysFromItsSeed) {
    m_PlayerSeed = 3;
    m_Options.EffectsSeed = 5;
    // Once a second, as the automatic player plays and then the monkey.
    struct Played {
        std::vector<std::uint64_t> Worlds, States;
    };
    const auto play = [this](std::uint64_t seed) {
        m_Options.Seed = seed;
        LaunchAfresh();
        Played played;
        const auto look = [&] {
            played.Worlds.push_back(WorldHash());
            played.States.push_back(StateHash());
        };
        for (int second = 0; second < 12; ++second, look()) Autoplay(Goal::Play, 1);
        for (int second = 0; second < 12; ++second, look()) Monkey(1);
        return played;
    };
    const Played first = play(7);
    if (m_Row.LeftToChance) {
        EXPECT_NE(play(8).Worlds, first.Worlds) << "the same game from another seed";
    } else {
        EXPECT_EQ(play(8).Worlds, first.Worlds) << "another game from another seed, in a scene without chance";
    }
    EXPECT_EQ(play(7).States, first.States);
}

TEST_P(EveryScene, SurvivesAMonkeyInEveryAdMode) {
    for (const char* mode : {"house", "none", "close-early", "fail-load", "fail-display"}) {
        SCOPED_TRACE(fmt::format("ad mode {}, seed {}", mode, m_Options.Seed));
        Configure(fmt::format(R"({{"ads": {{"mode": "{}", "consent_applies": true}}}})", mode));
        LaunchAfresh();
        Play(1);
        const bool hasAds = !Events("ads").empty();
        for (int round = 0; round < 2; ++round) {
            LetAMonkeyPlay(6);
            ASSERT_TRUE(StillPlays());
        }
        if (!hasAds) break;
        ++m_Options.Seed;
    }
}

// What the sanitized pass runs in place of the check above: a load, then a monkey, with house ads that ask for consent.
TEST_P(EveryScene, LoadsAndSurvivesAShortMonkey) {
    Configure(R"({"ads": {"mode": "house", "consent_applies": true}})");
    LaunchAfresh();
    Play(1);
    LetAMonkeyPlay(3);
}

TEST_P(EveryScene, DrawsAPictureWithinTheLimits) {
    std::string error;
    const auto renderer = OffscreenRenderer::Open(error);
    ASSERT_TRUE(renderer) << error;
    const auto look = [&](const char* moment) {
        const DrawStats stats = renderer->Draw(270, 480);
        EXPECT_LT(stats.DrawCalls, kDrawCallLimit) << moment;
        EXPECT_LT(stats.Triangles, kTriangleLimit) << moment;
        EXPECT_GT(CountColors(renderer->Read()), 20) << moment;
    };
    LaunchAfresh();
    Play(1);
    look("at the start");
    Autoplay(Goal::Play, 6);
    look("in play");
    Autoplay(AnyEnd(), m_Row.Patience);
    look("at the end");
}

// The gallery's picture is what the README shows of a scene, so every scene has one.
TEST_P(EveryScene, HasItsPictureInTheGallery) {
    const std::filesystem::path picture = std::filesystem::path(kGalleryFolder) / (GetParam() + ".jpg");
    std::error_code error;
    const auto size = std::filesystem::file_size(picture, error);
    EXPECT_TRUE(!error && size > 0) << picture << " is missing: run scripts/gallery";
}

}
}

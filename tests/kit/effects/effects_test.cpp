/*
 * Runs the particle effects in a bare scene and checks that their layers emit and that finished
 * copies vanish.
 */
#include "kit/effects/effects.h"

#include "tests/support/engine_test.h"

namespace recess::kit {
namespace {

using Effects = EngineTest;

TEST_F(Effects, SpawnedCopiesShowEveryLayerAndLeaveNothingBehind) {
    Start();
    // The originals are templates, so the layers found in the scene later belong to the copies.
    const auto host = []() -> Object& { return NewTemplate("effect"); };
    for (ParticleSystem* effect :
         {&Confetti(host()), &Puff(host()), &DustRing(host()), &Ripple(host()), &Sparkle(host()), &Sparks(host()),
          &StarBurst(host()), &Explosion(host()), &Debris(host()), &Splash(host())}) {
        Copy(Spawnable(*effect));
    }
    Frames(2);
    for (const auto& layer : FindAllInScene<ParticleSystem>()) EXPECT_GT(layer->ParticleCount(), 0);
    // This must outlast the longest effect, because one copy still alive would remain as a child
    // of the root.
    Play(3.2f);
    EXPECT_EQ(SceneRoot().ChildCount(), 0);
}

TEST_F(Effects, WeatherFillsItsBoxFromTheFirstFrame) {
    Start([] { Snow(NewObject("snow"), {10, 10, 10}); });
    Frames();
    EXPECT_GT(FindInScene<ParticleSystem>()->ParticleCount(), 200);
}

TEST_F(Effects, OverTheInterfaceEveryLayerPlaysWhileTheGameIsPaused) {
    Start();
    // At scale 0 game time stands still, so particles can appear only if the layers run on
    // unscaled time.
    Time::SetScale(0);
    OverInterface(StarBurst(NewObject("stars"))).Play();
    Frames(2);
    for (const auto& layer : FindAllInScene<ParticleSystem>()) EXPECT_GT(layer->ParticleCount(), 0);
}

}
}

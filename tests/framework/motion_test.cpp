/*
 * Checks the motion and sprite scripts by building a small scene, letting a known stretch of time
 * pass and comparing positions, angles, scales or tints with values worked out by hand. The
 * fixture launches an empty scene before each test, so each test adds just the components it
 * needs. Some options are set through the callback given to Make and others on the reference it
 * returns, before time moves on. Tolerances allow for time passing in whole frames.
 */
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "framework/motion/color_tint_fade.h"
#include "framework/motion/follow_game_object.h"
#include "framework/motion/motion_scripts.h"
#include "framework/motion/sprite_slideshow.h"
#include "framework/motion/tween_components.h"
#include "tests/framework/framework_test.h"

namespace recess {
namespace {

class Motion : public FrameworkTest {
    void SetUp() override { LaunchEmpty(); }
};

// The path is 2 long and centred on x = 5, so it runs from 4 to 6 in one second. After 1.25 s the
// repeating mover has jumped back to 4 and covered a quarter of the path again, 4.5; the single
// one rests at 6; the swinging one has come back a quarter from 6, 5.5.
TEST_F(Motion, DisplacementsRepeatStopOrTurnBack) {
    const auto place = [](TweenDisplacement& mover) -> Object& {
        mover.movementDirectionX = 2;
        mover.AnimationDuration = 1;
        mover.StartFromCenter = true;
        return mover.Owner().SetPosition({5, 0, 0});
    };
    Object &repeating = place(Make<TweenMove>()), &single = place(Make<TweenMove>()),
           &swinging = place(Make<TweenPingPong>());
    single.Get<TweenMove>().Repeat = false;
    Play(1.25f);
    EXPECT_THAT(Vector3(repeating.Position().x, single.Position().x, swinging.Position().x),
                IsNear({4.5f, 6, 5.5f}, 0.05f));
}

TEST_F(Motion, RockingPausesAndSwellingGoesBackToItsSize) {
    auto& rocker = Make<TweenRotation>();
    rocker.Rotation = {0, 40, 0};
    rocker.Duration = 1;
    auto& swell = NewObject("Heart").SetLocalScale(2).Add<motion::TweenScale>();
    swell.MaxAmplitude = {1, 0, 0};
    swell.AnimationDuration = 0.5f;
    Play(0.5f);
    EXPECT_THAT(swell.Owner().LocalScale(), IsNear({3, 2, 2}, 0.05f));
    // The two Stop calls differ: the rocker holds the angle it has reached, near 20, and can
    // resume from there, while the swell returns to exactly the scale it had at the start.
    rocker.Stop();
    swell.Stop();
    Play(0.3f);
    EXPECT_NEAR(rocker.Owner().Euler().y, 20, 2);
    EXPECT_EQ(swell.Owner().LocalScale(), Vector3(2));
    rocker.Resume();
    Play(0.5f);
    EXPECT_NEAR(rocker.Owner().Euler().y, 40, 0.1f);
}

TEST_F(Motion, SmallScriptsSpinCarryLevelAndScroll) {
    auto& spinner = Make<RotationScript>();
    spinner.rotationSpeed = {0, 60, 0};
    Object& level = spinner.Owner().AddChild("Level");
    Object& tilted = level.AddChild("Tilted");
    level.Add<RotationCompensator>();
    auto& carried = Make<Body>().Owner().Add<TranslationScript>();
    carried.speed = kRight * 2.f;
    auto& scroller = Make<MaterialOffset>();
    scroller.MaterialToModify = MakeMaterial(kWhite);
    scroller.OffsetSpeed = {0.5f, 0};

    Play(1.5f);
    // 60 degrees a second for 1.5 s gives 90, and a speed of 2 for the same time carries the
    // object to x = 3.
    EXPECT_NEAR(spinner.Owner().Euler().y, 90, 0.1f);
    EXPECT_THAT(tilted.Up(), IsNear(FromEuler(0, 0, -50) * kUp));
    EXPECT_THAT(carried.Owner().Position(), IsNear({3, 0, 0}, 0.35f));
    EXPECT_NEAR(scroller.MaterialToModify->TextureOffset.x, 0.25f, 0.02f);
}

TEST_F(Motion, ATintCyclesEveryTargetAndRestoresTheColourOfTheFirst) {
    constexpr Color kRed{1, 0, 0};
    auto& fade = Make<ColorTintFade>();
    EXPECT_EQ(fade.GetDefaultColor(), kBlack);
    fade.ImageColor = Make<Image>([&](Image& image) { image.Tint = kRed; });
    fade.MaterialColor = MakeMaterial(kWhite);
    fade.FadeColors = {kBlack, kWhite};
    Play(0.6f);
    EXPECT_NEAR(fade.MaterialColor->Tint.g, 0.8f, 0.05f);
    fade.StopFade();
    Frames(2);
    // The material was white before the fade, yet it ends red: on stopping, each target takes the
    // colour that the first one, the image, had at the start.
    EXPECT_EQ(fade.ImageColor->Tint, kRed);
    EXPECT_EQ(fade.MaterialColor->Tint, kRed);
}

TEST_F(Motion, ASlideshowBeginsWithItsSecondPictureAndStopsWithoutAny) {
    auto& image = Make<Image>();
    auto& show = image.Owner().Add<SpriteSlideshow>();
    show.ImagesToShow = {{.PixelsPerUnit = 1}, {.PixelsPerUnit = 2}, {.PixelsPerUnit = 3}};
    // The quarter second puts each check in the middle of a slide, as slides change every half
    // second. PixelsPerUnit serves only to tell the pictures apart.
    Play(0.25f);
    for (const float slide : {2.f, 3.f, 1.f}) {
        EXPECT_EQ(image.Picture.PixelsPerUnit, slide);
        EXPECT_EQ(image.Owner().LocalPosition().x, 0);
        Play(0.5f);
    }
    show.ImagesToShow.clear();
    Play(2);
    EXPECT_THAT(Errors(), ElementsAre("Slideshow has no images to show"));
}

TEST_F(Motion, ASortingLayerNeedsARenderer) {
    auto& setter = Make<SetRendererSortingGroupLayer>();
    setter.LayerName = "Foreground";
    setter.SetLayerSortingGroup();
    EXPECT_THAT(Errors(), ElementsAre("No Meshrenderer attached : Thing"));
    auto& renderer = setter.Owner().Add<MeshRenderer>();
    setter.SetLayerSortingGroup();
    EXPECT_GT(renderer.SortingOrder, 0);
}

TEST_F(Motion, AFollowerGlidesBehindABodyBetweenPhysicsSteps) {
    auto& body = Make<Body>([](Body& made) { made.UseGravity = false; });
    auto& follower = Make<FollowGameObject>([&](FollowGameObject& made) { made.Target = body.Owner(); });
    follower.X = true;
    body.SetVelocity(kRight * 6.f);
    Frames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = follower.Owner().Position().x;
        Frames();
        // A speed of 6 at 60 frames a second is 0.1 a frame. Checking each step, not the total,
        // would expose a follower that stands still in one frame and jumps in the next.
        EXPECT_NEAR(follower.Owner().Position().x - before, 0.1f, 0.001f);
    }
}

TEST_F(Motion, AFollowerKeepsItsOffsetAsItsOptionsAllow) {
    using Follower = FollowGameObject;
    // The target moves by (10, 3, -4), and y stays 0 because only X and Z are followed. One-way
    // following accepts the positive 10 but not the -4. The smooth case also switches Z off inside
    // its expression, and covers 10 / 60 in its single frame.
    const std::vector<std::pair<std::function<void(Follower&)>, Vector3>> cases{
        {[](Follower&) {}, {10, 0, -4}},
        {[](Follower& f) { f.OneWay_X = f.OneWay_Z = true; }, {10, 0, 0}},
        {[](Follower& f) { f.LimitX = true; }, {3.6f, 0, -4}},
        {[](Follower& f) { f.LimitX = f.Follow_Local = true; }, {6, 0, -4}},
        {[](Follower& f) { f.SmoothMove = !(f.Z = false); }, {10.f / 60, 0, 0}},
        {[](Follower& f) { f.StopFollow(); }, {0, 0, 0}},
    };
    for (const auto& [configure, expected] : cases) {
        auto& follower = Make<Follower>([](Follower& made) {
            made.Target = NewObject("Target").SetPosition({1, 1, 1});
        });
        // Both axes are switched on before the case is applied, because one case switches Z off
        // again; in the other order that choice would be overwritten.
        follower.X = follower.Z = true;
        configure(follower);
        follower.Target->Move({10, 3, -4});
        Frames();
        EXPECT_THAT(follower.Owner().Position(), IsNear(expected));
    }
}

}
}

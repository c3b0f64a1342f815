/*
 * Runs feedback texts, particle effects, a screen flash and camera behaviour in small scenes, and
 * checks them at chosen moments of play. A test launches an empty scene, adds the component under
 * test, calls it, and advances time with Play or Frames before it looks at positions, tints or
 * masks. Timed checks sit just before and just after the expected end, so an effect that stops
 * early fails as well as one that lingers. Tables of cases launch afresh for each row, which keeps
 * one row's objects out of the next.
 */
#include "engine/input/screen.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/text/text_3d.h"
#include "engine/ui/image.h"
#include "framework/camera/camera_feedback.h"
#include "framework/camera/camera_manager.h"
#include "framework/feedback/feedback_manager.h"
#include "tests/framework/framework_test.h"

namespace recess {
namespace {

class Feedback : public FrameworkTest {
protected:
    // Every call launches again, so references from an earlier call must not be used after it. The
    // rich text starts inactive at height 7, so it stays out of the visible texts until a feedback
    // call shows it.
    FeedbackManager& Begin() {
        LaunchEmpty();
        auto& feedback = Make<FeedbackManager>();
        feedback.RichFeedback = NewObject("Text").SetPosition({0, 7, 0}).SetActive(false).Add<Text3D>();
        return feedback;
    }
};

TEST_F(Feedback, EachTextTravelsItsWayAndLeavesOnTime) {
    // End is the world position just before the text leaves, and Scatter is the distance from it
    // that a random offset may add. Destroyed tells whether the text object itself is gone after
    // Lifetime seconds, or has merely stopped being found in the scene.
    struct Case {
        const char* Name;
        std::function<void(FeedbackManager&)> Show;
        Vector3 End;
        float Scatter;
        float Lifetime;
        bool Destroyed;
    };
    static constexpr Vector3 kAt{10, 0, 0}, kBy{0, 1, 4};
    // A quarter turn about y makes the parent's z axis point along world x. The drift {0, 1, 4}
    // therefore becomes {4, 1, 0} in the world, and a text that starts at {10, 0, 0} ends at {14,
    // 1, 0}.
    const auto sideways = [] { return Ref(NewObject("Parent").SetPosition({8, 0, 0}).SetEuler({0, 90, 0})); };
    const std::vector<Case> cases{
        {"rich", [](auto& f) { f.Show3DRichFeedback("hi", kAt, 1, kBlack, 2); }, {10, 2.5f, 0}, 1.12f, 1.3f, false},
        {"dunk", [](auto& f) { f.ShowDunk3DRichFeedback("hi", kAt, kBy, 1, kBlack, 2); }, {10, 4, 4}, 0, 1.3f, false},
        {"dunk on a parent",
         [&](auto& f) { f.ShowDunk3DRichFeedback("hi", kAt, kBy, 1, kBlack, 2, sideways()); },
         {10, 1.5f, 0},
         0,
         1.3f,
         false},
        {"drift on a parent",
         [&](auto& f) { f.Show3DFeedBack("hi", kAt, kBy, 1, kBlack, 2, sideways()); },
         {14, 1, 0},
         0,
         1.3f,
         false},
        {"scaling", [](auto& f) { f.Show3DFeedBackScaling("hi", kAt, kBy, 1, kBlack, 2); }, kAt + kBy, 0.2f, 2, true},
        {"bouncing", [](auto& f) { f.Show3DFeedbackBouncing("hi", kAt, kBy, 1, kBlack, 2); }, kAt + kBy, 0, 1, true},
        {"hop", [](auto& f) { f.Show3DFeedback("hi", 1, kBlack, 2); }, {0, 7, 0}, 1, 1.3f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Show(Begin());
        const Ref<Text3D> text = FindInScene<Text3D>();
        EXPECT_EQ(text->Tint, kBlack);
        EXPECT_EQ(text->Owner().LocalScale().x, 0);
        Play(0.8f);
        EXPECT_NEAR(text->Owner().LocalScale().x, 2, 0.45f);
        // Together with the 0.8 seconds above this stops 0.05 before the end, and the 0.12 below
        // goes 0.07 past it. For a lifetime of 1.3 the text must be visible at 1.25 and gone at
        // 1.37.
        Play(c.Lifetime - 0.85f);
        ASSERT_THAT(VisibleTexts(), ElementsAre("hi"));
        EXPECT_LE(Distance(text->Owner().Position(), c.End), c.Scatter + 0.01f);
        Play(0.12f);
        EXPECT_FALSE(FindInScene<Text3D>());
        // The Ref turns false once its object is destroyed, which separates a destroyed text from
        // one that is only hidden.
        EXPECT_EQ(!text, c.Destroyed);
    }
}

TEST_F(Feedback, FloatingTextsComeInFromTheSideAndKeepClearOfEachOther) {
    FeedbackManager& feedback = Begin();
    auto& camera = Make<Camera>();
    camera.Orthographic = true;
    camera.OrthographicSize = 9.6f;
    // Three gains at once on the left edge of the screen, which shows 5.4 units each side of the middle.
    for (const char* gain : {"+2$", "+1$", "+1$"})
        feedback.Show3DFeedbackBouncing(gain, {-5.3f, 0, 10}, kUp, 1, kBlack, 2);
    // Grown to their full size.
    Play(0.8f);
    const Rect screen{Vector2(0), Screen::Size()};
    std::vector<Rect> boxes;
    for (const auto& text : FindAllInScene<Text3D>()) boxes.push_back(text->ScreenBox(camera.View()));
    ASSERT_EQ(boxes.size(), 3u);
    // Each pair is compared once, and one pixel of slack is allowed at the left edge.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_GE(boxes[i].Min.x, screen.Min.x - 1) << "text " << i << " is cut by the edge";
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << "texts " << i << " and " << j << " pile up";
    }
}

TEST_F(Feedback, CopiedEffectsLeaveInOrderHalfASecondLater) {
    FeedbackManager& feedback = Begin();
    feedback.SpawnFX = NewTemplate("Puff").Add<ParticleSystem>();
    // The puffs start at 0, 0.1 and 0.2 seconds. The checks run at 0.55, when the first has passed
    // its half second and the others, due at 0.6 and 0.7, are still there. The first one left is
    // thus the puff at x = 2.
    for (const float x : {1.f, 2.f, 3.f}) {
        feedback.PlaySpawnFX(kRight * x);
        Play(0.1f);
    }
    Play(0.25f);
    const auto left = FindAllInScene<ParticleSystem>();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0]->Owner().Position().x, 2);
    EXPECT_TRUE(left[0]->IsPlaying());
}

TEST_F(Feedback, ABounceGrowsWithItsPowerAndAFlashComesAndGoes) {
    FeedbackManager& feedback = Begin();
    // No particles are assigned yet, so this call must pass without effect. The same call after
    // the assignment places the dust one unit below the given point.
    feedback.PlayBounceParticles(kUp, kUp, kNoRotation, 250);
    ParticleSystem& dust = *(feedback.bounceParticles = Make<ParticleSystem>());
    feedback.PlayBounceParticles(kRight, kUp, kNoRotation, 250);
    EXPECT_THAT(dust.Owner().Position(), IsNear({1, -1, 0}));
    EXPECT_THAT(Vector3(dust.MaxParticles, dust.StartSize.Min, dust.StartSize.Max), IsNear({250, 0.2f, 0.3f}));

    feedback.flashImage = Make<Image>();
    feedback.Flash();
    Frames(3);
    EXPECT_GT(feedback.flashImage->Tint.a, 0.6f);
    // Starts again while the first flash is still visible. The image must nevertheless end fully
    // transparent, with no remainder of the earlier fade.
    feedback.Flash();
    Play(0.15f);
    EXPECT_EQ(feedback.flashImage->Tint, kWhite.WithAlpha(0));
}

class Cameras : public FrameworkTest {};

TEST_F(Cameras, ShakesEndAtHomeOnTimeHoweverTheyOverlap) {
    using Shake = void (CameraFeedback::*)();
    constexpr Vector3 kHome{1, 2, 3};
    for (const auto& [shake, seconds] : {std::pair<Shake, float>{&CameraFeedback::ScreenshakeSoft, 0.15f},
                                         {&CameraFeedback::ScreenshakeHard, 0.3f},
                                         {&CameraFeedback::ScreenRumble, 1}}) {
        LaunchEmpty();
        auto& camera = NewObject("Camera").SetPosition(kHome).Add<CameraFeedback>();
        camera.SoftAmplitude = camera.HardAmplitude = camera.RambleAmplitude = kUp;
        // A hard shake is already running when the tested one begins, so the camera is away from
        // home at that moment. A shake that took its starting position for home would leave the
        // camera displaced at the end.
        camera.ScreenshakeHard(50);
        Frames(2);
        (camera.*shake)();
        Play(seconds - 0.03f);
        EXPECT_GT(camera.Owner().Position().y, kHome.y) << seconds;
        Play(0.07f);
        EXPECT_EQ(camera.Owner().Position(), kHome) << seconds;
        EXPECT_FALSE(HasTweens(camera));
    }
}

TEST_F(Cameras, GetBackTheMasksTheyHadAtCreation) {
    LaunchEmpty();
    auto& camera = Make<Camera>([](Camera& made) { made.CullingMask = kInterfaceLayer; });
    // The list is filled before the created step, when the manager notes the masks. The late
    // camera joins afterwards and keeps its full mask when the others are switched off.
    auto& manager = Make<CameraManager>([&](CameraManager& made) { made.ActiveCameras = {camera}; });
    Camera& late = *manager.ActiveCameras.emplace_back(Make<Camera>());
    manager.SetCamerasEnabled(false);
    // An index of -1 matches no camera and must change nothing.
    manager.SetCameraEnabled(-1, true);
    EXPECT_EQ(camera.CullingMask, kNoLayers);
    EXPECT_EQ(late.CullingMask, kAllLayers);
    manager.SetCamerasEnabled(true);
    EXPECT_EQ(camera.CullingMask, LayerMask(kInterfaceLayer));

    manager.UICamera = late;
    manager.MainCameraBlur = Make<CameraBlur>([](CameraBlur& blur) { blur.SetEnabled(false); });
    manager.SetUICameraBlur(true);
    EXPECT_TRUE(manager.MainCameraBlur->IsEnabled());
    EXPECT_FALSE(late.IsEnabled());
}

TEST_F(Cameras, RollWithTheirTargetUpToALimit) {
    LaunchEmpty();
    auto& roller = NewObject("Camera").SetEuler({20, 30, 0}).Add<CameraRoller>();
    roller.Target = NewObject("Target");
    // The roll is 4 degrees per unit of x, limited to 10 either way: x = 3 would give 12 and gets
    // 10. A roll of -10 reads as 350, while the pitch and yaw of 20 and 30 stay as they were.
    for (const auto& [x, roll] : {std::pair{1.f, 4.f}, {3, 10}, {50, 10}, {-50, 350}}) {
        roller.Target->SetPosition(kRight * x);
        Frames();
        EXPECT_THAT(roller.Owner().Euler(), IsNear({20, 30, roll}, 0.01f));
    }
}

}
}

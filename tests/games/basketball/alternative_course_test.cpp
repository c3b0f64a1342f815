/*
 * Builds a small hoop course from templates and checks its layout, its progress, its turning and
 * the swipe that aims the ball. The course talks to the game through an interface, so FakeGame
 * stands in and records pauses, aims and progress for the tests to read. Build must come first in
 * each test, since it creates both objects and the templates the course copies.
 */
#include "games/basketball/prototypes/hoop_course.h"
#include "kit/stage.h"
#include "kit/widgets/interface.h"
#include "tests/support/play_test.h"

namespace recess::basketball {
namespace {

using testing::ElementsAre;

/// Notes what the course asks of the game.
class FakeGame : public Component, public CourseGame {
public:
    std::vector<float> Pauses;
    std::vector<Vector3> Aims;
    int Progress = 0;

    void Moving(float timer) override { Pauses.push_back(timer); }
    void RotateBallForward(Vector3 forward) override { Aims.push_back(forward); }
    void ClearCombo() override {}
    void SetBackgroundColor(Color) override {}
    void UpdateProgress(int hoopsPassed) override { Progress = hoopsPassed; }
    void PlayFinalCelebration() override {}

private:
    // Makes this object the one the course reaches. Build creates it before the course, so it is
    // in place when the course first calls.
    void OnCreated() override { Instance = this; }
};

class DressedHoop : public Component, public CourseHoop {
public:
    // Starts at -1, so that a level of 1 can only have come from SetBackWard.
    int Level = -1;
    void SetBackWard(int level) override { Level = level; }
};

class AlternativeCourse : public PlayTest {
protected:
    void Build(bool stayPlace = false) {
        Launch([this, stayPlace] {
            kit::Stage(kit::Mood::Day, {0, 3, -6}, {0, 1, 4});
            kit::Interface();
            m_Game = NewObject("Game").Add<FakeGame>();
            // Lives until the end of the lambda and so spans both the adding of the course and the
            // setting of its fields, templates included.
            const Assembly assembly;
            m_Course = NewObject("Course").Add<LevelManager_Brenx>();
            m_Course->StayPlace = stayPlace;
            m_Course->hoop = NewTemplate("Hoop");
            m_Course->hoop->Add<DressedHoop>();
            m_Course->FinalHoop = NewTemplate("FinalHoop");
            m_Course->Ground = NewObject("Ground");
        });
    }

    std::vector<float> HoopsX() const {
        std::vector<float> xs;
        for (const auto& hoop : m_Course->Hoops()) xs.push_back(hoop->Position().x);
        return xs;
    }

    Ref<FakeGame> m_Game;
    Ref<LevelManager_Brenx> m_Course;
};

TEST_F(AlternativeCourse, LaysItsHoopsInARecedingLineThatItsSeedBuildsAgain) {
    Build();
    LevelManager_Brenx& course = *m_Course;
    ASSERT_EQ(Count(course.Hoops()), 4);
    for (int i = 0; i < 4; ++i) {
        const Object& hoop = *course.Hoops()[i];
        // Hoops stand at z = 8, 18, 28 and 38, with the final one at 50.
        EXPECT_NEAR(hoop.Position().z, 8 + 10.f * i, 1e-4f) << "hoop " << i;
        EXPECT_LE(std::abs(hoop.Position().x), 3) << "hoop " << i;
        EXPECT_EQ(hoop.Parent()->Name(), "Pivot");
        EXPECT_NEAR(hoop.Parent()->Position().y - hoop.Position().y, 17, 1e-4f);
        EXPECT_EQ(hoop.Get<DressedHoop>().Level, 1);
    }
    EXPECT_EQ(course.Hoops()[0]->Position().x, 0);
    EXPECT_THAT(course.PlacedFinalHoop()->Position(), IsNear({0, 2, 50}));
    EXPECT_NEAR(course.Ground->LocalScale().z, 82, 1e-4f);

    // Compared for exact equality, since the same seed must give the same numbers. The frame after
    // the reset lets the old hoops go before they are counted.
    const auto line = HoopsX();
    course.ResetLevel(true);
    Frames();
    EXPECT_EQ(HoopsX(), line);
    EXPECT_EQ(Count(FindAllInScene<DressedHoop>()), 4) << "the old course is gone";
}

TEST_F(AlternativeCourse, EachDunkMovesTheCameraToTheNextHoopAndTheLastToTheMiddle) {
    Build();
    LevelManager_Brenx& course = *m_Course;
    const auto line = HoopsX();
    for (int dunk = 1; dunk < 4; ++dunk) {
        course.ProgessPlayer();
        // The first hoop is already the present one, so dunk 1 leads to hoop 1 and dunk 3 to the
        // last of the four. The fourth dunk goes to the final hoop at x = 0.
        EXPECT_NEAR(course.CameraTarget().x, line[dunk], 1e-4f) << "dunk " << dunk;
        EXPECT_EQ(course.CountHoop(), dunk);
    }
    course.ProgessPlayer();
    EXPECT_EQ(course.CameraTarget().x, 0);
    EXPECT_FALSE(course.LastHoop());
    Play(1.1f);
    EXPECT_TRUE(course.LastHoop());
    EXPECT_THAT(m_Game->Pauses, ElementsAre(1.5f, 1.5f, 1.5f, 1.f));
    EXPECT_EQ(m_Game->Progress, 3);
    // Four moves of 10 take the camera from z = -6 to 34.
    EXPECT_THAT(Camera::Main()->Owner().Position(), IsNear({0, 3, 34}, 0.01f));
}

TEST_F(AlternativeCourse, TurnsAboutThePresentHoopWithinItsRange) {
    Build();
    LevelManager_Brenx& course = *m_Course;
    const Vector3 first = course.Hoops()[0]->Position(), second = course.Hoops()[1]->Position();
    // Far more turning than allowed, so the angle must stop at exactly 30. The first hoop stays
    // put and the second moves while keeping its distance, which makes this a rotation about the
    // first.
    for (int i = 0; i < 200; ++i) course.RotatePlayer(1);
    EXPECT_EQ(course.CourseAngle(), 30);
    EXPECT_THAT(course.Hoops()[0]->Position(), IsNear(first, 1e-3f));
    EXPECT_NEAR(Distance(course.Hoops()[1]->Position(), first), Distance(second, first), 1e-3f);
    EXPECT_GT(Distance(course.Hoops()[1]->Position(), second), 1);
}

TEST_F(AlternativeCourse, StayingInPlaceLaysOneHoopWithoutAPivot) {
    Build(true);
    ASSERT_EQ(Count(m_Course->Hoops()), 1);
    EXPECT_EQ(m_Course->Hoops()[0]->Parent()->Name(), "ParentLevel");
}

TEST_F(AlternativeCourse, ASwipeTurnsTheAimOnlyWhenItEndsUpwardAndShootingIsAllowed) {
    Build();
    auto& control = kit::TouchSurface(kit::Interface()).Add<ControlManager_Brenx>();
    Frames();
    // The first swipe goes up before shooting is allowed; the second comes when it is allowed but
    // ends lower than it began. Neither may use up the permission, because the third relies on it
    // without setting it again.
    Drag({500, 500}, {600, 800});
    control.canShoot = true;
    Drag({500, 800}, {600, 500});
    EXPECT_THAT(m_Game->Aims, testing::IsEmpty());
    Drag({500, 500}, {650, 800});
    ASSERT_THAT(m_Game->Aims, testing::SizeIs(1));
    // The swipe of (150, 300) on the screen becomes x and z of the aim, with y left at 0. The
    // limits leave room for some loss along the way.
    EXPECT_GT(m_Game->Aims[0].x, 100);
    EXPECT_EQ(m_Game->Aims[0].y, 0);
    EXPECT_GT(m_Game->Aims[0].z, 250);
    EXPECT_FALSE(control.canShoot);
    EXPECT_EQ(ControlManager_Brenx::Instance().Get(), &control);
}

}
}

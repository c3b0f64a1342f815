/*
 * Moves an animal with one leg in each pair and reads the leg angles to check that the gait
 * follows the distance really covered. Walking is simulated by shifting the owner a little before
 * each frame, so no speed is ever handed to the gait.
 */
#include "kit/models/gait.h"

#include "tests/support/engine_test.h"

namespace recess::kit {
namespace {

class GaitTest : public EngineTest {
protected:
    void SetUp() override {
        Start();
        Object& animal = NewObject("Sheep");
        m_Gait = animal.Add<Gait>();
        m_Gait->Legs.emplace_back(animal.AddChild("FrontLeft"));
        m_Gait->OtherLegs.emplace_back(animal.AddChild("FrontRight"));
        Frames();
    }

    /// The forward swing of each pair, in degrees between -180 and 180.
    static float Pitch(const Ref<Object>& leg) { return std::remainder(leg->LocalEuler().x, 360.f); }

    /// Walks forward at `speed` units a second, and answers the widest swing seen.
    float Walk(float speed, float seconds) {
        float widest = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            // At 60 frames a second, a speed of 1.5 is a shift of 0.025 per frame.
            m_Gait->Owner().Move(kForward * (speed / 60));
            Frames();
            widest = std::max(widest, std::abs(Pitch(m_Gait->Legs[0])));
            EXPECT_NEAR(Pitch(m_Gait->Legs[0]), -Pitch(m_Gait->OtherLegs[0]), 1e-3f) << "the pairs step in turn";
        }
        return widest;
    }

    Ref<Gait> m_Gait;
};

TEST_F(GaitTest, SwingsThePairsInTurnWhileItWalksAndLetsThemHangWhenItStops) {
    EXPECT_EQ(Walk(0, 1), 0) << "standing";
    EXPECT_NEAR(Walk(1.5f, 2), m_Gait->Swing, 1) << "walking";
    // Standing for a second gives the legs time to sink back before they are measured.
    Walk(0, 1);
    EXPECT_NEAR(Pitch(m_Gait->Legs[0]), 0, 0.5f) << "stopped";
    EXPECT_LT(m_Gait->Reach(), 0.01f);
}

TEST_F(GaitTest, TakesAJumpToANewPlaceForNoStep) {
    // Read as walking, 40 units in one frame would be 2400 units a second.
    m_Gait->Owner().SetPosition({0, 0, 40});
    Frames();
    EXPECT_EQ(m_Gait->Reach(), 0);
    EXPECT_EQ(Pitch(m_Gait->Legs[0]), 0);
}

}
}

#include "games/driving/pickup/pickup.h"
#include "tests/support/play_test.h"

namespace recess::driving {
namespace {

class TaxiPickup : public PlayTest {
protected:
    static DriftController_Car& Taxi() { return *DriftController_Car::Instance; }
    void DragUp(float seconds) {
        const Vector2 centre = Hand::ScreenCentre();
        m_Hand.Down(centre);
        Frames();
        for (int step = 1; step <= 10; ++step) {
            m_Hand.MoveTo(centre + Vector2(0, 20.f * static_cast<float>(step)));
            Frames();
        }
        Play(seconds);
    }
};

TEST_F(TaxiPickup, StandsStillUntilADragAndThenDrivesWhereTheJoystickPoints) {
    for (const char* button : {"play", "play-new"}) {
        Launch("taxi-pickup");
        Press(button);
        const Vector3 start = Taxi().Owner().Position();
        Tap();
        Play(0.5f);
        EXPECT_THAT(Taxi().Owner().Position(), IsNear(start)) << "a tap only shows the joystick";
        DragUp(1);
        const Vector3 heading = Unit(Taxi().Owner().Position() - start);
        // The older steering faces the drag; the newer one turns it by 45 degrees, as its camera is.
        const Vector3 expected = std::string_view(button) == "play" ? kForward : Unit(Vector3(1, 0, 1));
        EXPECT_GT(Dot(heading, expected), 0.95f) << button;
        m_Hand.Up();
        Play(0.3f);
        for (const auto& wheel : Taxi().wheelsFront) EXPECT_NEAR(wheel->LocalEuler().y, 0, 1e-3f) << button;
    }
}

TEST_F(TaxiPickup, APickUpGlidesTheTaxiOntoTheNearestClient) {
    Launch("taxi-pickup");
    Press("play");
    DragUp(0.5f);
    m_Hand.Up();
    Press("pick-up");
    Play(0.3f);
    float nearest = 1e9f;
    for (const auto& client : FindAllInScene<BehaviourPickUpTaxi>()) {
        nearest = std::min(nearest, Distance(client->Owner().Position(), Taxi().Owner().Position()));
    }
    EXPECT_LT(nearest, 0.5f);
}

}
}

/*
 * Checks a taxi that is steered by a dragged joystick under two control types, one for each play
 * button. It covers when the taxi may move, how a client is picked up, and how the town's blocks
 * and edge hold the taxi in. Drags start in the middle of the screen and run a frame per step, and
 * positions are read from the car's Instance.
 */
#include "games/driving/pickup/pickup.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/play_test.h"

namespace recess::driving {
namespace {

class TaxiPickup : public PlayTest {
protected:
    static DriftController_Car& Taxi() { return *DriftController_Car::Instance; }
    // Ten steps of 20 pixels bring the finger 200 above its start, where it is held for the given
    // time. It is not lifted here, so the caller must do it.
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
    static std::string Odometer() {
        for (const auto& text : VisibleTexts()) {
            // Picks the first visible text with the unit at its end; the function gives an empty
            // string if there is none.
            if (text.ends_with(" m")) return text;
        }
        return {};
    }
    static Vector2 PickUpButton() {
        // Corners 0 and 2 lie opposite each other, so their mean is the middle of the button.
        const auto corners = RectOf(FindByName("pick-up")).WorldCorners();
        return (Vector2(corners[0]) + Vector2(corners[2])) / 2.f;
    }
};

TEST_F(TaxiPickup, StandsStillUntilADragAndThenDrivesWhereTheJoystickPoints) {
    for (const char* button : {"play", "play-new"}) {
        Launch("taxi-pickup");
        const Vector3 start = Taxi().Owner().Position();
        DragUp(0.5f);
        m_Hand.Up();
        EXPECT_THAT(Taxi().Owner().Position(), IsNear(start)) << "a drag on the title drives nothing";
        Press(button);
        Tap();
        Play(0.5f);
        EXPECT_THAT(Taxi().Owner().Position(), IsNear(start)) << "a tap only shows the joystick";
        DragUp(1);
        const Vector3 heading = Unit(Taxi().Owner().Position() - start);
        // The older steering faces the drag; the newer one turns it by 45 degrees, as its camera is.
        const Vector3 expected = std::string_view(button) == "play" ? kForward : Unit(Vector3(1, 0, 1));
        // 0.95 allows about 18 degrees between the two directions, so the 45 degrees by which the
        // steerings differ cannot slip through.
        EXPECT_GT(Dot(heading, expected), 0.95f) << button;
        m_Hand.Up();
        Play(0.3f);
        for (const auto& wheel : Taxi().wheelsFront) EXPECT_NEAR(wheel->LocalEuler().y, 0, 1e-3f) << button;
    }
}

TEST_F(TaxiPickup, PickUpWorksOnlyNearAClientAndTheGlideIsNotDriven) {
    Launch("taxi-pickup");
    Press("play");
    const Vector3 start = Taxi().Owner().Position();
    // Dimmed out of reach, the button takes the tap and does nothing with it.
    Tap(PickUpButton());
    Play(0.5f);
    EXPECT_THAT(Taxi().Owner().Position(), IsNear(start)) << "no client is near the start";

    const Ref<BehaviourPickUpTaxi> client = FindInScene<BehaviourPickUpTaxi>();
    Taxi().Owner().SetPosition(client->Owner().Position() + Vector3(7, 0, 0));
    Frames(2);
    // Read after the taxi was set down beside the client, so that jump is not part of what is
    // compared.
    const std::string driven = Odometer();
    Press("pick-up");
    Play(0.5f);
    EXPECT_LT(Distance(Taxi().Owner().Position(), client->Owner().Position()), 0.5f);
    EXPECT_EQ(Odometer(), driven) << "the odometer counts driving only";
}

TEST_F(TaxiPickup, TheTownsBlocksAndEdgeHoldTheTaxiInWhateverTheSteeringAndDirection) {
    const Vector2 centre = Hand::ScreenCentre();
    for (const char* button : {"play", "play-new"}) {
        for (const Vector2& direction : {Vector2(0, 1), Vector2(1, 0), Vector2(0, -1), Vector2(-1, 0), Vector2(1, 1)}) {
            Launch("taxi-pickup");
            Press(button);
            m_Hand.Down(centre);
            Frames();
            for (int step = 1; step <= 10; ++step) {
                m_Hand.MoveTo(centre + direction * 20.f * static_cast<float>(step));
                Frames();
            }
            Play(1.5f);
            const float speed = Length(Taxi().Owner().Get<Body>().Velocity());
            EXPECT_LT(speed, 16) << button << " toward " << direction.x << ", " << direction.y;
            Play(15);
            m_Hand.Up();
            const Vector3 at = Taxi().Owner().Position();
            EXPECT_LT(Length(Vector3(at.x, 0, at.z)), 84) << button << " toward " << direction.x << ", " << direction.y;
            for (const auto& box : FindAllInScene<BoxCollider>()) {
                if (box->Owner().Name() != "Block") continue;
                const Vector3 inside = at - box->Owner().Position();
                // Both offsets have to be under 5 to be inside: a taxi at (4, 9) from the centre
                // is on the road beside the block.
                EXPECT_FALSE(std::abs(inside.x) < 5 && std::abs(inside.z) < 5) << button << " drove into a block";
            }
        }
    }
}
}
}

/*
 * Builds the snake game's looks out of simple solids and scatters props over the planet. The
 * snake's ball shapes and the ground are white, so that a colour given later shows as it is, while
 * eyes and orbs carry their own colours.
 */
#include "games/arena/snakes/scene/snake_models.h"

#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/primitives.h"

namespace recess::snakes {

using namespace kit;

Shape PlanetGround() {
    return Sphere(0.5f, kWhite, 40);
}

void DecoratePlanet(Object& planet) {
    constexpr int kProps = 70;
    Generator scatter(7);
    // The inverse scale cancels the planet's own, so the props are placed and sized in world
    // units: for a planet 100 wide the group is scaled by 0.01.
    Object& props = planet.AddChild("Props").SetLocalScale(1.f / planet.LocalScale().x);
    const float radius = planet.LocalScale().x / 2;
    for (int i = 0; i < kProps; ++i) {
        const Vector3 up = scatter.OnUnitSphere();
        MeshPtr look;
        switch (i % 5) {
            case 0: look = Shared(Rock, kSilver, i % 3); break;
            case 1: look = Shared(Flower, kPink); break;
            case 2: look = Shared(Flower, kYellow); break;
            case 3: look = Shared(Mushroom, kRed); break;
            default: look = Shared(GrassTuft, kWhite); break;
        }
        Object& prop = Model(props, "Prop", look, up * radius);
        // A random direction flattened onto the ground gives the prop a heading of its own while
        // it stands upright along `up`.
        prop.SetRotation(Facing(ProjectOnPlane(scatter.OnUnitSphere(), up), up));
        prop.SetLocalScale(1.2f + scatter.Float(0, 0.8f));
    }
}

Shape HeadBall() {
    return Shape{Sphere(0.75f, kWhite, 14), Sphere(0.5f, kWhite, 10).Scaled(1, 0.75f, 1).At(0, -0.12f, 0.42f)};
}

Shape SnakeEyes(Color pupils) {
    const Shape eye{Sphere(0.26f, kWhite, 10), Sphere(0.13f, pupils, 8).At(0, 0.03f, 0.18f),
                    Sphere(0.045f, kWhite, 6).At(0.05f, 0.1f, 0.28f)};
    return eye.At(0.3f, 0.38f, 0.48f).Paired();
}

Shape SegmentBead() {
    return Sphere(1, kWhite, 8);
}

Shape OrbGem(Color color) {
    return Gem(0.8f, color).At(0, 0.4f, 0);
}

Shape OrbStar() {
    return Star(1, 0.45f, kGold).At(0, 0.6f, 0);
}

}

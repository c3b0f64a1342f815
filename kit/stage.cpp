/*
 * Sets up a scene's camera, lighting and sky. `Stage` places the camera, then applies a mood's
 * colours and aims the sun, and derives shadow and fog ranges from how far the camera looks. The
 * colours and sun live in the current `Environment`, and `Clouds` reads its fog colour from there,
 * so the mood should be set first.
 */
#include "kit/stage.h"

#include "engine/render/environment.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"

namespace recess::kit {
namespace {

struct Lighting {
    Color Sky;
    Color Haze;
    Color Sun;
    Color ShadeFromAbove;
    Color ShadeFromBelow;
};

// Five bare numbers of one type: swapping two compiles, so keep to the order of the fields.
constexpr Lighting FromHex(std::uint32_t sky, std::uint32_t haze, std::uint32_t sun, std::uint32_t above,
                           std::uint32_t below) {
    return {Color::Hex(sky), Color::Hex(haze), Color::Hex(sun), Color::Hex(above), Color::Hex(below)};
}

Lighting LightingOf(Mood mood) {
    switch (mood) {
        case Mood::Sunset: return FromHex(0xFF8A8A, 0xFFE6A8, 0xFFF3DC, 0xC9B0D4, 0xC49AA0);
        case Mood::Frost: return FromHex(0x7FA8FF, 0xEAF6FF, 0xFAFCFF, 0xAEBEF0, 0xB0B4DC);
        case Mood::Candy: return FromHex(0xB78CFF, 0xFFDDF0, 0xFFF8F8, 0xC6B6EA, 0xC4A0C4);
        case Mood::Night: return FromHex(0x2B2A7A, 0x9A74DC, 0xFFFAF0, 0xA4A2E6, 0xA08CC8);
        case Mood::Day: break;
    }
    // `Day`, and any value without a case, ends up here.
    return FromHex(0x45B0FF, 0xDAF5FF, 0xFFFBF2, 0xBABAF0, 0xB4A4B8);
}

}

Camera& Stage(Mood mood, Vector3 cameraPosition, Vector3 lookAt, float fieldOfView) {
    auto& camera = NewObject("Main Camera").SetPosition(cameraPosition).LookAt(lookAt).Add<Camera>();
    camera.FieldOfView = fieldOfView;
    SetMood(camera, mood);
    // Needs the camera already turned, as the sun is aimed from its right-hand side.
    AimSun(camera);

    const float distance = Distance(cameraPosition, lookAt);
    Environment& environment = Environment::Current();
    // Ranges grow with the view. At a distance of 10, shadows reach 28 and fog runs from 27 to
    // 120, so the point looked at stays in front of the fog.
    environment.ShadowDistance = 10 + 1.8f * distance;
    environment.FogStart = 12 + 1.5f * distance;
    environment.FogEnd = 80 + 4 * distance;
    return camera;
}

// Changes colours only, leaving the sun's direction and the ranges alone. Clouds made earlier keep
// the tint they took from the old fog colour.
void SetMood(Camera& camera, Mood mood) {
    const Lighting lighting = LightingOf(mood);
    camera.BackgroundColor = lighting.Sky;
    Environment& environment = Environment::Current();
    environment.FogColor = lighting.Haze;
    environment.SunColor = lighting.Sun;
    environment.SkyLight = lighting.ShadeFromAbove;
    environment.GroundLight = lighting.ShadeFromBelow;
}

void AimSun(const Camera& camera) {
    // Flattening the camera's right keeps the sun's height the same when the camera rolls. A right
    // that points straight up or down would leave nothing to normalise. The sun is set once and
    // does not follow the camera.
    const Vector3 right = Unit(ProjectOnPlane(camera.Owner().Right(), kUp));
    Environment::Current().SunDirection = Unit(0.3f * right + 0.86f * kDown + 0.42f * Cross(right, kUp));
}

Object& Clouds(const Ref<Object>& parent, Vector3 centre, float distance) {
    constexpr int kCount = 22;
    constexpr int kVariants = 4;
    Object& sky = (parent ? parent->AddChild("Clouds") : NewObject("Clouds")).SetLocalPosition(centre);
    // One object each, so that those behind the camera are not drawn.
    for (int i = 0; i < kCount; ++i) {
        // Each cloud has a sector of 360 / 22 = 16.4 degrees, with a shift from `Scatter` to break
        // up the even ring. The second argument differs for angle, height and size, so that each
        // varies separately.
        const Quaternion yaw = FromEuler(0, 360 * (i + 0.6f * Scatter(i, 1)) / kCount, 0);
        const float height = 0.1f * (i % 2) + 0.1f * Scatter(i, 2);
        // Position and scale are both multiplied by `distance`, so from the centre the ring looks
        // the same at any distance.
        Object& cloud = Unlit(sky, "Cloud", Shared(Cloud, i % kVariants), yaw * Vector3(0, height, 1) * distance);
        cloud.SetLocalRotation(yaw).SetLocalScale(distance * (0.028f + 0.018f * Scatter(i, 3)));
        Material& look = cloud.Get<MeshRenderer>().OwnMaterial();
        look.Fogged = false;
        look.Tint = Environment::Current().FogColor.value_or(kWhite).Lighter(0.65f);
    }
    return sky;
}

}

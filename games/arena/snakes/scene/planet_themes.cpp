/*
 * Turns a table of colour sets into themes for the level manager. AddPlanetThemes hands the
 * manager its camera and planet, then builds a child object with a LevelTheme_Pelko for each row
 * and lists it. Another row in kLooks is enough to add a theme.
 */
#include "engine/render/camera.h"
#include "games/arena/snakes/scene/snake_models.h"
#include "games/arena/snakes/snake_match.h"
#include "kit/palette.h"

namespace recess::snakes {

using namespace kit;

namespace {

// Rows are filled by position and the fields are all colours, so two swapped values would still
// compile.
struct PlanetLook {
    Color Sky;
    Color Haze;
    Color Light;
    Color Ground;
};

// A meadow, a beach at sunset, an ice moon and a candy world.
constexpr PlanetLook kLooks[] = {
    {Color::Hex(0x45B0FF), Color::Hex(0xDAF5FF), Color::Hex(0xBABAF0), kGrass},
    {Color::Hex(0xFF8A8A), Color::Hex(0xFFE6A8), Color::Hex(0xC9B0D4), kSand},
    {Color::Hex(0x7FA8FF), Color::Hex(0xEAF6FF), Color::Hex(0xAEBEF0), Color::Hex(0xC4E4FF)},
    {Color::Hex(0xB78CFF), Color::Hex(0xFFDDF0), Color::Hex(0xC6B6EA), kPink.Lighter(0.35f)},
};

}

void AddPlanetThemes(LevelManager_Pelko& levels, Camera& camera, Object& planet) {
    levels.mainCamera = camera;
    levels.planet = planet;
    for (const PlanetLook& look : kLooks) {
        auto& theme = levels.Owner().AddChild("Theme").Add<LevelTheme_Pelko>();
        theme.skyColor = look.Sky;
        theme.hazeColor = look.Haze;
        theme.ambiantLight = look.Light;
        theme.planetMaterial = MakeMaterial({.Tint = look.Ground, .Gloss = 0});
        levels.AvailablePelkoThemes.emplace_back(theme);
    }
}

}

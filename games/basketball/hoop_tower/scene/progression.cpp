#include "games/basketball/hoop_tower/scene/progression.h"

#include "games/basketball/hoop_tower/scene/ball_art.h"
#include "games/basketball/hoop_tower/skins/ball_look.h"

namespace recess::hoop_tower {

void AddProgression(const ProgressionHost&) {
    auto& look = NewObject("BallLook").Add<VelkorCustomization>();
    look.BallMaterial = ClassicBallMaterial();
    look.BasketBallMesh = BasketballMesh();
    look.SimpleSphereMesh = PlainSphereMesh();
}

}

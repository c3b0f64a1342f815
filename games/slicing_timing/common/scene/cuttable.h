#pragma once

#include <string>

#include "engine/core/scene.h"
#include "kit/models/model.h"

namespace recess::slicing_timing {

/// An inactive template of an obstacle on the layer "Block", drawn by one mesh on its own object, with a trigger as
/// large as that mesh and a `Behaviour` that knows the sparks of a cut and the colour inside.
template <class Behaviour>
Object& CuttableTemplate(std::string name, MeshPtr mesh, Color inside, std::string tag, Object& sparks) {
    Object& obstacle = kit::Model(NewTemplate(name), name, std::move(mesh));
    obstacle.SetParent({});
    obstacle.SetActive(false);
    obstacle.SetTag(std::move(tag)).SetLayer(Layer::Named("Block"));
    kit::FitBoxCollider(obstacle).SetTrigger();
    auto& behaviour = obstacle.template Add<Behaviour>();
    behaviour.cutParticles = sparks;
    behaviour.cutMaterial = MakeMaterial({.Tint = inside, .Gloss = 0});
    return obstacle;
}

}

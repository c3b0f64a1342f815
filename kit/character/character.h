#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "kit/palette.h"

namespace recess::kit {

inline constexpr float kCharacterHeight = 1.5f;

/// The animator flags of the four dances: a disco point, a hip swing, star jumps and a pirouette.
inline constexpr std::array kDances{"Dance", "DanceSwing", "DanceStar", "DanceSpin"};

/// The parts of a jointed child that a game needs to reach.
///
/// Its animator takes the triggers "Jump" and "Backflip", which last until the flag "Grounded" is set again (it
/// starts set), and a flag for each thing done on the ground: `kDances`, "Run", "Cheer", "Sad" and "TurnRope".
struct Character {
    Object& Root;
    Animator& Motion;
    /// Draws the clothes and the hair on all the limbs: `SetTint` dresses this character alone, also in a copy.
    MeshRenderer& Outfit;
    /// Where a hat sits. It has no children but hats.
    Object& HatSocket;
    /// The middle of the right hand.
    Object& Hand;
};

/// Builds a character on `root`: feet at its origin, facing +z, limbs under a new child. `skin` picks a skin tone.
Character AddCharacter(Object& root, Color outfit, int skin = 0);
/// The same on a new object; an empty parent is the top of the scene.
Character NewCharacter(const Ref<Object>& parent, std::string name, Color outfit, Vector3 position = {}, int skin = 0);

/// Puts the hat with that index in `Hats()`, which wraps round, on a socket.
Object& AddHat(Object& socket, int index);
/// Puts every hat on a socket, switched off, in the order of `Hats()`.
std::vector<Ref<Object>> AddAllHats(Object& socket);

/// Gives the limbs kinematic bodies and joints. They collide with nothing until those bodies are made dynamic; from
/// then on the character is limp and dazed, and the solid colliders on its root are off. The root's own body and
/// collider are the game's to add.
void AddRagdoll(const Character& character);

}

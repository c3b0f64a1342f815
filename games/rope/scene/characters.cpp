/*
 * Builds the rope game's characters from code: a player model on a template, and opponents placed
 * straight into a row. Both kinds get a kit figure, a ragdoll, a root body that can only move up
 * and down, hats and a name label, and both end in the same layer step. The effect templates are
 * made first and handed to the player's builder, which stores them on the player component.
 * Opponents also get a pop-in entrance, a trigger zone sized from the rope's geometry, and a mood
 * bubble.
 */
#include "games/rope/scene/characters.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"
#include "framework/bodies/ragdoll_controller.h"
#include "games/rope/scene/layout.h"
#include "kit/effects/effects.h"
#include "kit/icons.h"
#include "kit/models/model.h"
#include "kit/models/pickups.h"
#include "kit/shapes.h"
#include "kit/sounds/sound_setup.h"

namespace recess::rope {
namespace {

constexpr std::string_view kCharacterLayer = "Characters";
constexpr float kBodyRadius = 0.3f;
constexpr float kPopStart = 0.05f, kPopSeconds = 0.3f;
constexpr float kLabelHeight = 2.15f;
constexpr float kLabelSize = 0.28f;
constexpr float kBubbleHeight = 2.8f;
constexpr float kBubbleSize = 0.75f;
constexpr float kKeyHeight = 2.6f;
/// The key pops up to a twentieth of the holder's size, so the model inside it is twenty times its own.
constexpr float kKeyModelScale = 20 * 0.6f;
/// The opponent's jump zone: as wide as the rope's reach at that angle, and from below the ground to its height.
constexpr float kJumpZoneDepth = 0.5f;

/// Pops its character in with a puff each time it appears, as the opponents do during the entrance.
class PopIn : public Component {
public:
    Ref<Object> Puff;

private:
    // The first enabling only sets the flag, so a character makes its entrance from the second one
    // on, and again at each later one.
    void OnEnabled() override {
        if (!m_Seen) {
            m_Seen = true;
            return;
        }
        // The small scale has to be set before the tween, which grows from there. The tween ends
        // at exactly 1, so a root given another scale would lose it here. OutBack overshoots 1
        // briefly before settling.
        Owner().SetLocalScale(kPopStart);
        TweenScale(Owner(), Vector3(1), kPopSeconds).Ease(Ease::OutBack);
        // Without a puff the character still pops in, with its sound.
        if (Puff) Copy(*Puff, Owner().Position(), kNoRotation);
        kit::PlaySound(kit::Sound::Pop);
    }

    bool m_Seen = false;
};

/// Characters pass through each other, so that nobody stands on a fallen one.
void KeepApart(Object& root) {
    const Layer characters = Layer::Named(kCharacterLayer);
    // This reaches the children that exist by now, so builders call it after adding their last
    // child. The collision switch below is for the layer as a whole; repeating it for each
    // character changes nothing.
    root.SetLayerWithChildren(characters);
    Physics::SetLayersCollide(characters, characters, false);
}

Body& AddRootBody(Object& root) {
    auto& body = root.Add<Body>();
    body.Mass = 1;
    // Only height stays free: jumps and falls work, while a knock can neither push the character
    // out of its row nor tip it over.
    body.FrozenPosition = {.X = true, .Z = true};
    body.FrozenRotation = kAllAxes;
    body.SleepSpeed = 0;
    // Raised by half its height, so that the root's origin lies at the feet.
    root.Add<CapsuleCollider>(kBodyRadius, kit::kCharacterHeight, kUp * (kit::kCharacterHeight / 2));
    return body;
}

Text3D& AddNameLabel(Object& root, const std::string& name, Color tint) {
    auto& label = root.AddChild("Name").SetLocalPosition(kUp * kLabelHeight).Add<Text3D>(name, kLabelSize, tint);
    label.FacesCamera = true;
    return label;
}

}

CharacterEffects AddCharacterEffects() {
    // The order must follow the fields of CharacterEffects. All four have the same type, so a
    // swapped pair would still compile.
    return {
        kit::Spawnable(kit::Puff(NewTemplate("JumpPuff"))).Owner(),
        kit::Spawnable(kit::DustRing(NewTemplate("LandingDust"))).Owner(),
        kit::Spawnable(kit::Sparks(NewTemplate("HitSparks"), kit::kYellow)).Owner(),
        kit::Spawnable(kit::StarBurst(NewTemplate("PerfectStars"))).Owner(),
    };
}

// BuildArena keeps this template as the manager's player model and copies it for the first player,
// so a change here reaches both.
Player_Rinza& AddPlayerModel(bool canHoldJump, const CharacterEffects& effects) {
    Object& root = NewTemplate("Player");
    const kit::Character kid = kit::AddCharacter(root, kit::kRed, 0);
    kit::AddRagdoll(kid);
    auto& player = root.Add<Player_Rinza>();
    player._canHoldJump = canHoldJump;
    player._groundLayer = Layer::Named("Ground");
    player._maxDistFromGroundToDie = layout::kCatchHeight;
    player._rb = AddRootBody(root);
    player._ragdollController = root.Add<RagdollController>();
    player._animator = kid.Motion;
    player._renderer = kid.Outfit;
    player._head = kid.HatSocket;
    // BuildArena reads the head's children as the list of hats, so anything else added under this
    // socket would count as one.
    kit::AddAllHats(kid.HatSocket);
    player._playerName = AddNameLabel(root, std::string(kDefaultPlayerName), kit::kYellow);
    player._smokeOnJump = effects.JumpPuff;
    player._smokeOnLand = effects.LandingDust;
    player._bloodFX = effects.HitSparks;
    player._starsParticle = effects.PerfectStars;

    // Scale 0 keeps the key unseen until it pops up. At a twentieth, the model's 12 shows as 12 /
    // 20 = 0.6 of its own size.
    Object& key = root.AddChild("Key").SetLocalPosition(kUp * kKeyHeight).SetLocalScale(0);
    kit::Model(key, "KeyModel", kit::Shared(kit::KeyPickup)).SetLocalScale(kKeyModelScale);
    player._keyObject = key;
    KeepApart(root);
    return player;
}

Opponent_Rinza& AddOpponent(Object& parent, const std::string& name, Vector3 position, int look,
                            const Ref<Object>& entrance) {
    Object& root = parent.AddChild(name).SetPosition(position).SetRotation(layout::FacingCamera());
    // The player passes 0 as its last argument, so the added 1 keeps a look of 0 from repeating
    // it.
    const kit::Character kid = kit::AddCharacter(root, kit::Bright(look + 2), look + 1);
    kit::AddRagdoll(kid);
    auto& opponent = root.Add<Opponent_Rinza>();
    opponent._rb = AddRootBody(root);
    auto& ragdoll = root.Add<RagdollController>();
    ragdoll._isOpponent = true;
    opponent._ragdollController = ragdoll;
    opponent._animator = kid.Motion;
    kit::AddAllHats(kid.HatSocket);
    opponent._hatRoot = kid.HatSocket;
    opponent._opponentName = AddNameLabel(root, name, kit::kWhite);
    root.Add<OpponentIntro>();
    root.Add<PopIn>().Puff = entrance;

    // The rope enters this zone when it is the jump's angle from the feet, on either side.
    const float reach = layout::kRopeRadius * std::sin(Radians(layout::kOpponentJumpAngle));
    // With a pivot at 2.1, a radius of 2 and an angle of 40 degrees, reach is about 1.29 and top
    // about 0.57.
    const float top = layout::kPivotHeight - layout::kRopeRadius * std::cos(Radians(layout::kOpponentJumpAngle));
    // The box is top + 1 high and centred at (top - 1) / 2, so it runs from -1 up to top, here
    // 0.57. Its long side lies across the row, the way the rope sweeps; its 0.5 along the row is
    // less than the 0.95 spacing, so neighbouring zones don't overlap.
    root.AddChild("JumpZone")
        .Add<BoxCollider>(Vector3(kJumpZoneDepth, top + 1, 2 * reach), kUp * ((top - 1) / 2))
        .SetTrigger();

    Object& bubble = root.AddChild("Bubble").SetLocalPosition(kUp * kBubbleHeight);
    auto& back = bubble.Add<SpriteRenderer>(kit::shapes::Circle(), kit::kWhite);
    back.FacesCamera = true;
    back.Size = Vector2(kBubbleSize);
    // The bubble turns to the camera, so only drawing it last keeps the emoji in front.
    auto& emoji = bubble.AddChild("Emoji").Add<SpriteRenderer>();
    emoji.FacesCamera = true;
    emoji.AlwaysOnTop = true;
    emoji.Size = Vector2(kBubbleSize * 0.7f);
    auto& moods = root.Add<Vaski_Bubble>();
    moods.BubbleGO = bubble;
    moods.EmojiDisplayer = emoji;
    opponent.BubbleDisplayer = moods;
    KeepApart(root);
    return opponent;
}

}

#pragma once

#include <map>
#include <vector>

#include "engine/math/gradient.h"
#include "engine/render/line_renderer.h"
#include "engine/text/text_3d.h"
#include "engine/ui/pointer_handler.h"
#include "framework/flow/singleton.h"

namespace recess {

class ParticleSystem;

}

// The small pieces around the tennis duel: the ball, the court's edges, the touch zone, the effects, the camera,
// the spectator and the opponent's hats.
namespace recess::tennis {

class GameManager_T;
class Player_T;
class FeedBackManager_T;

/// Colours the ball's trail by the kind of shot, and puffs once when it first lands after a hit.
class BallBehaviour_T : public Component {
public:
    /// Rising thresholds from 0 to 100; stop i of `colorWithAngle` stands for threshold i.
    std::vector<float> palierGradiant{0, 50, 100};
    Gradient colorWithAngle;
    Ref<TrailRenderer> line;
    Color colorTrail = kWhite;

    void SetColorTrail(float pourcent);
    Color GetColorTrail() const { return colorTrail; }

private:
    void OnFirstFrame() override;
    void OnContactEnter(const Contact& contact) override;

    Ref<FeedBackManager_T> feedBack;
    int countCol = 0;
};

/// An end of the court: the ball that touches it ends the point, won behind the opponent, lost behind the player.
class OutOfBorder_T : public Component {
public:
    bool win = false;

private:
    void OnContactEnter(const Contact& contact) override;
};

/// The full-screen touch zone: a tap serves, a drag slides the player.
class ControlerManager_T : public Singleton<ControlerManager_T>, public PointerHandler {
public:
    Ref<Player_T> scriptPlayer;

    void OnPress(const PointerEvent& event) override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

private:
    void OnFirstFrame() override;
    bool Playing() const;

    Ref<GameManager_T> gm;
    Vector2 lastPress{0};
};

enum class typeParticule { bounce, hit };

struct particules {
    typeParticule type = typeParticule::bounce;
    Ref<ParticleSystem> particule;
};

/// Plays the court's particles and floats texts over it.
class FeedBackManager_T : public Singleton<FeedBackManager_T> {
public:
    std::vector<particules> listParticules;
    std::map<typeParticule, Ref<ParticleSystem>> dico;
    Ref<Text3D> RichFeedback;

    void PlayParticles(typeParticule type, Vector3 position, Vector3 offset);
    void PlayParticlesColor(typeParticule type, Vector3 position, Vector3 offset, Color color);
    /// A copy of the template that pops up near `p`, tilted, rises and is switched off afterwards.
    void Show3DRichFeedback(const std::string& txt, Vector3 p, float duration, Color c, float scale,
                            const Ref<Object>& parent = {});

private:
    void OnFirstFrame() override;
};

/// Eases sideways after the player once it is `maxXToPlayer` away.
class CameraBehaviour_T : public Component {
public:
    float maxXToPlayer = 2;
    Ref<Object> player;
    float speedCamera = 5;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float speedCameraCurrent = 0;
};

/// A spectator whose head follows the ball.
class Reef_T : public Component {
public:
    Ref<Object> head;

private:
    void OnFrame() override;
};

/// The hats that the opponent may wear.
class ManageCloths_T : public Singleton<ManageCloths_T> {
public:
    std::vector<Ref<Object>> listPossibleHats;

    Ref<Object> GetRandomHat() const;
};

}

#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace recess {

class Image;
class ParticleSystem;
class Text3D;

/// Spawns short feedback: floating texts, particle effects and a flash.
///
/// A floating text is a copy of `RichFeedback` at the world position `p`. With a `parent` it rides on that object,
/// and moves along the parent's axes. Without one it takes a place of its own: moved down the screen, or else up, so
/// that on its way it covers no text of the interface.
class FeedbackManager : public Component {
public:
    static inline Ref<FeedbackManager> Instance;

    Ref<Text3D> RichFeedback;
    Color defaultFeedbackcolor = kWhite;
    // These two are moved and replayed.
    Ref<ParticleSystem> ExplosionParticles;
    Ref<ParticleSystem> bounceParticles;
    // These three are copied, and each copy lasts half a second.
    Ref<ParticleSystem> SpawnFX;
    Ref<ParticleSystem> WaterSplashFX;
    Ref<ParticleSystem> deSpawnSheeps;
    Ref<Image> flashImage;
    /// A tween of a subclass that a flash cancels.
    TweenId idFlash = kNoTween;

    /// Pops up near `p`, tilted, and rises by 2.
    void Show3DRichFeedback(const std::string& txt, Vector3 p, float duration, Color color = kWhite, float scale = 1,
                            const Ref<Object>& parent = {});
    /// Pops up at `p + offset`, tilted, and rises by 3; under a parent, by 0.5 and to the parent's middle.
    void ShowDunk3DRichFeedback(const std::string& txt, Vector3 p, Vector3 offset, float duration, Color color,
                                float scale, const Ref<Object>& parent = {});
    /// Pops up and drifts by `offset`.
    void Show3DFeedBack(const std::string& txt, Vector3 p, Vector3 offset, float duration, Color color, float scale,
                        const Ref<Object>& parent = {});
    /// Grows for `duration` and shrinks for a second, drifting by `offset` all the while.
    void Show3DFeedBackScaling(const std::string& txt, Vector3 p, Vector3 offset, float duration, Color color,
                               float scale, const Ref<Object>& parent = {});
    /// Bounces by `offset` as it grows, and is gone after `duration`.
    void Show3DFeedbackBouncing(const std::string& txt, Vector3 p, Vector3 offset, float duration, Color color,
                                float scale, const Ref<Object>& parent = {});
    /// Pops up beside the template, hops and falls back.
    void Show3DFeedback(const std::string& txt, float duration, Color color, float scale);

    void PlayExplosion(Vector3 position);
    /// Plays at `position - offset`.
    void PlayBounceParticles(Vector3 position, Vector3 offset, Quaternion rotation);
    /// More power gives more and larger particles.
    void PlayBounceParticles(Vector3 position, Vector3 offset, Quaternion rotation, int powerParticule);
    void PlaySpawnFX(Vector3 position) { PlayCopy(*SpawnFX, position, "DestroyFXSpawn"); }
    void PlayWaterFX(Vector3 position) { PlayCopy(*WaterSplashFX, position, "DestroyFXWater"); }
    void PlayDeSpawnSheep(Vector3 position) { PlayCopy(*deSpawnSheeps, position, "DestroyDespawnSheep"); }
    /// Fades `flashImage` up and back.
    void Flash();

protected:
    void OnCreated() override { Instance = this; }

private:
    Object& NewText(const std::string& txt, Color color, const Ref<Object>& parent);
    void PlayCopy(ParticleSystem& effect, Vector3 position, std::string_view removalName);
};

}

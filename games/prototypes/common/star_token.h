#pragma once

#include "engine/core/component.h"

namespace recess::prototypes {

inline constexpr int kStarsPerLevel = 5;
/// The score that fills the progress bar and wins the level.
inline constexpr int kFullScore = 100;

/// A pickup for a slingshot ball, in 3D or 2D. The last one wins the level.
class StarToken : public Component {
public:
    static constexpr int kPoints = kFullScore / kStarsPerLevel;

    /// Carries the star's position.
    static inline Event<Vector3> OnCollected;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void Touch(const Object& other);
};

}

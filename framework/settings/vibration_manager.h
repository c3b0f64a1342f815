/*
 * Each named pulse passes its kind to one private method, which reads the stored setting anew
 * every time, so a change of the setting counts from the very next pulse.
 */
#pragma once

#include "engine/platform/haptics.h"
#include "framework/settings/user_config.h"

namespace recess {

/// Plays haptics while the player's vibration setting is on.
class VibrationManager {
public:
    static void VibrateSelection() { Vibrate(HapticKind::Selection); }
    static void VibrateSuccess() { Vibrate(HapticKind::Success); }
    static void VibrateWarning() { Vibrate(HapticKind::Warning); }
    static void VibrateFailure() { Vibrate(HapticKind::Failure); }
    static void VibrateLight() { Vibrate(HapticKind::LightImpact); }
    static void VibrateMedium() { Vibrate(HapticKind::MediumImpact); }
    static void VibrateHeavy() { Vibrate(HapticKind::HeavyImpact); }

    static bool VibrationEnabled() { return UserConfig::Vibration(); }
    static bool HapticsSupported() { return true; }

private:
    // The only way to the haptics in this class; a new pulse should go through it to respect the
    // setting.
    static void Vibrate(HapticKind kind) {
        if (VibrationEnabled()) Haptics().Play(kind);
    }
};

}

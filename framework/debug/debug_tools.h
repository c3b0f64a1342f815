#pragma once

#include <chrono>

#include "engine/render/drawable.h"

namespace recess {

class Label;

/// With the setting "developer", lays the frame time and the rewarded video's state over the scene.
void AddDeveloperOverlay();

/// Writes the smoothed frame time in the top left corner of the screen. Simulated frames are all of one length, so
/// it reads the machine's clock.
class DEBUG_FPSWidget : public Drawable {
public:
    /// "16.7 ms (60 fps)"
    std::string Text() const;

    DrawStage Stage() const override { return DrawStage::Overlay; }
    void Draw(DrawList& list) override;

private:
    void OnFrame() override;

    float deltaTime = 0;
    std::chrono::steady_clock::time_point m_LastFrame = std::chrono::steady_clock::now();
};

/// Shows the state of the rewarded video.
class DEBUG_MonetizationManagerTestSuite : public Component {
public:
    Ref<Label> rewardedStateDisplayer;

private:
    void OnFrame() override;
};

class DEBUG_ObjectRandomPlacement : public Component {
public:
    void SetRandomRotation();
};

/// Switches off whatever hits its object.
class DEBUG_PhysicsTest : public Component {
    void OnContactEnter(const Contact& contact) override;
};

/// Writes single stored keys.
class DEBUG_StoredKeys : public Component {
public:
    enum class typeValue { Int, Float, String };

    std::string Key;
    typeValue type = typeValue::Int;
    int ValueInt = 0;
    float ValueFloat = 0;
    std::string ValueString;

    bool IsInt() const { return type == typeValue::Int; }
    bool IsFloat() const { return type == typeValue::Float; }
    bool IsString() const { return type == typeValue::String; }

    /// Stores the value that `type` names.
    void SetValue();
    void SetInt();
    void SetFloat();
    void SetString();
    /// Every key of every game.
    void DeleteAll();

private:
    std::string Announcement(const std::string& value) const;
};

/// Saves numbered pictures of the screen in the data folder.
class DEBUG_ScreenshotMaker : public Component {
public:
    std::string screenshotName;
    int currentScreenshot = 0;
    int superSizeScreenshot = 1;

    void TakeScreenshot();
};

}

/*
 * Renders a test's scene offscreen and tells which color a world point has in the picture. SetUp
 * opens the renderer, starts a run and adds the camera to it. Shoot must come before SeenAt, which
 * reads the last picture.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/environment.h"
#include "tests/support/engine_test.h"

namespace recess {

/// Looks at real pictures, from a camera at z = -10 with a black sky.
class PictureTest : public EngineTest {
protected:
    void SetUp() override {
        std::string error;
        m_Renderer = OffscreenRenderer::Open(error);
        ASSERT_TRUE(m_Renderer) << error;
        Start();
        m_Camera = NewObject("Camera").SetPosition({0, 0, -10}).Add<Camera>();
        m_Camera->BackgroundColor = kBlack;
        Environment::Current().FogColor = kBlack;
    }

    void Shoot(int width = 270, int height = 480) {
        m_Stats = m_Renderer->Draw(width, height);
        m_Shot = m_Renderer->Read();
    }

    // Projects with the camera as it is now, so moving it after Shoot would read the pixel of
    // another point.
    Color SeenAt(Vector3 point) const {
        const Vector3 onScreen = m_Camera->WorldToScreen(point);
        return m_Shot.At(onScreen.x, onScreen.y);
    }

    std::unique_ptr<OffscreenRenderer> m_Renderer;
    Ref<Camera> m_Camera;
    DrawStats m_Stats;
    Screenshot m_Shot;
};

}

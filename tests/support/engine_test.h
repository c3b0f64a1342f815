#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/runtime.h"

namespace recess {

/// Runs a small scene on the real engine, and fails on any engine fault that the test did not take.
class EngineTest : public testing::Test {
protected:
    /// Starts a new run with a scene of its own. No frame is played yet.
    void Start(
        std::function<void()> build = [] {}, RunOptions options = {});
    void Frames(int count = 1);
    /// Plays that many unscaled seconds.
    void Play(float seconds);
    /// The faults so far, which then no longer fail the test.
    std::vector<std::string> TakeFaults();
    /// Quits the run, if there is one.
    void EndRun();
    void TearDown() override;

    std::optional<Runtime> m_Runtime;
    /// Called after every frame that the test plays, to look at each screen as it goes by.
    std::function<void()> m_AfterEachFrame;

private:
    std::size_t m_FaultsTaken = 0;
};

/// Matches a vector within `tolerance` of `expected`.
testing::Matcher<Vector3> IsNear(Vector3 expected, float tolerance = 1e-3f);

}

namespace glm {

void PrintTo(const vec2& v, std::ostream* out);
void PrintTo(const vec3& v, std::ostream* out);

}

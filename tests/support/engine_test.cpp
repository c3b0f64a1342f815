/*
 * Drives one engine run at a time and turns engine faults that a test did not take into failures.
 * Start ends any earlier run before it makes the next, and Frames and Play step it. Faults are
 * checked in EndRun, which TearDown calls for the last run.
 */
#include "tests/support/engine_test.h"

namespace recess {

void EngineTest::Start(std::function<void()> build, RunOptions options) {
    EndRun();
    m_Runtime.emplace(SceneInfo{"test", "", std::move(build)}, std::move(options));
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        m_Runtime->Frame();
        if (m_AfterEachFrame) m_AfterEachFrame();
    }
}

void EngineTest::Play(float seconds) {
    Frames(RoundToInt(seconds / Time::kFrame));
}

// m_FaultsTaken counts the faults already handed out. With three in the journal and one taken,
// this returns the last two and moves the count to 3.
std::vector<std::string> EngineTest::TakeFaults() {
    const auto& faults = Journal::Faults();
    std::vector<std::string> fresh(faults.begin() + m_FaultsTaken, faults.end());
    m_FaultsTaken = faults.size();
    return fresh;
}

void EngineTest::TearDown() {
    EndRun();
}

void EngineTest::EndRun() {
    if (!m_Runtime) return;
    // The run is destroyed before the check, so faults raised while it quits count as well.
    m_Runtime.reset();
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    m_FaultsTaken = 0;
}

MATCHER_P2(IsWithinOf, tolerance, expected, "") {
    return Distance(arg, expected) <= tolerance;
}

testing::Matcher<Vector3> IsNear(Vector3 expected, float tolerance) {
    return IsWithinOf(tolerance, expected);
}

}

namespace glm {

// GoogleTest finds PrintTo by argument-dependent lookup, so these must live in the namespace of
// the vector types.
void PrintTo(const vec2& v, std::ostream* out) {
    *out << fmt::format("({}, {})", v.x, v.y);
}
void PrintTo(const vec3& v, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

}

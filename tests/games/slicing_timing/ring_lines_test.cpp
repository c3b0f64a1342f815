#include "games/slicing_timing/ring_lines/ring_lines.h"
#include "engine/core/scene.h"
#include "tests/support/play_test.h"

namespace recess::slicing_timing {
namespace {

TEST_F(PlayTest, ALineKeepsPointsAUnitApartAndAPressAloneMakesNoEdge) {
    Launch("line-drawer");
    Press("play");
    Tap();
    Frames(2);
    const auto single = FindAllInScene<LineManager>();
    ASSERT_FALSE(single.empty());
    EXPECT_EQ(single.back()->points.size(), 1u);
    EXPECT_TRUE(single.back()->col2D->Points().empty());

    Drag(Hand::ScreenCentre(), Hand::ScreenCentre() + Vector2(400, 0), 1);
    const LineManager& line = *FindAllInScene<LineManager>().back();
    ASSERT_GE(line.points.size(), 3u);
    for (std::size_t i = 1; i < line.points.size(); ++i) EXPECT_GT(Distance(line.points[i], line.points[i - 1]), 1);
    EXPECT_EQ(line.col2D->Points().size(), line.points.size());
}

}
}

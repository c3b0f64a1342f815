/*
 * Checks grids of whole numbers: their indexing, their way into text and back, and how loading
 * copes with damaged input. Text is handed in under a name with Provide() and read back through
 * LoadGrids(), which drops a bad grid but keeps its neighbours, and gives none if the whole file
 * is unusable. Reasons for a refusal are looked up in the journal.
 */
#include "engine/resources/int_grid.h"

#include <limits>

#include "engine/core/fault.h"
#include "engine/core/journal.h"
#include "engine/resources/text_resources.h"
#include "tests/support/engine_test.h"

namespace recess {
namespace {

using namespace testing;

using LevelGrids = EngineTest;

IntGrid Numbered(int first, int second) {
    IntGrid grid(first, second);
    for (int i = 0; i < first; ++i) {
        // Mixes both signs and depends differently on i and j, so swapped indices show up. Cell
        // (1, 1) holds -(7 - 13) = 6.
        for (int j = 0; j < second; ++j) grid(i, j) = (i * 7 - j * 13) * (i % 2 == 0 ? 1 : -1);
    }
    return grid;
}

TEST_F(LevelGrids, AreIndexedByTheFirstDimensionThenTheSecond) {
    IntGrid grid(3, 2);
    grid(2, 1) = 5;
    grid(0, 1) = -1;
    EXPECT_EQ(grid.Length(0), 3);
    EXPECT_EQ(grid.Length(1), 2);
    EXPECT_EQ(GridText(grid), "[\n  [0, -1],\n  [0, 0],\n  [0, 5]\n]\n");
    EXPECT_EQ(IntGrid(), IntGrid(1, 1, 0));
    EXPECT_TRUE(grid.Contains(2, 1));
    EXPECT_FALSE(grid.Contains(1, 2));

    Start();
    // Each index needs its own check: stored row by row, [1, 2] would be cell 1 * 2 + 2 = 4, still
    // among the six cells.
    EXPECT_FALSE(Guard(nullptr, "read", [&] { grid(1, 2) = 4; }));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("A grid of 3 by 2 has no cell [1, 2]")));
}

TEST_F(LevelGrids, ComeBackExactlyFromTheirText) {
    Start();
    IntGrid extremes(1, 3);
    // The ends of the 32-bit range are where a careless conversion overflows; the cell between
    // them stays 0.
    extremes(0, 0) = std::numeric_limits<std::int32_t>::min();
    extremes(0, 2) = std::numeric_limits<std::int32_t>::max();
    const std::vector<IntGrid> grids{IntGrid(), Numbered(3, 2), Numbered(9, 9), Numbered(1, 7), extremes};

    TextResources::Provide("levels", GridsText(grids));
    EXPECT_EQ(LoadGrids("levels"), grids);
    for (const IntGrid& grid : grids) {
        const auto back = ParseGrid(GridText(grid));
        ASSERT_TRUE(back) << back.Error();
        EXPECT_EQ(*back, grid);
    }
}

TEST_F(LevelGrids, ADamagedGridIsLoggedAndLeftOutAndTheOthersStay) {
    Start();
    const std::vector<std::pair<std::string, std::string>> damaged{
        {"[]", "non-empty array of rows"},
        {"[[]]", "first row"},
        {"[[1, 2], [3]]", "row 1 does not hold 2"},
        {"[[1, 2], 3]", "row 1"},
        {"[[1, 2.5]]", "at [0, 1], a value is not a whole number: 2.5"},
        {"[[1, \"2\"]]", "not a whole number"},
        {"[[true]]", "not a whole number"},
        {"[[2147483648]]", "does not fit in 32 bits"},
        {"[[-2147483649]]", "does not fit in 32 bits"},
        {"7", "non-empty array"},
    };
    // A sound grid comes first and another last, so a damaged one in between must not disturb
    // either side. The outer bracket opened here is closed when the text is provided.
    std::string text = "[[[4]]";
    for (const auto& [grid, reason] : damaged) text += ", " + grid;
    TextResources::Provide("levels", text + ", [[-1, 0], [0, 3]]]");

    const auto grids = LoadGrids("levels");
    ASSERT_THAT(grids, SizeIs(2));
    EXPECT_EQ(grids[0], IntGrid(1, 1, 4));
    EXPECT_EQ(grids[1](1, 1), 3);
    for (std::size_t k = 0; k < damaged.size(); ++k) {
        // The sound grid holds index 0, so damaged entry k is grid k + 1 in the message, counted
        // by place in the file and not among the survivors.
        const auto expected = "Level grid " + std::to_string(k + 1) + " of \"levels\" is damaged";
        EXPECT_THAT(Journal::Lines(),
                    Contains(Field(&LogLine::Text, AllOf(StartsWith(expected), HasSubstr(damaged[k].second)))))
            << damaged[k].first;
    }
}

TEST_F(LevelGrids, ADamagedOrMissingFileGivesNoneAndALogLine) {
    Start();
    // An unclosed array, valid JSON of the wrong kind and an empty text: each spoils the whole
    // file.
    for (const std::string text : {"[[[1]]", "{\"grid\": [[1]]}", ""}) {
        TextResources::Provide("levels", text);
        EXPECT_THAT(LoadGrids("levels"), IsEmpty()) << text;
    }
    EXPECT_THAT(LoadGrids("no_levels"), IsEmpty());
    EXPECT_THAT(Journal::Lines(), Contains(Field(&LogLine::Text, HasSubstr("not valid JSON"))));
    EXPECT_THAT(Journal::Lines(), Contains(Field(&LogLine::Text, HasSubstr("not an array of grids"))));
    EXPECT_THAT(Journal::Lines(), Contains(Field(&LogLine::Text, HasSubstr("\"no_levels\" is missing"))));
    // Parsing a single grid reports failure in its result, unlike loading, which logs and carries
    // on.
    EXPECT_FALSE(ParseGrid("[[1, 2], [3]]"));
}

}
}

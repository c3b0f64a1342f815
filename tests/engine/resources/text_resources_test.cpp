/*
 * Checks how named texts are found and cut into lines, and that the word lists hold what their
 * users rely on. A text handed in through Provide() wins over the built-in one of the same name,
 * and a missing or empty one yields no lines plus an error in the journal.
 */
#include "engine/resources/text_resources.h"

#include <unordered_set>

#include "engine/core/journal.h"
#include "tests/support/engine_test.h"

namespace recess {
namespace {

using namespace testing;

using TextResourcesTest = EngineTest;

// Level and text must match on the same line, so an unrelated error beside a harmless mention does
// not count.
Matcher<const std::deque<LogLine>&> LogsError(const std::string& part) {
    return Contains(AllOf(Field(&LogLine::Level, LogLevel::Error), Field(&LogLine::Text, HasSubstr(part))));
}

TEST(SplitLines, EndsLinesAtEachKindOfBreakAndAddsNoneAtTheEnd) {
    using Lines = std::vector<std::string>;
    const std::vector<std::pair<std::string, Lines>> cases{
        {"", {}},
        {"cat", {"cat"}},
        {"cat\n", {"cat"}},
        {"cat\ndog\rowl\r\nemu", {"cat", "dog", "owl", "emu"}},
        {"cat\r\n\r\ndog\r\n", {"cat", "", "dog"}},
        {"\n\n", {"", ""}},
        {"cat\r\r\n", {"cat", ""}},
        {"cat\n\rdog", {"cat", "", "dog"}},
        {" Cat \n", {" Cat "}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(SplitLines(text), lines) << PrintToString(text);
    // The limit drops the remaining lines instead of joining them to the last.
    EXPECT_EQ(SplitLines("a\nb\nc\nd", 3), (Lines{"a", "b", "c"}));
}

TEST_F(TextResourcesTest, AGivenTextComesFirstAndAMissingOrEmptyOneIsLoggedAndEmpty) {
    Start();
    TextResources::Provide("all_words", "cat\r\ndog\n");
    EXPECT_EQ(TextResources::LoadLines("all_words"), (std::vector<std::string>{"cat", "dog"}));

    EXPECT_THAT(TextResources::LoadLines("no_such_list"), IsEmpty());
    EXPECT_THAT(Journal::Lines(), LogsError("\"no_such_list\" is missing"));
    TextResources::Provide("blank", "");
    EXPECT_THAT(TextResources::LoadLines("blank"), IsEmpty());
    EXPECT_THAT(Journal::Lines(), LogsError("\"blank\" is empty"));
    Frames();

    Start();
    // Uses Load because LoadLines gives an empty list for a blank text and a missing one alike.
    EXPECT_THAT(TextResources::Load("blank"), Eq(std::nullopt));
}

TEST_F(TextResourcesTest, TheWordListsAreBuiltFromLowerCaseWordsAndTheCommonOnesAreAllListed) {
    Start();
    const auto all = TextResources::LoadLines("all_words", 370'099);
    const auto common = TextResources::LoadLines("common_words", 370'099);
    EXPECT_GT(all.size(), 200'000u);
    // Staying below the limit passed to LoadLines shows that the list was not cut short.
    EXPECT_LT(all.size(), 370'099u);
    EXPECT_GT(common.size(), 30'000u);
    EXPECT_LT(common.size(), all.size() / 4);

    const auto isPlain = [](const std::string& word) {
        // Also catches stray carriage returns, capitals and blank lines.
        return !word.empty() && std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; });
    };
    EXPECT_THAT(all, Each(Truly(isPlain)));
    EXPECT_THAT(common, Each(Truly(isPlain)));
    EXPECT_THAT(all, IsSupersetOf({"cat", "zebra", "quiz"}));

    const std::unordered_set<std::string> listed(all.begin(), all.end());
    // A set drops repeats, so equal sizes mean that no word is listed twice.
    EXPECT_EQ(listed.size(), all.size());
    EXPECT_THAT(common, Each(Truly([&](const std::string& word) { return listed.contains(word); })));
}

}
}

/*
 * Checks how the word bank splits a text into entries, answers look-ups, keeps a second list
 * limited by length, and draws words and letters at random. Each test launches a scene with
 * nothing but a bank in it and talks to the bank directly, without any play. A further launch
 * replaces the bank, so the tests finish with one before opening the next. Empty lists give the
 * word "error" and a log entry.
 */
#include "games/words/word_bank.h"

#include <fmt/format.h>

#include "engine/resources/text_resources.h"
#include "tests/support/play_test.h"

namespace recess::words {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class WordBank : public PlayTest {
protected:
    /// A scene that holds only a bank reading `words`, with the short list kept between those lengths.
    WordBankManager& Open(std::string words, glm::ivec2 lengths = {0, 0}) {
        Launch([&] {
            TextResources::Provide("all_words", words);
            // The lengths are set only after Add has returned, so the bank has to build its short
            // list later than that, as the launch goes on. They are the least and greatest length,
            // both included, so the default {0, 0} leaves room only for empty lines.
            NewObject("Bank").Add<WordBankManager>().ShortenedBankWordAmplitude = lengths;
        });
        return *WordBankManager::Instance;
    }
};

TEST_F(WordBank, ChecksWordsWhateverTheirCaseButNotTheListsCapitalsOrSingleLetters) {
    // Mixes the three line endings: "\n", "\r\n" and a lone "\r" each end an entry. The blank line
    // counts as an entry, while the final newline adds none, which makes seven.
    const WordBankManager& bank = Open("cat\nDog\na\n\nox\r\nbee\rcats\n");
    // The word asked for is turned to lower case but the list is not, so the entry "Dog" can be
    // reached by no spelling. "a" is listed and still refused for its single letter. Spaces and
    // newlines are not trimmed from the question.
    const std::vector<std::pair<std::string, bool>> cases{
        {"cat", true},  {"Cat", true}, {"CAT", true},  {"cat ", false},   {"dog", false},
        {"Dog", false}, {"a", false},  {"A", false},   {"", false},       {"ox", true},
        {"OX", true},   {"bee", true}, {"cats", true}, {"cats\n", false}, {"ca", false},
    };
    for (const auto& [word, valid] : cases) EXPECT_EQ(bank.CheckWord(word), valid) << '"' << word << '"';
    EXPECT_THAT(bank.WordBank(), ElementsAre("cat", "Dog", "a", "", "ox", "bee", "cats"));
    EXPECT_THAT(Logged(LogLevel::Info), Contains("Found words : 7"));
}

TEST_F(WordBank, KeepsTheShortListInFileOrderWithinItsLengths) {
    // Both ends count: abc with 3 letters and abcde with 5 stay, ab with 2 and abcdef with 6 go.
    EXPECT_THAT(Open("abcdef\nab\nabc\n\nabcd\nabcde\n", {3, 5}).WordBankShorten(),
                ElementsAre("abc", "abcd", "abcde"));
    // A least length of 0 lets the blank line in as an empty word.
    EXPECT_THAT(Open("ab\n\nabc\n", {0, 2}).WordBankShorten(), ElementsAre("ab", ""));

    // With the ends swapped no length is both at least 5 and at most 3. The list comes out empty,
    // and drawing from it has to cope.
    const WordBankManager& reversed = Open("abc\nabcd\n", {5, 3});
    EXPECT_THAT(reversed.WordBankShorten(), IsEmpty());
    EXPECT_EQ(reversed.GetRandomWordFixedLength(), "error");
    EXPECT_THAT(Logged(LogLevel::Error), Contains("Word bank short is empty"));

    // A text with nothing in it gives no entries at all, unlike a blank line, which gives an empty
    // one.
    const WordBankManager& empty = Open("");
    EXPECT_EQ(empty.GetRandomWord(), "error");
    EXPECT_THAT(Logged(LogLevel::Error), Contains("Word bank is empty"));
}

TEST_F(WordBank, ReadsNoMoreThanItsLimit) {
    std::string lines;
    // Writes five lines more than the bank takes, with "zz" after them, so that "zz" lies past the
    // limit and must be unknown to the look-up.
    for (std::size_t i = 0; i < WordBankManager::kMostWords + 5; ++i) lines += i % 2 == 0 ? "ab\n" : "cd\n";
    lines += "zz\n";
    const WordBankManager& bank = Open(std::move(lines));
    EXPECT_EQ(bank.WordBank().size(), WordBankManager::kMostWords);
    EXPECT_FALSE(bank.CheckWord("zz"));
    EXPECT_THAT(Logged(LogLevel::Info), Contains("Found words : 370099"));
}

TEST_F(WordBank, DrawsEveryEntryIncludingEmptyOnes) {
    const WordBankManager& bank = Open("ab\n\ncd\n");
    std::set<std::string> drawn;
    // With three entries equally likely, the chance that 200 draws miss a given one is (2/3)^200,
    // far too small to matter. The set sorts what was drawn, so the expected order is fixed with
    // the empty word first.
    for (int i = 0; i < 200; ++i) drawn.insert(bank.GetRandomWord());
    EXPECT_THAT(drawn, ElementsAre("", "ab", "cd"));
}

TEST_F(WordBank, HasABagOf98LettersThatDrawsWithReplacement) {
    const WordBankManager& bank = Open("ab\n");
    std::map<char16_t, int> counts;
    for (const BagLetter& letter : bank.DefaultBagLetters()) {
        ++counts[letter.Letter];
        EXPECT_EQ(letter.Points, WordBankManager::GetPointsForLetter(letter.Letter));
        EXPECT_EQ(letter.LetterType, SpecialLetterType::NORMAL);
    }
    // The counts add up to 98: 56 for E, A, I, O, N, R and T, 16 for the four letters held four
    // times, 3 for G, 18 for the nine pairs and 5 singles. Comparing whole maps also rules out any
    // further character, such as a blank.
    const std::map<char16_t, int> expected{{u'E', 12}, {u'A', 9}, {u'I', 9}, {u'O', 8}, {u'N', 6}, {u'R', 6}, {u'T', 6},
                                           {u'L', 4},  {u'S', 4}, {u'U', 4}, {u'D', 4}, {u'G', 3}, {u'B', 2}, {u'C', 2},
                                           {u'M', 2},  {u'P', 2}, {u'F', 2}, {u'H', 2}, {u'V', 2}, {u'W', 2}, {u'Y', 2},
                                           {u'K', 1},  {u'J', 1}, {u'X', 1}, {u'Q', 1}, {u'Z', 1}};
    EXPECT_EQ(counts, expected);

    // The one Z comes back as the very same record, and the bag never shrinks.
    std::set<const BagLetter*> zeds;
    // One record in 98 is a Z, so 2000 even draws bring about twenty. Collecting addresses shows
    // that the bag hands out its own record each time and not a copy.
    for (int i = 0; i < 2000; ++i) {
        const BagLetter& letter = bank.RandomBagLetter();
        if (letter.Letter == u'Z') zeds.insert(&letter);
    }
    EXPECT_EQ(zeds.size(), 1u);
    EXPECT_EQ(bank.DefaultBagLetters().size(), 98u);
}

TEST_F(WordBank, GivesEachCharacterItsPoints) {
    // Only capitals have values of their own: Q is worth 10 but q is worth 1, like a space, a
    // digit or a sign.
    const std::vector<std::pair<char16_t, int>> cases{{u'Q', 10}, {u'Z', 10}, {u'A', 1}, {u'B', 3}, {u'K', 5},
                                                      {u'J', 8},  {u'q', 1},  {u' ', 1}, {u'7', 1}, {u'@', 1}};
    for (const auto& [letter, points] : cases) {
        EXPECT_EQ(WordBankManager::GetPointsForLetter(letter), points) << static_cast<int>(letter);
        // A letter built directly has to agree with the static table, as tiles and bag would
        // otherwise score differently.
        EXPECT_EQ(BagLetter(letter).Points, points);
    }
}

}
}

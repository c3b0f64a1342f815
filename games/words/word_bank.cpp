/*
 * Loads a word list, answers whether a word is in it, and deals random words and letters with
 * their points. OnCreated sets the order: the list is read first, since the look-up index and the
 * short list are both made from it, and the bag is filled from a fixed table. The index holds
 * views into the strings of the list, so the two must change together. If no text is loaded the
 * list stays empty: no word is then valid, and a random word is the text "error".
 */
#include "games/words/word_bank.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/resources/text_resources.h"

namespace recess::words {
namespace {

/// From B to Z; everything else is worth one.
constexpr std::array<int, 25> kPointsFromB{3, 3, 2, 1, 4, 2, 4, 1, 8, 5, 1, 3, 1, 1, 3, 10, 1, 1, 1, 1, 4, 4, 8, 4, 10};

struct BagRow {
    char16_t Letter;
    int Count;
};

// The counts add up to 98, which must stay equal to kBagSize, because RandomBagLetter draws its
// position from that constant and not from the length of the bag.
constexpr std::array<BagRow, 26> kBag{{{u'E', 12}, {u'A', 9}, {u'I', 9}, {u'O', 8}, {u'N', 6}, {u'R', 6}, {u'T', 6},
                                       {u'L', 4},  {u'S', 4}, {u'U', 4}, {u'D', 4}, {u'G', 3}, {u'B', 2}, {u'C', 2},
                                       {u'M', 2},  {u'P', 2}, {u'F', 2}, {u'H', 2}, {u'V', 2}, {u'W', 2}, {u'Y', 2},
                                       {u'K', 1},  {u'J', 1}, {u'X', 1}, {u'Q', 1}, {u'Z', 1}}};

std::string Lowered(std::string_view word) {
    std::string lowered(word);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}

BagLetter::BagLetter(char16_t letter) : Letter(letter), Points(WordBankManager::GetPointsForLetter(letter)) {}

std::vector<BagLetter> MakeDefaultBag() {
    std::vector<BagLetter> bag;
    bag.reserve(WordBankManager::kBagSize);
    for (const BagRow& row : kBag) {
        for (int i = 0; i < row.Count; ++i) bag.emplace_back(row.Letter);
    }
    return bag;
}

std::string LetterText(char16_t letter) {
    if (letter >= u'a' && letter <= u'z') letter = static_cast<char16_t>(letter - u'a' + u'A');
    return CharText(letter);
}

std::string CharText(char16_t letter) {
    if (letter < 0x80) return std::string(1, static_cast<char>(letter));
    // Two bytes of UTF-8: é, 0xE9, gives 0xC0 | 3 and 0x80 | 0x29, so 0xC3 0xA9.
    if (letter < 0x800) {
        return {static_cast<char>(0xC0 | (letter >> 6)), static_cast<char>(0x80 | (letter & 0x3F))};
    }
    return {static_cast<char>(0xE0 | (letter >> 12)), static_cast<char>(0x80 | ((letter >> 6) & 0x3F)),
            static_cast<char>(0x80 | (letter & 0x3F))};
}

void WordBankManager::OnCreated() {
    Instance = *this;
    LoadDictionaryFromFile();
    LoadDefaultBagLetters();
    KeepOnlyWordOfLength(ShortenedBankWordAmplitude.x, ShortenedBankWordAmplitude.y);
}

// Does not refresh the short list: KeepOnlyWordOfLength has to run again after a reload.
void WordBankManager::LoadDictionaryFromFile() {
    const char* name = BankFileToLoad == BANK_FILE::COMMON_WORDS ? "common_words" : "all_words";
    m_WordBank.clear();
    m_WordBank.reserve(kMostWords);
    if (const auto text = TextResources::Load(name)) m_WordBank = SplitLines(*text, kMostWords);
    m_Index->clear();
    BuildIndex();
    Log::Info(fmt::format("Found words : {}", m_WordBank.size()));
}

void WordBankManager::LoadDefaultBagLetters() {
    m_DefaultBagLetters = MakeDefaultBag();
}

void WordBankManager::KeepOnlyWordOfLength(int min, int max) {
    m_WordBankShorten.clear();
    for (const std::string& word : m_WordBank) {
        const auto length = static_cast<long long>(word.size());
        if (length >= min && length <= max) m_WordBankShorten.push_back(word);
    }
}

void WordBankManager::BuildIndex() const {
    m_Index->assign(m_WordBank.begin(), m_WordBank.end());
    // The lists that the build makes are in order already, so this is mostly a check.
    if (!std::ranges::is_sorted(*m_Index)) std::ranges::sort(*m_Index);
}

bool WordBankManager::CheckWord(std::string_view word) const {
    if (m_Index->empty() && !m_WordBank.empty()) BuildIndex();
    // The word is lowered but the entries are not, so the list must be in lower case to match. A
    // single letter is refused even when it is listed.
    return std::ranges::binary_search(*m_Index, std::string_view(Lowered(word))) && word.size() >= 2;
}

std::string WordBankManager::GetRandomWord() const {
    if (m_WordBank.empty()) {
        Log::Error("Word bank is empty");
        return "error";
    }
    return m_WordBank[static_cast<std::size_t>(Random().Int(0, static_cast<int>(m_WordBank.size())))];
}

std::string WordBankManager::GetRandomWordFixedLength() const {
    if (m_WordBankShorten.empty()) {
        Log::Error("Word bank short is empty");
        return "error";
    }
    return m_WordBankShorten[static_cast<std::size_t>(Random().Int(0, static_cast<int>(m_WordBankShorten.size())))];
}

// Needs a filled bag. The reference points into it and ends with the next LoadDefaultBagLetters.
const BagLetter& WordBankManager::RandomBagLetter() const {
    return m_DefaultBagLetters[static_cast<std::size_t>(Random().Int(0, static_cast<int>(kBagSize)))];
}

void WordBankManager::DEBUG_CheckWord(std::string_view word) const {
    Log::Info(fmt::format("{} is valid : {}", word, TrueOrFalse(Instance->CheckWord(word))));
}

int WordBankManager::GetPointsForLetter(char16_t letter) {
    // The unsigned wrap folds both ends into one test: Q gives 15 and ten points, while A gives
    // 65535 and, like a small letter, falls past 24 and is worth one.
    const auto index = static_cast<std::uint16_t>(letter - u'B');
    return index > 24 ? 1 : kPointsFromB[index];
}

}

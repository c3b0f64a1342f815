#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace recess::words {

enum class SpecialLetterType { NORMAL = 0, DOUBLE_POINTS = 1, CONSUME_MULTIPLIER = 2 };

/// A letter with its points, as the bag and the islands hand them out.
class BagLetter {
public:
    BagLetter() = default;
    explicit BagLetter(char16_t letter);
    BagLetter(char16_t letter, std::int32_t points) : Letter(letter), Points(points) {}

    SpecialLetterType LetterType = SpecialLetterType::NORMAL;
    char16_t Letter = 0;
    std::int32_t Points = 0;
};

/// The word list every word game asks, and the bag of 98 letters they draw from.
class WordBankManager final : public Component {
public:
    enum class BANK_FILE { ALL_WORDS = 0, COMMON_WORDS = 1 };

    static constexpr std::size_t kMostWords = 370099;
    static constexpr std::size_t kBagSize = 98;

    static inline Ref<WordBankManager> Instance;

    BANK_FILE BankFileToLoad = BANK_FILE::ALL_WORDS;
    /// The shortest and the longest length kept in the short list, both included.
    glm::ivec2 ShortenedBankWordAmplitude{0, 0};

    void LoadDictionaryFromFile();
    void LoadDefaultBagLetters();
    void KeepOnlyWordOfLength(int min, int max);

    bool CheckWord(std::string_view word) const;
    std::string GetRandomWord() const;
    std::string GetRandomWordFixedLength() const;
    /// A record of the bag, drawn with replacement. The same entry always gives back the same record.
    const BagLetter& RandomBagLetter() const;
    void DEBUG_CheckWord(std::string_view word) const;

    static int GetPointsForLetter(char16_t letter);

    const std::vector<std::string>& WordBank() const { return m_WordBank; }
    const std::vector<std::string>& WordBankShorten() const { return m_WordBankShorten; }
    const std::vector<BagLetter>& DefaultBagLetters() const { return m_DefaultBagLetters; }

private:
    void OnCreated() override;

    std::vector<std::string> m_WordBank;
    std::vector<std::string> m_WordBankShorten;
    std::vector<BagLetter> m_DefaultBagLetters;
    /// The same entries in order, for a look-up that does not scan the whole list. It points into `m_WordBank`, so a
    /// copy of the component starts without one and builds its own when first asked.
    mutable NotCopied<std::vector<std::string_view>> m_Index;
    void BuildIndex() const;
};

/// The 98 letters of the bag, in their order.
std::vector<BagLetter> MakeDefaultBag();

/// The character as text.
std::string CharText(char16_t letter);
/// The same, upper-cased when it is a plain letter.
std::string LetterText(char16_t letter);

}

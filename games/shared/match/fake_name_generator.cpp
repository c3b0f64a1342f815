/*
 * Builds a name from a chain of random rolls. One name in five is the default one; the others have
 * an optional first part, a second part that is always there, and sometimes a number. The parts
 * are joined without spaces, and the case of the first part limits the case of the second.
 */
#include "games/shared/match/fake_name_generator.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/math/format.h"
#include "engine/math/random.h"

namespace recess {
namespace {

// Each list holds its favourite twice.
constexpr std::array<std::string_view, 33> FirstParts{
    "The",   "The",   "A",    "Big",  "Tiny", "Mad", "Lazy", "Happy", "Sneaky", "Fuzzy", "Spicy",
    "Lucky", "Silly", "Wild", "My",   "Your", "Our", "Sir",  "Lady",  "Chief",  "Doc",   "Prof",
    "Lil",   "Epic",  "Rad",  "Mega", "Xx",   "Zz",  "Qt",   "Oo",    "#",      "_",     "7"};
constexpr std::array<std::string_view, 57> SecondParts{
    "Potato", "Potato",  "Waffle", "Noodle", "Pickle", "Muffin", "Taco",   "Mango",  "Pretzel", "Turnip",
    "Donut",  "Biscuit", "Otter",  "Badger", "Llama",  "Gecko",  "Walrus", "Moose",  "Ferret",  "Heron",
    "Squid",  "Beetle",  "Kettle", "Sock",   "Spoon",  "Rocket", "Pebble", "Button", "Wrench",  "Cactus",
    "Sam",    "Mia",     "Leo",    "Zoe",    "Omar",   "Ivy",    "Theo",   "Nina",   "Pilot",   "Wizard",
    "Pirate", "Baker",   "Scout",  "Knight", "Boss",   "Noob",   "Camper", "Gamer",  "Tryhard", "Rookie",
    "Clutch", "Zorbix",  "Blimpf", "Quibbo", "Snorvy", "Wumbix", "Drizzo"};

constexpr float kKeepsCapitalProbability = 30;
constexpr int kSimpleNumbersEnd = 100;
constexpr int kNumbersEnd = 99999;

float Percent() {
    return Random().Float(0, 100);
}

std::string Word(std::string_view word, bool lowerCase) {
    std::string text(word);
    // The parameter is an `unsigned char` because `std::tolower` is undefined for the negative
    // values that a plain `char` can hold.
    if (lowerCase) std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}

std::string FakeNameGenerator::GetFakeName() {
    if (Percent() < DefaultNameProbability) return std::string(DefaultName);

    std::string name;
    bool lowerCase = false;
    // The roll must exceed 45, so 55 percent of the names that get here have two parts, which is
    // 44 percent of all names.
    if (Percent() > OnePartNameProbability) {
        const std::string_view first = Random().Pick(FirstParts);
        lowerCase = Percent() > kKeepsCapitalProbability;
        name = Word(first, lowerCase);
    }
    const std::string_view second = Random().Pick(SecondParts);
    // A lower-case first part forces a lower-case second: "TheWaffle", "Thewaffle" and "thewaffle"
    // can come up, but "theWaffle" can't.
    name += Word(second, Percent() > kKeepsCapitalProbability || lowerCase);

    // Of the names that get here 30 percent go on to a number, 24 percent of all names. Seven in
    // ten of those numbers come from the low range.
    if (Percent() >= NumberEndingProbability) return name;
    const bool simple = Percent() < SimpleNumberEndingProbability;
    return name + ToText(simple ? Random().Int(0, kSimpleNumbersEnd) : Random().Int(kSimpleNumbersEnd, kNumbersEnd));
}

}

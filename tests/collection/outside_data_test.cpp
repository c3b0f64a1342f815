/*
 * Checks that settings, region answers, date files and typed text, once damaged at random, are
 * refused or give usable values. Each test hands Fuzz its samples, the tokens to splice in and a
 * callback that reads the input and checks the result. Fuzz passes what Mutated returns to that
 * callback until the rounds run out or an input fails. The layout test keeps its labels and text
 * field across rounds, so an input can meet what the one before it left.
 */
#include <cstdlib>

#include "engine/input/input_feed.h"
#include "engine/platform/settings.h"
#include "engine/render/capture.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "services/consent/gdpr_manager.h"
#include "services/offline/date_file.h"
#include "tests/support/play_test.h"

// Feeds the readers of outside data with mutations of good input. These tests are most telling under the
// sanitizers; set RECESS_FUZZ_ROUNDS for a longer run.
namespace recess {
namespace {

using Texts = std::vector<std::string>;

std::string Mutated(std::string text, const Texts& tokens, Generator& random) {
    for (int edits = random.Int(1, 8); edits > 0; --edits) {
        // Int leaves out its upper bound, so `at` runs from 0 to the size itself. std::string
        // still takes the size as a position, where case 1 appends a byte; one more would make
        // erase, replace and insert throw.
        const int at = random.Int(0, Count(text) + 1);
        const int length = random.Int(1, 12);
        switch (random.Int(0, 6)) {
            case 0: text.erase(at, length); break;
            case 1: text.replace(at, 1, 1, static_cast<char>(random.Int(0, 256))); break;
            case 2: text.insert(at, text.substr(random.Int(0, Count(text)), length)); break;
            case 3: text.replace(at, length, random.Pick(tokens)); break;
            case 4: text.insert(at, random.Pick(tokens)); break;
            // Cuts the text short in about a fifth of these turns; otherwise it resizes to the
            // present size, which changes nothing.
            default: text.resize(random.Chance(0.2f) ? at : text.size()); break;
        }
    }
    return text;
}

class OutsideData : public PlayTest {
protected:
    void Fuzz(const Texts& samples, const Texts& tokens, const std::function<void(const std::string&)>& read) {
        const char* setting = std::getenv("RECESS_FUZZ_ROUNDS");
        // The fixed seed gives the same inputs on each run, so a failure comes back, and a longer
        // run begins with the inputs of a shorter one.
        Generator random(1);
        std::string input;
        for (long rounds = setting ? std::atol(setting) : 2000; rounds > 0; --rounds) {
            // Now and then a mutation is mutated further, to get far from the samples.
            input = Mutated(random.Chance(0.3f) ? input : random.Pick(samples), tokens, random);
            read(input);
            // An EXPECT in the callback only records a failure, so this check ends the loop at the
            // input that caused it and prints that input.
            ASSERT_FALSE(HasFailure()) << testing::PrintToString(input);
        }
    }
};

// Among these, 2147483648 is one more than a 32-bit int holds, 1e999 is beyond a double, ud800 is
// half of a surrogate pair, and the byte ff occurs in no valid UTF-8.
const Texts kJsonTokens{
    "{", "}",     "[",          "]",      "\"",      ":",       ",",       "null", "true", "-1",
    "0", "1e999", "2147483648", "1e-320", "\"a\":{", "\\ud800", "\\u0000", "\xff", ".",    "99999999999999999999"};

TEST_F(OutsideData, SettingsAreRefusedInOneLineOrUsable) {
    Launch([] {});
    const Texts samples{R"({"ads": {"mode": "house", "consent_applies": false, "clip_seconds": 3}})",
                        R"({"remote": {"opponents_max_jump": 12}, "web": {"timeout_seconds": 2.5}})",
                        R"({"developer": true, "links": {"rating": "https://example.org", "games": {"rope": ""}}})"};
    Fuzz(samples, kJsonTokens, [](const std::string& input) {
        const auto settings = Settings::Parse(input);
        if (!settings) {
            EXPECT_THAT(settings.Error(), testing::Not(testing::HasSubstr("\n")));
            return;
        }
        Settings::Apply(*settings);
        EXPECT_TRUE(std::isfinite(Settings::Number("ads.clip_seconds")));
        EXPECT_GT(Settings::Number("web.timeout_seconds"), 0);
    });
}

TEST_F(OutsideData, ARegionAnswerYieldsOnlyACodeThatItHolds) {
    const Texts samples{R"({"status": "success", "countryCode": "FR", "lat": 48.8, "more": {"list": [1, {"a": 2}]}})"};
    Fuzz(samples, kJsonTokens, [](const std::string& input) {
        const auto fields = JsonFields::Parse(input);
        const std::string code = fields ? fields->Text("countryCode").value_or("") : "";
        // A reader that made up a code, or kept "FR" from an earlier answer, would be caught here
        // by naming one that this input lacks.
        if (GDPRManager::CountryNeedsGDPRConsent(code)) {
            EXPECT_THAT(input, testing::HasSubstr(code));
        }
    });
}

TEST_F(OutsideData, ADateFileIsRefusedOrHoldsARealDate) {
    // The zero bytes are built by count, as a string made from a literal would stop at the first
    // of them.
    const Texts tokens{std::string(8, '\xff'), std::string(4, '\0'), "\xff\xff\xff\x7f", "\x0b", "\x80"};
    Fuzz({EncodeDateFile(Calendar::Now())}, tokens, [](const std::string& input) {
        if (const auto date = DecodeDateFile(input)) {
            EXPECT_THAT(date->Year(), testing::AllOf(testing::Ge(1), testing::Le(9999)));
            // Compares dates, not bytes, so a damaged file may differ from its encoding anew as
            // long as both mean the same date.
            EXPECT_EQ(*DecodeDateFile(EncodeDateFile(*date)), *date);
        }
    });
}

TEST_F(OutsideData, AnyTextTypedOrShownIsLaidOutAndDrawn) {
    constexpr int kTextsPerPicture = 200;
    std::string error;
    const auto renderer = OffscreenRenderer::Open(error);
    ASSERT_TRUE(renderer) << error;
    Ref<Label> shown;
    Ref<TextField> name;
    Launch([&] {
        Object& canvas = NewOverlayCanvas("canvas").Owner();
        shown = AddLabel(canvas, "shown", {400, 100}, "");
        name = AddImage(canvas, "name", {400, 100}).Owner().Add<TextField>();
        name->Display = AddLabel(*name, "typed", {400, 100}, "");
    });

    const Texts samples{"<size=90>Zoë</size> <color=#ff8800aa>🙂</color><br><b>bold</b>",
                        "<color=red>a b</color>\nc"};
    const Texts tokens{"<size=", "<color=", "</size>",  "</color>", ">",      "<",          "%",
                       "#",      "-",       "+",        "9e37",     "nan",    "0",          "99999999",
                       "\n",     " ",       "\xf0\x9f", "\u200d",   "\ufe0f", "\U0010ffff", "\b"};
    const auto expectFinite = [](const TextLayout& layout) {
        EXPECT_TRUE(IsFinite(Vector3(layout.Size, 0)));
        for (const PlacedGlyph& glyph : layout.Glyphs) EXPECT_TRUE(IsFinite(Vector3(glyph.Position, glyph.Size)));
    };
    int texts = 0;
    Fuzz(samples, tokens, [&](const std::string& input) {
        // The remainders go through all four pairs of settings every six texts: both on at 0,
        // neither at 1, wrapping alone at 2, shrinking alone at 3.
        const TextStyle style{.Wrap = texts % 2 == 0, .ShrinkToFit = texts % 3 == 0};
        expectFinite(LayoutText(input, style, {400, 100}));

        // A name as the player types it, then shown where markup counts.
        if (!name->IsFocused()) Tap();
        InputFeed::Type(input);
        Frames();
        const std::string& typed = name->Text();
        // Counts the bytes that do not continue a UTF-8 character: "Zoë" has four bytes but counts
        // as three, as the second byte of "ë" has the form 10xxxxxx.
        EXPECT_LE(std::ranges::count_if(typed, [](char byte) { return (byte & 0xc0) != 0x80; }), name->CharacterLimit);
        // The byte is taken as unsigned because, where char is signed, the bytes of "ë" are
        // negative and would pass for control characters.
        EXPECT_FALSE(std::ranges::any_of(typed, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; }));
        expectFinite(name->Display->Layout());
        shown->Text = typed;
        expectFinite(shown->Layout());
        // One text in 200 goes on to be drawn, which makes ten pictures in the usual 2000 rounds.
        if (++texts % kTextsPerPicture != 0) return;
        shown->Text = input;
        Frames();
        renderer->Draw(54, 96);
    });
}

}
}

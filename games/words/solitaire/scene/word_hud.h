/*
 * Builds the score bar, the word plate and the SEND button, and stores them in the fields of a
 * word game. Being a template, it serves both the grid and the islands. The game component must
 * exist before the call, and SEND runs its ValidateWord.
 */
#pragma once

#include "games/words/solitaire/word_selection.h"
#include "kit/shapes.h"
#include "kit/widgets/widgets.h"

namespace recess::words {

/// The score bar at the top, the word with its score under it and the SEND button at the bottom.
template <class Cell>
void AddWordHud(ObjectArg panel, WordSelection<Cell>& game, kit::Spot send = kit::AtBottom(220, 150)) {
    using namespace kit;
    constexpr float kHighestScore = 20000;
    Slider& bar = ProgressBar(panel, AtTop(110), {720, 60}, kMint);
    bar.SetRange(0, kHighestScore);
    Image& plate = Plate(panel, AtTop(290), {900, 170});
    Button& button = Resize(PrimaryButton(panel, "validate", "SEND", send), {460, 160});
    Image& glow = Picture(button, shapes::Glow(), {}, {620, 300}, kYellow.WithAlpha(0.6f));
    glow.TakesTouches = false;
    // The glow is a child of the button, so it is sent behind the button's other children to keep
    // the caption readable.
    SendToBack(glow.Owner());

    game.LevelSlider = bar;
    game.CurrentScoreDisplayer = Text(bar, "0", {}, 48);
    game.CurrentWordDisplayer = Text(plate, "", AtCenter(0, -60), 96);
    game.CurrentWordScoreDisplayer = Resize(Text(plate, "", AtRight(100), 60, kYellow), {180, 80});
    game.ValidateButton = button;
    game.ValidateButtonImage = button.Owner().template Find<Image>();
    // The button's own tint becomes the available colour, so it has to be read before the game
    // first greys the button.
    game.ValidateAvailableColor = game.ValidateButtonImage->Tint;
    game.ValidateUnavailableColor = kGrey;
    game.ValidateHighlightGO = glow.Owner();
    button.OnClick(game, &WordSelection<Cell>::ValidateWord);
}

}

/*
 * Lists the scenes of the words games under the heading "Words". Each entry joins a text key, a
 * how-to-play text and the builder declared in that scene's header.
 */
#include "engine/core/scene.h"
#include "games/words/aqueduct/scene/aqueduct_scene.h"
#include "games/words/number_path/scene/number_path_scene.h"
#include "games/words/solitaire/scene/island_scene.h"
#include "games/words/solitaire/scene/solitaire_scenes.h"
#include "games/words/tiles/scene/table_scenes.h"

namespace recess::words {
namespace {

// Nothing here uses the constant by name, so its effect lies in its construction. The builders are
// passed as function addresses, not called.
const SceneList<"Words"> kScenes{
    {"word-table", kWordTableHowToPlay, BuildWordTable},
    {"word-table-deck", kWordTableDeckHowToPlay, BuildWordTableDeck},
    {"word-replace", kWordReplaceHowToPlay, BuildWordReplace},
    {"word-solitaire", kSolitaireHowToPlay, BuildWordSolitaire},
    {"word-solitaire-endless", kSolitaireEndlessHowToPlay, BuildWordSolitaireEndless},
    {"word-solitaire-deck", kSolitaireDeckHowToPlay, BuildWordSolitaireDeck},
    {"word-islands", kIslandsHowToPlay, BuildWordIslands},
    {"number-path", kNumberPathHowToPlay, BuildNumberPath},
    {"aqueduct", kAqueductHowToPlay, BuildAqueduct},
};

}
}

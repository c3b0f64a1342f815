/*
 * Checks when stored values reach the disk, by reading the data folder through a second PrefStore
 * while the game that fills it is running. The tests launch the engine on one temporary folder, so
 * a later launch starts from what the earlier one saved. The last test opens the same folder from
 * further processes to show which of them may save.
 */
#include "engine/storage/prefs.h"

#include "engine/core/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/pref_store.h"
#include "engine/storage/saved_data.h"
#include "tests/support/engine_test.h"
#include "tests/support/processes.h"

namespace recess {
namespace {

using namespace testing;

class SavesOnQuit : public Component {
    void OnQuit() override { Prefs::SetText("parting", "bye"); }
};

class CountsLoads : public Component {
    void OnCreated() override { Prefs::SetInt("loads", Prefs::GetInt("loads") + 1); }
    void OnDestroyed() override { Prefs::SetInt("left", Prefs::GetInt("loads")); }
};

class Progress : public EngineTest {
protected:
    void Launch() {
        Start([] { NewObject("saver").Add<SavesOnQuit>(); }, {.DataFolder = m_Folder.Path()});
    }
    PrefValues OnDisk() const { return PrefStore(m_Folder.Path()).Values(); }

    Files::TemporaryFolder m_Folder;
};

TEST_F(Progress, AnotherTypeReadsAsTheFallback) {
    Launch();
    Prefs::SetText("level", "3");
    EXPECT_TRUE(Prefs::Has("level"));
    // A stored value is not converted: the text "3" is no int, and the int 4 further down is no
    // float, so each mismatched read gives its fallback.
    EXPECT_EQ(Prefs::GetInt("level", 1), 1);
    Prefs::SetInt("level", 4);
    EXPECT_EQ(Prefs::GetInt("level", 1), 4);
    EXPECT_EQ(Prefs::GetFloat("level", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::GetText("level", "none"), "none");
}

TEST_F(Progress, IsSavedAtTheEndOfTheFrameAndOnQuitting) {
    Launch();
    Prefs::SetInt("coins", 5);
    EXPECT_THAT(OnDisk(), IsEmpty());
    Frames();
    EXPECT_EQ(OnDisk(), (PrefValues{{"coins", 5}}));

    // Starting again quits the first run, whose OnQuit stores "parting"; the new run then reads it
    // from the disk.
    Launch();
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    EXPECT_EQ(Prefs::GetText("parting"), "bye");
}

TEST_F(Progress, WhatAReloadStoresIsSavedInItsOwnFrame) {
    Start([] { NewObject("counter").Add<CountsLoads>(); }, {.DataFolder = m_Folder.Path()});
    Frames();
    ReloadScene();
    Frames();
    // The old scene's counter stores left = 1 before the new one raises loads to 2. Were the new
    // scene created first, left would be 2.
    EXPECT_EQ(OnDisk(), (PrefValues{{"loads", 2}, {"left", 1}}));
}

// Each copy would save over what the other saved, from the values that it read at its launch.
TEST_F(Progress, ASecondCopyOfAGameSavesNothingAndSaysSoWhileOtherGamesSaveBesideIt) {
    Launch();
    Prefs::SetInt("cash", 928);
    Frames();
    EXPECT_TRUE(Succeeds(InAnotherProcess([&] {
        SavedData copy(m_Folder.Path(), "test");
        const auto problems = copy.Store().TakeProblems();
        copy.Store().Set("cash", 1036);
        copy.Store().Commit();
        SavedData neighbour(m_Folder.Path(), "yard");
        neighbour.Store().Set("yard", 1);
        return copy.Store().Values().at("cash") == PrefValue(1036) && problems.size() == 1 &&
               problems[0].Message.find("already open") != std::string::npos &&
               neighbour.Store().TakeProblems().empty();
    })));
    EXPECT_EQ(OnDisk(), (PrefValues{{"cash", 928}, {"yard", 1}}));

    // The name "test" stays taken until the run ends; only then can another process save 1036 over
    // 928.
    EndRun();
    EXPECT_TRUE(Succeeds(InAnotherProcess([&] {
        SavedData next(m_Folder.Path(), "test");
        next.Store().Set("cash", 1036);
        return next.Store().TakeProblems().empty();
    })));
    EXPECT_EQ(OnDisk().at("cash"), PrefValue(1036));
}

}
}

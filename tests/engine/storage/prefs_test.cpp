#include "engine/storage/prefs.h"

#include "engine/storage/files.h"
#include "engine/storage/pref_store.h"
#include "tests/support/engine_test.h"

namespace recess {
namespace {

using namespace testing;

class SavesOnQuit : public Component {
    void OnQuit() override { Prefs::SetText("parting", "bye"); }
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

    Launch();
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    EXPECT_EQ(Prefs::GetText("parting"), "bye");
}

}
}

// The sample tables refer to each other and to files by name; nothing but a test notices a slip.
#include <gtest/gtest.h>

#include "base/log.h"
#include "common/audio/game_audio_controller.h"
#include "common/tables/forging_data_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/role_show_mgr.h"
#include "engine/audio/audio.h"
#include "engine/io/resources.h"

namespace {

// Loads the real sample tables and turns each problem reported while the observer is set into a
// test failure, so a test can fail without an expectation of its own.
class SampleTables : public testing::Test {
protected:
    SampleTables() {
        // The link leads to the running test program; two steps up from it is the folder that
        // holds the resources. This needs Linux's /proc.
        const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
        engine::resources::setFolders((build / "resources").string(), testing::TempDir());
        base::setProblemObserver([](base::Problem, std::string_view what) { ADD_FAILURE() << what; });
    }
    ~SampleTables() override { base::setProblemObserver({}); }
};

TEST_F(SampleTables, EveryItemHasItsOwnNameAnIconAndAKnownLook) {
    const ItemDataMgr items;
    for (const int id : {16, 18, 22, 40, 44, 46, 266, 355, 361, 527, 1095, 1156, 1157, 1158}) {
        EXPECT_TRUE(items.FindItemDataByID(id)) << id;
    }
    for (const auto& [id, item] : items.GetItemData()) {
        SCOPED_TRACE(item->name);
        // Looking up the name must lead back to the same item, which fails as soon as two items
        // share a name.
        EXPECT_EQ(items.FindItemDataByName(item->name), item);
        EXPECT_NE(itemIconPath(item->icon), itemIconPath(-1));
        // Sex 1 selects look 1; other values, 2 included, use look 0.
        const std::string look = RoleShowMgr::idOf(item->sex == 1 ? 1 : 0, item->shape);
        // Reads as "if it is a weapon, its look exists"; the next check does the same for clothes
        // of kinds 10 and 11.
        EXPECT_TRUE(item->stdMode != 5 || RoleShowMgr::Inst()->GetOneWeaponConfig(look));
        EXPECT_TRUE((item->stdMode != 10 && item->stdMode != 11) ||
                    RoleShowMgr::Inst()->GetOneClothConfig(look));
    }
}

TEST_F(SampleTables, EveryForgingRuleNamesRealItemsAndACurrency) {
    const ForgingDataMgr forging;
    for (const int job : {0, 1, 2}) {
        ASSERT_FALSE(forging.GetLevelsInfoByJob(job).empty());
        for (const int level : forging.GetLevelsInfoByJob(job)) {
            for (const auto& rule : forging.GetOneJobLevelForgingData(job, level)) {
                // A name that cannot be resolved is stored as -1, so the smallest of the three
                // shows whether one is missing.
                EXPECT_GE(std::min<int>({rule.productTypeId, rule.needEquipTypeId, rule.needTypeIndex}), 0)
                    << rule.productName;
            }
        }
    }
}

TEST_F(SampleTables, EverySoundAndPieceOfMusicPlays) {
    engine::audio::silence();
    gameAudioController audio;
    // No expectation is needed here, since a problem reported during playback fails the test
    // through the observer.
    for (int sound = 0; sound < 15; ++sound) audio.PlayUISound(sound);
    audio.PlayMusic("android/zhcn/audio/bgm_login.mp3");
    for (const char* map : {"C001", "C002"}) audio.handleMessage(netMessage({.MsgId = 51}, map));
    EXPECT_EQ(engine::audio::currentMusic(), "android/zhcn/audio/bgm_tesvaldi.mp3");
    engine::audio::shutDown();
}

}  // namespace

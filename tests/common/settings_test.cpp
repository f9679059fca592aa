/*
 * Covers what the player's device keeps and plays: the key and value files, the settings file, and
 * the switches for actors, music and sound. Each test works in scratch folders, changes something
 * through gameSetting or the audio controller, and reads back the file, the visibility or the name
 * of the current sound.
 */
#include "engine/io/settings.h"

#include <gmock/gmock.h>

#include "common/audio/game_audio_controller.h"
#include "common/settings/game_setting.h"
#include "common/settings/user_data.h"
#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "support/scratch_folders.h"
#include "support/silent_wav.h"

using engine::audio::currentMusic;
using engine::audio::lastEffect;

namespace {

constexpr const char* kTownMusic = "android/zhcn/audio/bgm_zhucheng.mp3";

// The destructor body runs before the members go, so audio is shut down while the scratch folders
// still exist.
class LocalSettings : public testing::Test {
protected:
    LocalSettings() { engine::audio::silence(); }
    ~LocalSettings() override { engine::audio::shutDown(); }

    int changeMap(std::string_view body) { return audio.handleMessage(netMessage({.MsgId = 634}, body)); }

    ScratchFolders folders;
    gameSetting settings;
    gameAudioController& audio = *gameAudioController::Inst();
};

TEST_F(LocalSettings, UserDataIsSharedAndWrittenBackInKeyOrder) {
    // Keys and values take turns by line. The later value of a wins, and the last key has no value
    // line and is dropped.
    base::writeFileAtomically(folders.writable("user"), "b\nyes\na\n1\na\n3\norphan\n");
    {
        UserData data("user");
        EXPECT_EQ(data.getIntegerForKey("a"), 3);
        // "yes" is not read as a truth value, so the caller's default decides.
        EXPECT_TRUE(data.getBoolForKey("b", true));
        EXPECT_FALSE(data.getBoolForKey("b"));
        EXPECT_EQ(data.getStringForKey("orphan", "absent"), "absent");
        // A line break inside a value would shift all keys and values after it, so it is written
        // as a space.
        data.setStringForKey("c", "two\nlines");
        data.setFloatForKey("d", 1.5F);
        EXPECT_EQ(UserData("user").getDoubleForKey("d"), 1.5);
    }
    EXPECT_EQ(base::readFile(folders.writable("user")), "a\n3\nb\nyes\nc\ntwo lines\nd\n1.500000\n");
}

TEST_F(LocalSettings, SwitchesSurviveARestart) {
    settings.SetActorVisible(2, false);
    settings.EnableMusic(false);
    engine::settings::flush();
    // The file stores the mute state, the opposite of the switch: music off is written as true.
    EXPECT_THAT(*base::readFile(engine::settings::filePath()),
                testing::HasSubstr(R"("music_mute" value="true")"));

    gameSetting restarted;
    restarted.LoadConfig();
    EXPECT_FALSE(restarted.GetActorVisible(2));
    EXPECT_TRUE(restarted.GetActorVisible(3));
    EXPECT_FALSE(restarted.isMusicOn());
    EXPECT_TRUE(restarted.isSoundOn());
}

TEST_F(LocalSettings, ACorruptFileIsDeletedAndGivesTheDefaults) {
    // The first entry is complete, yet it must not count either: sound stays on.
    base::writeFileAtomically(engine::settings::filePath(),
                              "<settings><entry key='sound_mute' value='true'/><ent");
    settings.LoadConfig();
    EXPECT_TRUE(settings.isSoundOn());
    EXPECT_FALSE(base::isFile(engine::settings::filePath()));
}

TEST_F(LocalSettings, VisibilityIsAppliedOnAChangeOrByForce) {
    int applied = 0;
    settings.setVisibilityHandler([&](gameSetting::ActorKind, bool) { ++applied; });
    settings.SetActorVisible(3, false);
    settings.SetActorVisible(3, false);
    // Force does not help for kinds 4 and -1; neither reaches the handler, so the count stays at
    // 1.
    settings.SetActorVisible(4, false, true);
    settings.SetActorVisible(-1, false, true);
    EXPECT_EQ(applied, 1);
    settings.SetActorVisible(3, false, true);
    EXPECT_EQ(applied, 2);
}

TEST_F(LocalSettings, NewcomersOfAHiddenKindAreHiddenButNotTheOwnRole) {
    const auto isShown = [&](int type, const char* name) {
        const auto body = engine::make<engine::Node>();
        settings.onNewActorCreated({type, name, body.get()}, "Ada");
        return body->isVisible();
    };
    // With kind 3 hidden, type 0 is hidden except for the own name. Type 50 follows kind 2, and
    // type 100 stays visible with both hidden.
    settings.SetActorVisible(3, false);
    EXPECT_FALSE(isShown(0, "Bob"));
    EXPECT_TRUE(isShown(0, "Ada"));
    EXPECT_TRUE(isShown(50, "Wolf"));
    settings.SetActorVisible(2, false);
    EXPECT_FALSE(isShown(50, "Wolf"));
    EXPECT_TRUE(isShown(100, "Smith"));
}

TEST_F(LocalSettings, MusicFollowsTheMapEvenWhileItIsOff) {
    folders.package(kTownMusic, silentWav());
    settings.EnableMusic(false);
    // The part before the slash picks the tune. It is remembered while music is off and starts
    // once music is switched on.
    EXPECT_EQ(changeMap("C001/Town"), 1);
    EXPECT_EQ(currentMusic(), "");
    settings.EnableMusic(true);
    EXPECT_EQ(currentMusic(), kTownMusic);

    // An overlong body is refused and leaves the tune as it was.
    EXPECT_EQ(changeMap(std::string(63, 'x')), -2);
    EXPECT_EQ(currentMusic(), kTownMusic);
    // A map without a tune must also clear the remembered one, or switching on again would bring
    // back the town music.
    changeMap("C003");
    settings.EnableMusic(false);
    settings.EnableMusic(true);
    EXPECT_EQ(currentMusic(), "");
}

TEST_F(LocalSettings, SoundsPlayByNumberOrCodeWhileSoundIsOn) {
    folders.package("android/zhcn/audio/3004.wav", silentWav());
    folders.package("android/zhcn/audio/1234.wav", silentWav());
    audio.PlayPlayerSound(7);
    EXPECT_EQ(lastEffect(), "android/zhcn/audio/3004.wav");
    // The code holds the file name as characters, lowest byte first: 0x31, 0x32, 0x33, 0x34 give
    // "1234".
    audio.PlaySkillSound(0x34333231);
    // Neither this number nor the call made with sound off may replace 1234.wav as the last
    // effect.
    audio.PlayPlayerSound(13);
    settings.EnableSound(false);
    audio.PlayPlayerSound(7);
    EXPECT_EQ(lastEffect(), "android/zhcn/audio/1234.wav");
}

}  // namespace

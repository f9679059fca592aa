// The animation cache, its loaders and its sprite, on the sample sheets with configurations of our own.
#include "engine/render/texture.h"
#include "net/http_downloader.h"
#include "support/game_test.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"

namespace {

using engine::Vec2;

constexpr const char* kGoblinSheet = "android/zhcn/role/monster/0001/0001_0.pvr.ccz";

class Animations : public GameTest {
protected:
    static actorSequFrameAnimManager& cache() { return *actorSequFrameAnimManager::Inst(); }

    // The scene becomes the owner of the sprite. Without this the sprite would go with the last
    // reference, at the end of the statement that created it.
    actorSequenceFrameAnim* show(const actorSequFrameAnimManager::AnimRef& sprite) {
        return game.scene().addChild(sprite);
    }

    // Waits for the cache's record of the look, not for this one sprite, so one wait serves the
    // sprites that share a kind and id.
    void waitUntilLoaded(const actorSequenceFrameAnim* sprite) {
        game.runUntil([&] { return cache().isLoaded(sprite->kind(), sprite->animId()); });
    }

    // One picture of the sample art under each of these names.
    static void providePictures(const std::string& folder, std::initializer_list<const char*> names) {
        // One loaded texture is entered in the texture cache under each path. The path is plain
        // concatenation, so the folder must end in a slash.
        const auto picture = engine::textures::load("android/zhcn/ui/ui/public_ui/p_alpha_big.pvr.ccz");
        for (const char* name : names) engine::textures::put(folder + name + ".pvr.ccz", picture);
    }

    // Two frames of 0.1 s.
    actorSequenceFrameAnim* showBlinker() {
        // The configuration and pictures have to be in place before the sprite is asked for.
        const std::string folder = "android/zhcn/ui/ui/anim_ui/7777/";
        game.writeFile(folder + "config.xml", R"(<c><ui_anim fps="10" count="2"/></c>)");
        providePictures(folder, {"00", "01"});
        return show(cache().CreateUIAnim(7777));
    }

    // Use it only for an action and direction that have frames: the entry is a null pointer where
    // the configuration yields none, and it is not checked here.
    static const auto& framesOf(const actorSequenceFrameAnim* sprite, int action = 0, int direction = 0) {
        return sprite->animData().anims[action][direction]->frames;
    }
};

TEST_F(Animations, SpritesOfOneLookShareALoadAndSwitchFromThePlaceholder) {
    std::vector<actorSequenceFrameAnim*> told;
    const auto note = [&](int id, actorSequenceFrameAnim* sprite) {
        EXPECT_EQ(id, 1);
        told.push_back(sprite);
    };
    // Asked for before even the placeholder has arrived.
    auto* first = show(cache().CreateActorMonsterAnim(1, note));
    // This sprite is not kept, so it is gone before the load ends and its callback must stay
    // silent.
    cache().CreateActorMonsterAnim(1, note);
    auto* second = show(cache().CreateActorMonsterAnim(1, note));
    // Play is called on the placeholder. The action, the direction and the playing state all have
    // to survive the switch to the loaded look.
    first->Play(kActionWalk, 6, true);
    const auto* placeholder = &first->animData();

    waitUntilLoaded(first);
    EXPECT_THAT(told, testing::ElementsAre(first, second));
    // Comparing addresses shows that the sprite left the placeholder's data and that both sprites
    // now use one and the same record.
    EXPECT_NE(&first->animData(), placeholder);
    EXPECT_EQ(&first->animData(), &second->animData());
    EXPECT_TRUE(first->isPlaying());
    EXPECT_THAT(framesOf(first, kActionWalk, 6), testing::Contains(first->frame()));
    // Direction 6 is shown by mirroring, hence the negative scale.
    EXPECT_EQ(first->scale().x, -1);
    EXPECT_FALSE(second->isPlaying());
}

TEST_F(Animations, ARecordIsReleasedTenSecondsAfterItsLastSprite) {
    // The cache measures age by the time passed to Tick, so the test feeds it the length of each
    // frame.
    game.onFrame([](float dt) { cache().Tick(dt); });
    auto* goblin = show(cache().CreateActorMonsterAnim(1));
    waitUntilLoaded(goblin);
    // The weak pointer watches the sheet without keeping it alive, which would spoil the check
    // that the texture goes with the record.
    const std::weak_ptr sheet = engine::textures::cached(kGoblinSheet);
    goblin->Play();
    // Fourteen seconds on screen exceed the limit of ten, yet must not count: the time starts when
    // the last sprite is removed.
    game.run(14);
    goblin->removeFromParent();
    game.run(9);
    ASSERT_TRUE(cache().isLoaded(AnimKind::Monster, 1));

    // Shown again in time, it starts its ten seconds afresh.
    cache().CreateActorMonsterAnim(1);
    // The new sprite was dropped at once, so the count restarted there. Now 18 s have passed since
    // the first removal but only 9 since the second; five more make 14 and end the record.
    game.run(9);
    EXPECT_FALSE(sheet.expired());
    game.run(5);
    EXPECT_FALSE(cache().isLoaded(AnimKind::Monster, 1));
    EXPECT_TRUE(sheet.expired());

    // By now the look has to be loaded again, and the sprite must still be able to play at once
    // while it waits.
    goblin = show(cache().CreateActorMonsterAnim(1));
    goblin->Play();
    EXPECT_TRUE(goblin->isPlaying()) << "the placeholder has expired";
    waitUntilLoaded(goblin);
}

TEST_F(Animations, ALookThatCannotBeFetchedKeepsThePlaceholder) {
    // The callback reports a finished load, so for a look that never arrives any call is a
    // failure.
    auto* ghost = show(cache().CreateActorMonsterAnim(4242, [](int, auto*) { FAIL(); }));
    ghost->Play();
    // An idle downloader means that the attempt is over; the further second lets a late result
    // reach the cache.
    game.waitFor([] { return httpDownloader::Inst()->isIdle(); });
    game.run(1);
    EXPECT_FALSE(cache().isLoaded(AnimKind::Monster, 4242));
    EXPECT_TRUE(ghost->isPlaying());
}

TEST_F(Animations, AMissingEffectPlaysNothing) {
    // The missing file is announced beforehand so that the report of it does not fail the test.
    game.expectProblem(base::Problem::MissingFile, "4242/config.xml");
    for (auto* sprite : {show(cache().CreateUIAnim(4242)), show(cache().CreateSFXAnim(8))}) {
        // Neither the action nor the direction exists, and a direction of 200 is far outside 0 to
        // 7. Play must accept both and leave the sprite stopped, with no duration and an empty
        // box.
        sprite->Play(9, 200, true);
        game.step(2);
        EXPECT_FALSE(sprite->isPlaying());
        EXPECT_EQ(sprite->GetCurrAnimDuration(), 0);
        EXPECT_EQ(sprite->GetBoundingBox(), engine::Rect());
    }
}

TEST_F(Animations, AMonstersAttributesCountByPosition) {
    // The attribute names carry no meaning here. The third value is the rate, the fifth holds one
    // offset pair per direction, and the sixth is the sound code.
    game.writeFile("android/zhcn/role/monster/0001/config.xml", R"(<config h="-77">
        <a a="idle" b="1" c="10" d="" e="30,50|1,2"/>
        <a a="walk" b="1" c="0" d="" e=""/>
        <a a="dead" b="1" c="4" d="" e="" f="m017"/>
        <a a="run" b="1" c="4" d="" e=""/></config>)");
    auto* goblin = show(cache().CreateActorMonsterAnim(1));
    waitUntilLoaded(goblin);

    const auto& data = goblin->animData();
    EXPECT_EQ(data.height, -77);
    EXPECT_EQ(data.soundCode, "m017");
    EXPECT_FLOAT_EQ(data.anims[kActionIdle][0]->secondsPerFrame, 0.1f);
    const auto box = goblin->GetBoundingBox();
    // The offset 30,50 is negated in x, and the height of the box is taken from y. A skill's
    // offset is signed the other way round.
    EXPECT_EQ(box.origin, Vec2(-30, 50 - box.size.height));
    EXPECT_EQ(data.anims[kActionIdle][7]->lastFrameBox.origin.x, -1) << "7 shows the frames of 1";
    EXPECT_EQ(data.anims[kActionWalk][0], nullptr) << "a rate of 0";
    EXPECT_EQ(data.anims[kActionRun][0], nullptr);
}

TEST_F(Animations, APlayerReadsTheConfigurationOfItsVariantAndPlaysFaster) {
    game.writeFile("android/zhcn/role/player/0001/config_1.xml",
                   R"(<config h="-5"><a n="run" c="2" f="10" d="" o=""/></config>)");
    auto* woman = show(cache().CreateActorPlayerAnim(1, 1));
    auto* man = show(cache().CreateActorPlayerAnim(1, 0));
    // Only the man is waited for. The woman was asked for before him and must be ready by then
    // too.
    waitUntilLoaded(man);
    woman->Play(kActionRun, 7, true);
    // Two frames at the configured rate of 10 would last 0.2 s; the expected 2/15 s means a player
    // runs at 15, half as fast again.
    EXPECT_FLOAT_EQ(woman->GetCurrAnimDuration(), 2.0f / 15);
    // Unlike a monster's direction 6, a player's direction 7 is not mirrored.
    EXPECT_EQ(woman->scale().x, 1);
    EXPECT_EQ(woman->animData().height, -5);
    EXPECT_NE(man->animData().height, -5);
}

TEST_F(Animations, ASkillMirrorsItsLeftDirectionsInAnyOrder) {
    const std::string folder = "android/zhcn/skill/7777/";
    // Direction 6 stands before 2, whose frames it mirrors, so the loader cannot resolve it while
    // reading in order. Direction 8 is out of range and must do no harm.
    game.writeFile(folder + "config.xml",
                   R"(<s><f d="6"/><f d="2" r="10" a="" b="" n="1" o="-40,-70"/><f d="8"/></s>)");
    providePictures(folder, {"s7777_200"});
    auto* bolt = show(cache().CreateSkillEffAnim(7777));

    bolt->Play(0, 2, true);
    // The x of -40 is kept. The y of -70 is negated and the height of 100 taken off: 70 - 100 =
    // -30.
    EXPECT_EQ(bolt->animData().anims[0][2]->lastFrameBox, engine::Rect(-40, -30, 100, 100));
    EXPECT_EQ(bolt->scale().x, 1);
    bolt->Play(0, 6, true);
    EXPECT_TRUE(bolt->isPlaying());
    EXPECT_EQ(bolt->scale().x, -1);
}

TEST_F(Animations, EveryPassIsReportedAndASinglePlayStaysOnItsLastFrame) {
    auto* sprite = showBlinker();
    int passes = 0;
    sprite->eventCallback = [&](auto*, auto) { ++passes; };

    sprite->Play(0, 0, true);
    // A pass takes 0.2 s, so 0.75 s holds three passes and 0.15 s of a fourth, which is the second
    // frame.
    game.run(0.75f);
    EXPECT_EQ(passes, 3);
    sprite->Play(0, 0, false);
    EXPECT_EQ(sprite->frame(), framesOf(sprite)[1]) << "the same animation goes on";

    // After Stop the same call starts from the first frame. One second would be enough for five
    // passes, but a single play reports just one, which brings the count to 4.
    sprite->Stop();
    sprite->Play(0, 0, false);
    EXPECT_EQ(sprite->frame(), framesOf(sprite)[0]);
    game.run(1);
    EXPECT_EQ(passes, 4);
    EXPECT_FALSE(sprite->isPlaying());
    EXPECT_EQ(sprite->frame(), framesOf(sprite)[1]);
}

TEST_F(Animations, ASyncedSpriteTakesOverTimeAndCallbackAndMayRemoveItself) {
    auto* old = showBlinker();
    // The callback clears itself while it is running and then removes the sprite it was called
    // for, so the animation must touch neither of them after the call.
    old->eventCallback = [](actorSequenceFrameAnim* sprite, auto) {
        sprite->eventCallback = nullptr;
        sprite->removeFromParent();
    };
    old->Play();
    game.run(0.15f);

    // The weak reference can still be asked once the sprite has destroyed itself; a plain pointer
    // would dangle.
    const base::Weak<actorSequenceFrameAnim> heir = showBlinker();
    // The heir takes over at 0.15 s and so shows the second frame. A further 0.1 s carries it past
    // the end of the pass at 0.2 s, where the callback it took over removes it.
    heir->Sync(*old);
    heir->Play();
    EXPECT_EQ(heir->frame(), framesOf(old)[1]);
    game.run(0.1f);
    EXPECT_FALSE(heir);
}

}  // namespace

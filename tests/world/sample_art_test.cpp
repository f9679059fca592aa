// Every sample look, as the baker wrote it, through the client's own loaders.
#include "support/game_test.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"

namespace {

class SampleArt : public GameTest {
protected:
    // Stands the sprite on a grid and checks that it comes to play.
    void show(const actorSequFrameAnimManager::AnimRef& sprite, int column, int row, int action = 0) {
        // Names the sprite in any failure below, since one test runs through all of them.
        SCOPED_TRACE(fmt::format("kind {}, id {}", int(sprite->kind()), sprite->animId()));
        game.scene().addChild(sprite);
        // Columns are 110 apart and rows 120 downwards, so column 2 of row 1 stands at (290, 400).
        sprite->setPosition({70.0f + 110 * column, 520.0f - 120 * row});
        sprite->Play(action, sprite->kind() < AnimKind::Npc ? 3 : 0, true);
        // Play() is called before the frames are there. The sprite has to start by itself once the
        // cache has loaded them, and a duration above 0 shows that frames really came.
        game.runUntil([&] { return cache->isLoaded(sprite->kind(), sprite->animId()); });
        EXPECT_TRUE(sprite->isPlaying());
        EXPECT_GT(sprite->GetCurrAnimDuration(), 0);
    }

    actorSequFrameAnimManager* cache = actorSequFrameAnimManager::Inst();
};

TEST_F(SampleArt, EveryLookLoadsAndPlays) {
    for (int look = 0; look <= 6; ++look) {
        for (const int sex : {0, 1}) show(cache->CreateActorPlayerAnim(look, sex), look, sex, 3 * sex);
    }
    // Weapon look 1 goes to column 0, onto the body with look 0, in the same action, so the
    // picture shows the two together.
    for (const int sex : {0, 1}) {
        for (int look = 1; look <= 9; ++look)
            show(cache->CreateActorPlayerWeaponAnim(look, sex), look - 1, sex, 3 * sex);
        for (const int look : {1, 2})
            show(cache->CreateActorPlayerWingsAnim(look, sex), 4 + look, sex, 3 * sex);
        show(cache->CreateActorPlayerMountAnim(1, sex), 9, sex);
    }
    for (int look = 1; look <= 10; ++look) show(cache->CreateActorMonsterAnim(look), look - 1, 2, 1);
    for (int look = 1; look <= 9; ++look) show(cache->CreateActorNpcAnim(look), look - 1, 3);
    for (int effect = 0; effect < 8; ++effect) show(cache->CreateSFXAnim(effect), effect, 4);
    game.picture("sample_art");
}

}  // namespace

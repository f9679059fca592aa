// Finding actors by kind, name and place.
#include "world/actors/actor_scene.h"
#include "world/actors/drop_item_manager.h"
#include "world/actors/monster_manager.h"
#include "world/actors/npc_manager.h"

namespace {

using testing::ElementsAre;

// Adds dropped items to the scene, which the searches below need beside the monsters and NPCs.
class ActorSearch : public ActorScene {
protected:
    // The item arrives as the server would announce it, with the owner's id as the last field of
    // the body. The pointer returned belongs to the registry and is of no use once the item has
    // been removed.
    gameActorDropItem* drop(int id, Cell cell, int owner = 0) {
        server.send({.id = 610,
                     .recog = id,
                     .param1 = cell.x,
                     .param2 = cell.y,
                     .param3 = 98765,
                     .body = "Odd Stone/0/0/" + std::to_string(owner)});
        return dropItemManager::Inst()->FindDropItemById(id);
    }
};

TEST_F(ActorSearch, MonstersAreFilteredAndCounted) {
    auto& goblin = meetMonster({.id = 30, .cell = {25, 33}, .name = "Goblin", .look = 3});
    auto& pet = meetMonster({.id = 31, .cell = {26, 34}, .name = "Wolf (Aldric)"});
    auto& guard = meetMonster({.id = 32, .cell = {24, 33}, .name = "Town Guard"});
    auto& monsters = *monsterManager::Inst();
    // The first flag leaves out the pet, the second the guard. ElementsAre checks the order as
    // well, so the monsters must come in the order they were met.
    EXPECT_THAT(monsters.FindMonsterInCurrViewField(true, false), ElementsAre(&goblin, &guard));
    EXPECT_THAT(monsters.FindMonsterInCurrViewField(false, true), ElementsAre(&goblin, &pet));
    EXPECT_FALSE(game.showsText("Goblin"));

    // The pet at 26,34 and the guard at 24,33 are each one cell from the goblin, but two columns
    // from each other, which is why the pet gets a lower count.
    EXPECT_EQ(monsters.CountMonsterOfAround(30), 2);
    EXPECT_EQ(monsters.CountMonsterOfAround(31), 1);
    report(34, guard, guard.cell());
    EXPECT_EQ(monsters.CountMonsterOfAround(30), 1);

    server.send({.id = 633});
    EXPECT_EQ(monsters.ownSummonId(), -1);
    EXPECT_EQ(monsters.GetMonsterAnimIDByName("Goblin"), 3);
}

TEST_F(ActorSearch, OfTwoNamesakesTheNearerNpcIsFoundAndThenTheEarlier) {
    // The western sentry is met first but has the higher id, so a tie settled by id would give the
    // other one.
    auto& west = meetNpc({.id = 41, .cell = {24, 33}, .name = "Sentry"});
    auto& east = meetNpc({.id = 40, .cell = {32, 33}, .name = "Sentry"});
    const auto nearest = [](int column) {
        return npcManager::Inst()->FindOneNpcInCurrViewFieldByName("Sentry", column, 33);
    };
    // From column 29 the distances are 5 and 3, so the eastern one wins. From column 28 both are
    // 4, and the one met first is taken.
    EXPECT_EQ(nearest(29), &east);
    EXPECT_EQ(nearest(28), &west);
    removeActor(40);
    EXPECT_EQ(nearest(32), &west);
}

TEST_F(ActorSearch, ItemsAreListedNearestFirstForTheirOwnerAndNeverPicked) {
    auto* far = drop(50, {31, 33});
    auto* near = drop(51, {27, 35}, kHeroId);
    // Item 52 belongs to actor 20 and item 53 lies beyond the range of 5, so neither may be
    // listed. An owner of 0, as the far item has, leaves it open to the hero.
    drop(52, {29, 34}, 20);
    drop(53, {28, 39});
    EXPECT_THAT(dropItemManager::Inst()->FindDropItemInCurrViewField(5, true, kHeroId),
                ElementsAre(near, far));
    EXPECT_NE(far->icon()->frame(), nullptr) << "an unknown icon has a substitute";

    // The same point is tried twice. The goblin found there afterwards proves that the point hits
    // the cell, and that the first null came from passing over the item.
    const auto onTheItem = far->GetNode()->position() + engine::Vec2(0, 10);
    EXPECT_EQ(actorManager::Inst()->Pick(onTheItem), nullptr);
    auto& goblin = meetMonster({.id = 60, .cell = {31, 33}});
    EXPECT_EQ(actorManager::Inst()->Pick(onTheItem), &goblin);
}

TEST_F(ActorSearch, TheItemUnderTheHeroIsAskedForOnceAndGoesWhenReported) {
    addDrop(50, {30, 34});
    addDrop(51, {26, 34}, "Healing Potion", 20);
    game.picture("actors_drops");
    // An item owned by somebody else is drawn about half transparent.
    EXPECT_EQ(dropItemManager::Inst()->FindDropItemById(51)->icon()->opacity(), 128);

    tapCell({30, 34});
    confirmSteps();
    // The extra second gives a repeated request time to show up; one pick for the cell 30,34 is
    // all that may have been sent.
    game.run(1);
    const auto picks = server.takeAll(1001);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(Cell(picks[0].param1, picks[0].param2), Cell(30, 34));

    // The item has to leave the search by id and the search by cell alike.
    server.send({.id = 611, .recog = 50});
    EXPECT_EQ(actorManager::Inst()->GetActor(50), nullptr);
    EXPECT_EQ(dropItemManager::Inst()->FindDropItemInMapXY(30, 34), nullptr);
}

TEST_F(ActorSearch, ATapOnAnNpcStartsATalkUnlessItKeepsAShop) {
    meetNpc({.id = 40, .cell = {25, 34}, .name = "Elder"});
    meetNpc({.id = 41, .cell = {31, 34}, .name = "Merchant"});
    tapActor(40);
    const auto talk = server.next(1010);
    EXPECT_EQ(talk.recog, 40);
    EXPECT_EQ(talk.param4, kSession);

    // The Elder's request was already taken by next(), so a 1010 found now could come only from
    // the Merchant.
    tapActor(41);
    EXPECT_TRUE(game.isBusy());
    EXPECT_FALSE(server.sent(1010));
}

}  // namespace

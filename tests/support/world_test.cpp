/*
 * Plays the server for scenarios in the world. The helpers that add, change or remove things turn
 * plain values into numbered messages, and the client reacts to them as it would in a game.
 * Entering goes in a fixed order: the map is announced and waited for, then the hero is brought
 * into view, named and given properties. `hero` is the shared state: the setters write to it
 * before they send, so a later sendProperties() repeats the current values. Players, monsters and
 * NPCs differ in their kind word and plate text and meet in sendInView().
 */
#include "support/world_test.h"

#include <filesystem>

#include "base/bytes.h"
#include "engine/io/resources.h"
#include "support/script.h"
#include "world/actors/actor_manager.h"
#include "world/actors/game_actor_player.h"
#include "world/auto/auto_operation.h"
#include "world/auto/robot_operate.h"
#include "world/controllers/game_map_controller.h"
#include "world/controllers/game_player_controller.h"
#include "world/scene/scene_graph.h"

namespace {

// The digit tells whether a guild follows: "" gives "0,", and "Dawn Watch" gives "1,Dawn Watch".
std::string guildField(const std::string& guild) {
    return guild.empty() ? "0," : "1," + guild;
}

// The low byte is 0 for sex 0 and 100 otherwise, and the look goes into the second and the fourth
// byte, for weapon and cloth alike. Sex 1 with look 2 gives 0x02000264.
uint32_t playerWord(int sex, int look) {
    return static_cast<uint32_t>((sex == 0 ? 0 : 100) | look << 8 | look << 24);
}

}  // namespace

// Entering sends requests of its own. They are dropped here, so that a test finds just what it
// caused itself.
void WorldTest::SetUp() {
    enterTown();
    server.clear();
}

void WorldTest::enterTown() {
    enterWorldState();
    // Or every scenario with a wounded hero would drink its potions, and complain when it has none.
    robotOperate::Inst()->EnableAutoDrug(false);
    server.send({.id = 51, .recog = kHeroId, .param1 = kStart.x, .param2 = kStart.y, .body = "C001"});
    waitForMap("C001");
    // Carries the same word that addPlayer() builds below from the same sex and look, so both
    // messages describe one figure.
    server.send({.id = 50,
                 .recog = kHeroId,
                 .body = base::ByteWriter().u32(playerWord(hero.sex, hero.job + 1)).str()});
    addPlayer({.id = kHeroId,
               .cell = kStart,
               .name = hero.name,
               .look = hero.job + 1,
               .sex = hero.sex,
               .guild = hero.guild});
    server.send({.id = 54, .body = "Hearthmere"});
    sendName();
    // A cast lasts 700 ms and an attack 600 ms.
    server.send({.id = 20002, .body = base::ByteWriter().zeros(5).u16(700).u16(600).padTo(65).str()});
    sendProperties();
    settle();
    harness::recording::start();
}

// The client reads the record by position: the level and ten bounds as 16-bit numbers, then six
// 32-bit ones, 46 bytes in all. The job takes the low half of param1 and the VIP level the high
// half, so job 2 with VIP level 3 is 0x30002.
void WorldTest::sendProperties() {
    base::ByteWriter record;
    record.u16(static_cast<uint16_t>(hero.level));
    for (const uint16_t bound : {12, 25, 10, 20, 60, 110, 30, 55, 31, 56}) record.u16(bound);
    for (const int number : {hero.hp, hero.mp, hero.maxHp, hero.maxMp, hero.exp, hero.maxExp})
        record.i32(number);
    server.send({.id = 52,
                 .recog = hero.gold,
                 .param1 = hero.job | hero.vipLevel << 16,
                 .param2 = hero.ingots,
                 .records = {record.str(), "15/18/5/40/" + std::to_string(hero.fightPower)}});
}

void WorldTest::sendName() {
    server.send({.id = 42, .recog = kHeroId, .body = hero.name + "\\" + guildField(hero.guild)});
}

// Sends the whole record, so other fields of `hero` changed since the last time go out as well.
void WorldTest::setLevel(int level) {
    hero.level = level;
    sendProperties();
}

void WorldTest::setJob(int job) {
    hero.job = job;
    sendProperties();
}

// The maxima come from `hero`, so change those first if the test needs others.
void WorldTest::setHp(int hp, int mp) {
    hero.hp = hp;
    hero.mp = mp;
    server.send(
        {.id = 53, .recog = kHeroId, .param1 = hp, .param2 = mp, .param3 = hero.maxHp, .param4 = hero.maxMp});
}

void WorldTest::setMoney(int gold, int ingots) {
    hero.gold = gold;
    hero.ingots = ingots;
    server.send({.id = 653, .recog = gold, .param1 = ingots});
}

void WorldTest::addPlayer(const Actor& actor) {
    sendInView(actor, playerWord(actor.sex, actor.look),
               actor.name + "\\" + guildField(actor.guild) + "/255");
}

// 80 in the low byte marks a monster, and the look fills the upper half: look 4 gives 0x00040050.
// addNpc() does the same with 50.
void WorldTest::addMonster(const Actor& actor) {
    sendInView(actor, static_cast<uint32_t>(80 | actor.look << 16), actor.name + "/255");
}

void WorldTest::addNpc(const Actor& actor) {
    sendInView(actor, static_cast<uint32_t>(50 | actor.look << 16), actor.name + "/250");
}

// Fixed offsets: kind word at 0, status at 4, health at 28 and 32, step time at 44, 52 bytes in
// all. The plate text travels as a second record.
void WorldTest::sendInView(const Actor& actor, uint32_t kindWord, const std::string& plateText) {
    base::ByteWriter head;
    head.u32(kindWord).u32(actor.status).padTo(28).i32(actor.hp).i32(actor.maxHp);
    head.padTo(44).i32(actor.stepMilliseconds).padTo(52);
    server.send({.id = 10,
                 .recog = actor.id,
                 .param1 = actor.cell.x,
                 .param2 = actor.cell.y,
                 .param3 = actor.direction,
                 .records = {head.str(), plateText}});
}

void WorldTest::addDrop(int id, Cell cell, const std::string& name, int ownerId) {
    server.send({.id = 610,
                 .recog = id,
                 .param1 = cell.x,
                 .param2 = cell.y,
                 .param3 = 64,
                 .body = name + "/0/0/" + std::to_string(ownerId)});
}

void WorldTest::removeActor(int id) {
    server.send({.id = 30, .recog = id});
}

void WorldTest::changeMap(const std::string& code, Cell cell, const std::string& name) {
    // The folder added last is searched first, so files in the writable folder win over served
    // ones.
    engine::resources::addSearchPathInFront(servedFolder());
    engine::resources::addSearchPathInFront(game.writableFolder());
    server.send({.id = 633});
    server.send({.id = 634, .recog = kHeroId, .param1 = cell.x, .param2 = cell.y, .body = code});
    waitForMap(code);
    if (!name.empty()) server.send({.id = 54, .body = name});
    settle();
}

// Cuts the known relative name off the located path and goes to the sibling folder: "/data/baked/"
// becomes "/data/served/", with the closing slash kept.
std::string WorldTest::servedFolder() {
    const std::string scene = "android/zhcn/scene/GameWorld.csb";
    const std::string path = engine::resources::locate(scene);
    return (std::filesystem::path(path.substr(0, path.size() - scene.size())) / "../served/")
        .lexically_normal();
}

void WorldTest::waitForMap(const std::string& code) {
    game.runUntil([&] { return gameMapController::Inst()->currentMapCode() == code; });
}

// The middle of a cell that is 64 wide and 32 high. Rows count downwards while y grows upwards,
// hence the minus: cell (28, 33) is the world point (1824, -1072).
engine::Vec2 WorldTest::screenPointOf(Cell cell) const {
    return sceneGraph::Inst()->worldRoot()->toScreen({cell.x * 64 + 32, -cell.y * 32 - 16});
}

void WorldTest::tapCell(Cell cell) {
    game.tapAt(screenPointOf(cell));
}

void WorldTest::tapActor(int id) {
    const gameActor* actor = actorManager::Inst()->GetActor(id);
    ASSERT_TRUE(actor) << "no actor " << id;
    // The point is worked out after this, since the view may still move while frames run.
    settle();
    game.tapAt(actor->GetNode()->toScreen({0, 24}));
}

std::vector<WorldTest::Cell> WorldTest::confirmSteps(float atMostSeconds) {
    std::vector<Cell> cells;
    game.runUntil(
        [&] {
            // A step packs its column into the low 16 bits and its row into the high ones:
            // 0x00210019 is cell (25, 33). Requests are answered before the check below, because
            // the hero cannot finish walking while a step is unanswered.
            for (const auto& step : server.takeAll(3011)) {
                cells.emplace_back(step.recog & 0xFFFF, step.recog >> 16);
                server.sendLine("+GOOD/0");
            }
            return autoOperation::Inst()->state() != autoOperation::kMove &&
                   heroActor().GetAction() != kActionWalk;
        },
        atMostSeconds);
    game.step();
    return cells;
}

// A screen touches at most twelve slices, which arrive one a frame.
void WorldTest::settle() {
    // Sixteen frames cover the twelve slices and leave four over.
    game.step(16);
}

// Throws instead of handing out a null reference, so a test without a hero fails with a clear
// message.
gameActorPlayer& WorldTest::heroActor() const {
    gameActorPlayer* player = gamePlayerController::Inst()->mainPlayer();
    if (!player) throw std::logic_error("there is no main player");
    return *player;
}

WorldTest::Cell WorldTest::heroCell() const {
    return heroActor().cell();
}

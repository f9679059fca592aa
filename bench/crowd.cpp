/*
 * Fills the hero's surroundings with actors and times the client's frames while they walk. The
 * constructor has the server announce everyone, checks that the client knows them and warms up
 * until their pictures have been drawn. `walk` and `receiveSteps` turn the records in `walkers_`
 * into step messages for `runFrame`, which measures from the time that the frame hook left in
 * `frameStart_`. The hook must therefore be in place before the first timed frame.
 */
#include "crowd.h"

#include "draw_calls.h"
#include "world/actors/actor_manager.h"
#include "world/actors/game_actor.h"

namespace bench {
namespace {

constexpr int kFirstId = 2000;
constexpr int kStepMessage = 11, kEffectMessage = 804, kHeartbeat = 115;
constexpr int kFireWall = 5;
constexpr int kWarmUpFrames = 60, kFramesPerPicture = 15;
// A cell is 64 by 32 pixels, and a player walks 245 a second.
constexpr double kFramesPerColumn = 64 / 245.0 / kFrameSeconds, kFramesPerRow = kFramesPerColumn / 2;
// Cells from the hero to the edges of the screen.
constexpr int kReachX = 8, kReachY = 8;
constexpr int kClothLooks = 6, kMonsterLooks = 10;
// By direction, clockwise from the north.
constexpr std::array<std::pair<int, int>, 8> kOffsets{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

}  // namespace

Crowd::Crowd(int size) {
    enterTown();
    // Whole-number division drops the fractions and the players make up the difference: a size of
    // 100 gives 27 monsters, 13 drops, 5 effects and 55 players.
    const auto share = [size](int usual) { return size * usual / kUsualSize; };
    const int monsters = share(100), drops = share(50), effects = share(20);
    playerCount_ = size - monsters - drops - effects;

    int id = kFirstId;
    for (int i = 0; walkers_.size() < playerCount_; ++i) {
        walkers_.push_back({id++, anyCell()});
        addPlayer({.id = walkers_.back().id,
                   .cell = walkers_.back().cell,
                   .name = fmt::format("Wanderer{}", i),
                   .look = 1 + i % kClothLooks,
                   .sex = i / kClothLooks % 2,
                   .guild = i % 3 == 0 ? "Dawnguard" : ""});
    }
    for (int i = 0; i < monsters; ++i) {
        walkers_.push_back({id++, anyCell()});
        addMonster({.id = walkers_.back().id,
                    .cell = walkers_.back().cell,
                    .name = "Marauder",
                    .look = 1 + i % kMonsterLooks});
    }
    for (int i = 0; i < drops; ++i) addDrop(id++, anyCell());
    for (int i = 0; i < effects; ++i) {
        const Cell cell = anyCell();
        server.send({kEffectMessage, id++, kFireWall, cell.x, cell.y});
    }
    while (id-- > kFirstId) EXPECT_TRUE(actorManager::Inst()->GetActor(id)) << "no actor " << id;

    // The hooks run when the server has written and just before the client's frame.
    game.onFrame([this](float) { frameStart_ = threadSeconds(); });
    game.run(2);
    for (int frame = 1; frame <= kWarmUpFrames; ++frame) {
        walk();
        if (frame % kFramesPerPicture == 0) DrawCalls::listOnly();
    }
}

double Crowd::walk() {
    std::string steps;
    ++frame_;
    for (Walker& player : std::span(walkers_).first(playerCount_)) {
        // `arrivalFrame` starts at zero, so the first call sends every player off, and later calls
        // only those who are due.
        if (player.arrivalFrame <= frame_) steps += nextStep(player);
    }
    return runFrame(steps);
}

double Crowd::receiveSteps(size_t bytes) {
    std::string steps = nextStep(walkers_.back());
    // The length of the first step decides the count. Walkers then take turns, and one that gets
    // several steps in a batch continues from the cell of its last.
    const size_t count = bytes / steps.size();
    for (size_t i = 1; i < count; ++i) steps += nextStep(walkers_[i % walkers_.size()]);
    return runFrame(steps);
}

double Crowd::walkingShare() const {
    const auto walks = [](const Walker& walker) {
        return actorManager::Inst()->GetActor(walker.id)->GetAction() == kActionWalk;
    };
    return static_cast<double>(std::ranges::count_if(std::span(walkers_).first(playerCount_), walks)) /
           static_cast<double>(playerCount_);
}

bool Crowd::sentHeartbeat() {
    return !server.takeAll(kHeartbeat).empty();
}

Crowd::Cell Crowd::anyCell() {
    return {kStart.x + std::uniform_int_distribution(-kReachX, kReachX)(dice_),
            kStart.y + std::uniform_int_distribution(-kReachY, kReachY)(dice_)};
}

std::string Crowd::nextStep(Walker& walker) {
    for (;;) {
        const auto direction = static_cast<int>(dice_() % kOffsets.size());
        const auto [dx, dy] = kOffsets[direction];
        const Cell next(walker.cell.x + dx, walker.cell.y + dy);
        // Draws again when the step would leave the area: eight columns east of the start,
        // direction 2 is refused. Even a corner leaves three ways to go, so the loop ends.
        if (std::abs(next.x - kStart.x) > kReachX || std::abs(next.y - kStart.y) > kReachY) continue;
        walker.cell = next;
        // A column takes 15.67 frames and a row 7.84, so a step east counts as 15, one north as 7
        // and a diagonal as 17. Rounding down keeps the next step from coming late.
        walker.arrivalFrame =
            frame_ + static_cast<int>(std::hypot(dx * kFramesPerColumn, dy * kFramesPerRow));
        return standin::frame({kStepMessage, walker.id, next.x, next.y, direction});
    }
}

double Crowd::runFrame(const std::string& received) {
    received.empty() ? game.step() : server.sendBytes(received);
    return threadSeconds() - frameStart_;
}

}  // namespace bench

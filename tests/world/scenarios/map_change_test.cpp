/*
 * Changes maps while files arrive late, broken or not at all, with a web server inside the test
 * that can hold its answers back. A change starts with server messages; the map file follows, then
 * the minimap and the slices of the ground, one after another. Tests hold an answer, change the
 * map or look at the state, let go and wait until the downloader is quiet. What arrives for a map
 * already left must have no effect.
 */
#include <atomic>
#include <future>

#include "base/bytes.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "net/http_downloader.h"
#include "standin/link/web_server.h"
#include "support/world_test.h"
#include "world/actors/actor_manager.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/controllers/game_map_controller.h"
#include "world/map/scene_manager.h"
#include "world/scene/scene_graph.h"

namespace {

const std::string kMaps = "android/zhcn/scene/map/";

// A header of 52 bytes and 12 for each cell, all zero after the two sizes, so nothing blocks the
// way. 8 by 16 cells make 52 + 1536 = 1588 bytes.
std::string emptyMapFile(uint16_t cols, uint16_t rows) {
    return base::ByteWriter().u16(cols).u16(rows).padTo(52 + 12u * cols * rows).str();
}

// The maps come over HTTP here.
class MapChange : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        httpDownloader::Inst()->setBaseUrl(web.url());
    }
    // A test that ends early may not have reached its own letGo(), and the held requests would
    // still be waiting.
    void TearDown() override {
        if (holding_) letGo();
    }

    // The answers for paths that contain `part` wait for letGo().
    void hold(const std::string& part) {
        holding_ = true;
        // The future can be taken from the promise just once, so hold() works once in a test. It
        // is shared because several requests may wait at the same gate.
        web.onRequest([part, gate = gate_.get_future().share()](const std::string& path) {
            if (path.find(part) != std::string::npos) gate.wait();
        });
    }
    void letGo() {
        // Setting the value twice would throw; with the mark cleared, TearDown() leaves the gate
        // alone.
        holding_ = false;
        gate_.set_value();
    }

    void sendChange(const std::string& code, Cell cell) {
        // The first message leaves the old map and its actors, the second names the new map and
        // the hero's cell on it.
        server.send({.id = 633});
        server.send({.id = 634, .recog = kHeroId, .param1 = cell.x, .param2 = cell.y, .body = code});
        httpDownloader::Inst()->SetSpeedLimit(0);
    }
    ptrdiff_t requestsFor(const std::string& part) const {
        return std::ranges::count_if(web.requests(),
                                     [&](const auto& path) { return path.find(part) != std::string::npos; });
    }
    // Until nothing more is being fetched or decoded. The clock stands still.
    void finishDownloads() {
        // The downloader can be idle for a moment between two files, so more than 30 idle frames
        // in a row are asked for, and a busy one starts the count again.
        int quietFrames = 0;
        game.waitFor([&] {
            quietFrames = httpDownloader::Inst()->isIdle() ? quietFrames + 1 : 0;
            return quietFrames > 30;
        });
    }
    static const std::string& currentMap() { return gameMapController::Inst()->currentMapCode(); }
    static const auto& slices() { return sceneGraph::Inst()->mapNode()->childByTag(1)->children(); }
    static engine::Ref<engine::Texture> textureOf(const engine::Ref<engine::Node>& slice) {
        return static_cast<engine::Sprite&>(*slice).frame()->texture;
    }
    // A slice's place gives its file name: slices are 512 wide and high and y runs downwards, so
    // the one at (1024, -512) must carry the texture of m2_1.pvr.
    static void expectSlicesOf(const std::string& code) {
        EXPECT_GE(slices().size(), 6u);
        for (const auto& slice : slices()) {
            const auto [x, y] = slice->position() / 512;
            EXPECT_EQ(textureOf(slice),
                      engine::textures::cached(fmt::format("{}{}/m{}_{}.pvr", kMaps, code, x, std::abs(y))));
        }
    }

    standin::WebServer web{servedFolder()};

private:
    std::promise<void> gate_;
    bool holding_ = false;
};

TEST_F(MapChange, PortalStreamsTheNewMapAndReleasesTheOld) {
    addMonster({.id = 7, .cell = {30, 33}, .name = "Minotaur", .look = 8});
    settle();
    // A weak pointer, so that the test itself does not keep the old texture alive.
    const std::weak_ptr townSlice = textureOf(slices().front());

    hold("C002.map");
    sendChange("C002", {12, 40});
    EXPECT_TRUE(game.isBusy());
    // The client reports 3073 while the map file is still held back, so the server need not wait
    // for the download.
    server.next(3073);
    letGo();
    finishDownloads();

    EXPECT_FALSE(game.isBusy());
    EXPECT_EQ(heroCell(), Cell(12, 40));
    // The hero alone is left; the Minotaur went with the old map.
    EXPECT_EQ(actorManager::Inst()->GetActorNum(), 1u);
    expectSlicesOf("C002");
    EXPECT_TRUE(townSlice.expired());
    game.picture("world_field");

    // The monster's frames outlast the map change: they are still loaded after 8 seconds and gone
    // after 14.
    game.run(8);
    EXPECT_TRUE(actorSequFrameAnimManager::Inst()->isLoaded(AnimKind::Monster, 8));
    game.run(6);
    EXPECT_FALSE(actorSequFrameAnimManager::Inst()->isLoaded(AnimKind::Monster, 8));
}

TEST_F(MapChange, AnEffectIsHiddenShownAgainAndLeftBehind) {
    // The same message with 2 in the first parameter creates no actor, and with 5 it does.
    server.send({.id = 804, .recog = 70, .param1 = 2, .param2 = 30, .param3 = 33});
    EXPECT_FALSE(actorManager::Inst()->GetActor(70));
    server.send({.id = 804, .recog = 70, .param1 = 5, .param2 = 30, .param3 = 33});
    const gameActor* fire = actorManager::Inst()->GetActor(70);
    ASSERT_TRUE(fire);
    server.send({.id = 805, .recog = 70});
    EXPECT_FALSE(fire->GetNode()->isVisible());
    // Hiding keeps the actor, so a message with nothing but its id is enough to show it again, and
    // the pointer stays good.
    server.send({.id = 804, .recog = 70});
    EXPECT_TRUE(fire->GetNode()->isVisible());
    server.send({.id = 633});
    EXPECT_FALSE(actorManager::Inst()->GetActor(70));
}

TEST_F(MapChange, SlicesComeOneAtATimeAndOnceEvenWhenAllAreStarted) {
    hold("C002/m0_1");
    sendChange("C002", {12, 40});
    // The first slice is held back; a second later no other has been asked for, which shows that
    // they are fetched in turn.
    game.runUntil([&] { return requestsFor("C002/m0_1") == 1; });
    game.run(1);
    EXPECT_TRUE(slices().empty());
    EXPECT_EQ(requestsFor("C002/m"), 1);

    // Starts all the waiting slices at once. The first is still on its way and must not be
    // requested again, so in the end there are as many requests as slices.
    sceneManager::Inst()->downloadSlicesInLoadQueue();
    letGo();
    finishDownloads();
    expectSlicesOf("C002");
    EXPECT_EQ(requestsFor("C002/m"), std::ssize(slices()));
}

TEST_F(MapChange, LateSliceOfTheFormerMapIsDropped) {
    hold("C002/m");
    sendChange("C002", {28, 33});
    const auto& minimaps = sceneGraph::Inst()->mapNode()->childByTag(0)->children();
    // Waits for the moment when the minimap is there and the first slice is not, then goes back to
    // the old map.
    game.waitFor([&] { return requestsFor("C002/m") == 1 && minimaps.size() == 1; });
    game.picture("world_minimap_only");
    sendChange("C001", {28, 33});
    letGo();
    finishDownloads();

    expectSlicesOf("C001");
    // The slice that came late starts no further one of its map.
    EXPECT_EQ(requestsFor("C002/m"), 1);
}

TEST_F(MapChange, LateMapFileIsDroppedAndTheIndicatorEnds) {
    hold("C002.map");
    // Two files are on their way and the held one comes last. It may neither replace C003 nor
    // leave the busy sign on.
    sendChange("C002", {12, 40});
    sendChange("C003", {11, 51});
    letGo();
    finishDownloads();

    EXPECT_EQ(currentMap(), "C003");
    // 48 by 64 cells, each 64 wide and 32 high.
    EXPECT_EQ(sceneManager::Inst()->mapSize(), engine::Size(48 * 64, 64 * 32));
    EXPECT_FALSE(game.isBusy());
    game.picture("world_cave");
}

TEST_F(MapChange, ReturnToTheLoadedMapAbandonsTheOther) {
    hold("C002.map");
    sendChange("C002", {12, 40});
    sendChange("C001", kStart);
    // The map asked for is the one still loaded, so there is nothing to wait for, and the late
    // C002 file must not switch maps.
    EXPECT_FALSE(game.isBusy());
    letGo();
    finishDownloads();
    EXPECT_EQ(currentMap(), "C001");
}

TEST_F(MapChange, CodeIsDataAndAFailedSliceIsTriedAgainLater) {
    // None of these is a plain folder name, and the last would lead out of the map folder. The
    // hero must not move to (3, 3).
    for (const char* code : {"", ".", "..", "../C002"})
        server.send({.id = 634, .param1 = 3, .param2 = 3, .body = code});
    EXPECT_EQ(heroCell(), kStart);

    // The percent signs must be taken as they stand and not as a format. The map is 512 by 512,
    // which makes a single slice.
    game.writeFile(kMaps + "%s%n/%s%n.map", emptyMapFile(8, 16));
    sendChange("%s%n", {3, 3});
    finishDownloads();
    EXPECT_EQ(currentMap(), "%s%n");
    EXPECT_EQ(requestsFor("m0_0.pvr"), 1);

    // The slice could not be fetched, so it now appears as a local file. It is not tried again
    // within a second, but it is within four.
    game.writeFile(kMaps + "%s%n/m0_0.pvr", *engine::resources::read(kMaps + "C001/m0_0.pvr"));
    game.run(1);
    EXPECT_TRUE(slices().empty());
    game.run(3);
    EXPECT_EQ(slices().size(), 1u);
    // Smaller than the screen, so it is centred.
    EXPECT_EQ(sceneGraph::Inst()->worldRoot()->position(), engine::Vec2(312, 576));
}

TEST_F(MapChange, TruncatedMapFileIsFetchedAnew) {
    // The 500 bytes are a cut of 76852. The file exists, so being there is not enough: it has to
    // be refused by its length and downloaded, with the old map in use meanwhile.
    game.writeFile(kMaps + "C002/C002.map", emptyMapFile(80, 80).substr(0, 500));
    sendChange("C002", {12, 40});
    EXPECT_EQ(currentMap(), "C001");
    EXPECT_TRUE(game.isBusy());
    game.runUntil([] { return currentMap() == "C002"; });
    EXPECT_FALSE(game.isBusy());
}

TEST_F(MapChange, PaceIsLookedUpByTheFirstFourCharacters) {
    for (const auto& [code, enabled] :
         {std::pair{"C014", false}, {"C0149", false}, {"C001", true}, {"C0012", true}, {"C002", true}}) {
        gameMapController::limitHttpDownloader(code);
        EXPECT_EQ(httpDownloader::Inst()->isEnabled(), enabled) << code;
    }
}

TEST_F(MapChange, BattlefieldStopsDownloadsButNotThatOfItsOwnMapFile) {
    // "C014b" counts as C014, where downloads are off. Its own map file must still come, and the
    // single request shows that no slice was asked for.
    web.put(kMaps + "C014b/C014b.map", emptyMapFile(24, 32));
    sendChange("C014b", {5, 5});
    finishDownloads();
    EXPECT_EQ(currentMap(), "C014b");
    EXPECT_EQ(requestsFor("C014b"), 1);

    // Leaving for C002 has to turn the downloads on again, or its slices would never come.
    sendChange("C002", {12, 40});
    finishDownloads();
    expectSlicesOf("C002");
}

}  // namespace

// A script (support/script.h) of messages, touches and frames, played to the whole client in the world.
//
// Managers cannot be reset, so one world serves input after input and is only tidied in between. What they
// gather is bounded by the life of the process: the fuzzer starts a new one for each round.

#include "activity/script/script_protocol.h"
#include "activity/script/script_routes.h"
#include "base/bytes.h"
#include "common/hints/hint_mgr.h"
#include "common/loading/loading_mgr.h"
#include "common/state/game_enviroment.h"
#include "common/state/game_state_mgr.h"
#include "common/windows/ui_node.h"
#include "engine/application.h"
#include "engine/render/texture.h"
#include "engine/ui/widget.h"
#include "fuzz/targets/lenient_game.h"
#include "fuzz/targets/target.h"
#include "hud/main/main_item_mgr.h"
#include "hud/teaching/teach_controller.h"
#include "login/flow/game_login_in.h"
#include "net/net_client.h"
#include "support/scene_query.h"
#include "support/script.h"
#include "support/world_test.h"
#include "world/controllers/game_map_controller.h"

namespace fuzz {
namespace {

using harness::Script;
using harness::Step;

constexpr int kLongestWaitMs = 60'000;
constexpr int kFramesPerWait = 4;
constexpr std::array kPortrait{50, 590};
constexpr int kMainControls = 48;
constexpr int kPlayerId = 1;
constexpr int kMonsterId = 2;
constexpr int kNpcId = 3;

netClient& connection() {
    return *gameEnviroment::Inst()->connection();
}

// In a few long frames, which is all that timers and actions need.
void letTimePass(int milliseconds) {
    const float seconds = static_cast<float>(std::clamp(milliseconds, 0, kLongestWaitMs)) / 1000;
    for (int frame = 0; frame < kFramesPerWait; ++frame) {
        engine::textures::waitForLoads();
        engine::application::step(seconds / kFramesPerWait);
    }
}

class World : public WorldTest {
public:
    World() {
        tolerateFaults(game);
        emptyTheMusic();
        // The login road's handlers stay registered when the world is entered.
        gameLoginIn::Inst()->SetNetClientPtr(&connection());
        enterTown();
    }

    void play(const Script& script) {
        tidy();
        for (const Step& step : script) perform(step);
        letTimePass(1000);
    }

private:
    void TestBody() override {}

    // Reading it anew at every map change would be most of the work.
    void emptyTheMusic() {
        const std::string folder = "android/zhcn/audio/";
        for (const auto& file :
             std::filesystem::directory_iterator(harness::buildFolder() + "resources/" + folder)) {
            if (file.path().extension() == ".mp3")
                game.writeFile(folder + file.path().filename().string(), "");
        }
    }

    void perform(const Step& step) {
        const auto& [first, second, param1, param2, param3, param4] = step.numbers;
        switch (step.verb) {
            case Step::kMessage:
                // These connect to the host that they name. Their bodies are left to the patch fuzzer.
                if (first == login::kLoginServer || first == login::kGameServer) return;
                connection().solveNetMessage(netMessage({second, first, param1, param2, param3, param4},
                                                        step.text.substr(0, netMessage::kMaxBody)));
                return game.step();
            case Step::kTap:
                return tap(engine::Vec2(first, second));
            case Step::kPick:
                return pick(static_cast<unsigned>(first));
            case Step::kType:
                return engine::input::typeText(step.text);
            case Step::kWait:
                return letTimePass(first);
            case Step::kDraw:
                return engine::application::render();
        }
    }

    void tap(engine::Vec2 point) {
        // The answer that it waits for may never come.
        LoadingMgr::Inst()->DidLoading(true);
        engine::input::touchDown(0, point);
        engine::input::touchUp(0, point);
        game.step();
    }

    void pick(size_t index) {
        auto nodes = harness::query::shownNodes();
        std::erase_if(nodes, [](engine::Node* node) {
            return !node->isTouchable() || !dynamic_cast<engine::Widget*>(node);
        });
        if (!nodes.empty()) tap(nodes[index % nodes.size()]->screenBounds().center());
    }

    // Back to the town, with no window open and one actor of each kind in view.
    void tidy() {
        require(gameStateMgr::Inst()->isInWorld() && connection().IsConnected(),
                "the client stays in the world");
        server.clear();
        HintMgr::Inst()->CloseHintLayer();
        HintMgr::Inst()->CloseRuleHintLayer();
        UINode* host = UINode::Inst();
        host->CloseUILayer(host->getCurrentUILayerType(), true);
        for (const auto type : {UILayerType::Bag, UILayerType::Character}) host->CloseCacheLayer(type);
        TeachController::Inst()->breakTeach();
        mainItemMgr::Inst()->SetMenuVisible(false);
        // Pop-ups of every feature, which would take the next script's taps.
        for (const auto& child : std::vector(host->children())) {
            if (child->isVisible() && child->isTouchable()) child->removeFromParent();
        }

        server.send({.id = 633});
        server.send({.id = 634, .recog = kHeroId, .param1 = kStart.x, .param2 = kStart.y, .body = "C001"});
        sendProperties();
        addPlayer({.id = kPlayerId, .cell = {26, 33}, .name = "Mira"});
        addMonster({.id = kMonsterId, .cell = {30, 33}, .name = "Goblin"});
        addNpc({.id = kNpcId, .cell = {28, 35}, .name = "Merchant"});
    }
};

std::string repeated(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) text += piece;
    return text;
}

std::string recordsOf(char filler) {
    base::ByteWriter list;
    list.u16(2);
    for (int record = 0; record < 2; ++record) list.u32(128).bytes(std::string(128, filler));
    return list.str();
}

// The extremes of header and body, so that an id is tried before any scenario has sent it.
Script extremesOf(int id) {
    Script script;
    const auto add = [&](int recog, int param, std::string body) {
        script.push_back({Step::kMessage, {id, recog, param, param, param, param}, std::move(body)});
    };
    add(0, 0, "");
    add(1, 1, repeated("1/", 24));
    add(1000, INT32_MAX, repeated("2147483647/", 24));
    add(kMonsterId, INT32_MIN, repeated("-2147483648/", 24));
    add(INT32_MAX, -1, std::string(256, '\x7f'));
    add(INT32_MIN, 2, std::string(256, '\x80'));
    add(1, 1, recordsOf('\1'));
    add(-1, 0, recordsOf('\xff'));
    return script;
}

// A script's events for one route, whose bodies are never empty. Small numbers in the other fields pick
// what the event asks for.
Script eventsOf(const ScriptRouteKey& route) {
    Script script;
    const auto add = [&](int param1, int small, std::string body) {
        script.push_back(
            {Step::kMessage, {script::kEvent, route.recog, param1, small, small, small}, std::move(body)});
    };
    for (const int param1 : route.param1 ? std::vector{*route.param1} : std::vector{0, 1, 2, 3, 5}) {
        for (int small = -1; small <= 5; ++small) add(param1, small, "1");
        add(param1, 1, repeated("1/", 24));
        add(param1, 2, repeated("2147483647,", 24));
        add(param1, 3, repeated("-1#", 24));
        add(param1, INT32_MAX, std::string(256, '\x7f'));
        add(param1, INT32_MIN, recordsOf('\1'));
    }
    return script;
}

// Taps one control of the main screen, with its menu out, and then some of whatever that has opened.
Script tourOf(int control) {
    Script script{
        {Step::kTap, {kPortrait[0], kPortrait[1]}}, {Step::kWait, {1000}}, {Step::kPick, {control}}};
    for (const int inner : {13, 8, 5, 3, 2}) script.push_back({Step::kPick, {inner}});
    return script;
}

class MessageTarget : public Target {
public:
    void run(std::string_view input) override { world_.play(harness::parseScript(input)); }

    std::vector<std::string> seeds() override {
        std::vector<std::string> scripts;
        for (const int id : registeredIds()) scripts.push_back(harness::writeScript(extremesOf(id)));
        for (const auto& route : scriptRouteKeys()) scripts.push_back(harness::writeScript(eventsOf(route)));
        for (int control = 0; control < kMainControls; ++control)
            scripts.push_back(harness::writeScript(tourOf(control)));
        return scripts;
    }

private:
    World world_;
};

}  // namespace

std::vector<int> registeredIds() {
    std::set<int> ids;
    for (const auto& [id, handler] : connection().handlers()) ids.insert(id);
    return {ids.begin(), ids.end()};
}

std::unique_ptr<Target> makeMessageTarget() {
    return std::make_unique<MessageTarget>();
}

}  // namespace fuzz

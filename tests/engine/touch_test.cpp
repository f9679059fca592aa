// Who is offered a touch, who keeps it, and how the window's events are mapped to the design area.
#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

#include "engine/input/window_input.h"
#include "engine/scene/stage.h"
#include "support/driver.h"

namespace {

using namespace engine;
using testing::ElementsAre;

// Claims every touch and logs what it hears.
struct Probe : Node {
    // Probes share a 100 by 100 box at the origin unless moved, so one press can lie over several,
    // and the log shows the order in which they were offered it.
    Probe(std::string_view name, std::vector<std::string>& calls) : log(calls) {
        setName(name);
        setSize({100, 100});
        setTouchable(true);
    }
    bool onTouchBegan(const Touch& touch) override {
        last = touch;
        log.push_back(name());
        if (began) began();
        return true;
    }
    void onTouchMoved(const Touch&) override { log.push_back(name() + " moved"); }
    void onTouchEnded(const Touch&) override { log.push_back(name() + " ended"); }
    void onTouchCancelled(const Touch&) override { log.push_back(name() + " cancelled"); }
    // As an ancestor, the probe takes a touch away from its child once the finger is to the right
    // of x = 50.
    bool onChildTouch(const Touch& touch, TouchEvent event) override {
        if (event == TouchEvent::Ended) log.push_back(name() + " saw the end");
        return touch.position.x > 50;
    }
    bool onWheel(Vec2, float) override {
        log.push_back(name());
        return false;
    }

    std::vector<std::string>& log;
    std::function<void()> began;
    Touch last;
};

struct TouchDispatch : testing::Test {
    Probe* probe(std::string_view name, Node* parent = nullptr) {
        return (parent ? parent : &game.scene())->add<Probe>(name, log);
    }
    std::vector<std::string> heard() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    harness::Driver game;
};

TEST_F(TouchDispatch, GoesToFixedPrioritiesThenTheOverlayThenTopmostFirst) {
    probe("fixed")->setTouchPriority(-1);
    // Lower priorities are asked first, and a fixed priority reaches even a probe that is in no
    // scene. The press at (10, 10) passes over the probe with a hidden parent and the one whose
    // clipper is 5 by 5.
    const auto outside = make<Probe>("outside", log);
    outside->setTouchPriority(-2);
    probe("raised")->setZ(1);
    probe("child", probe("parent"));
    probe("later");
    probe("in hidden", probe("hidden"))->parent()->setVisible(false);
    Node* clipper = game.scene().add<Node>();
    clipper->setSize({5, 5});
    clipper->setClipping(true);
    probe("clipped", clipper);
    stage::setOverlay(make<Probe>("overlay", log));

    game.pressAt({10, 10});
    EXPECT_THAT(heard(), ElementsAre("outside", "fixed", "overlay", "raised", "later", "child", "parent"));
}

TEST_F(TouchDispatch, StaysWithItsClaimersAndIsSwallowedAfterBegan) {
    probe("below");
    Probe* middle = probe("middle");
    // Swallowing is looked at after onTouchBegan, so switching it on here already keeps the touch
    // from "below".
    middle->began = [&] { middle->setSwallowTouches(true); };
    probe("top");
    game.pressAt({10, 10});
    // A move to the same point is not passed on. The next one is, although (500, 500) lies outside
    // both claimers.
    game.moveTo({10, 10});
    game.moveTo({500, 500});
    game.release();
    EXPECT_THAT(heard(),
                ElementsAre("top", "middle", "top moved", "middle moved", "top ended", "middle ended"));
}

TEST_F(TouchDispatch, AnAncestorTakesOverOneFingerAndLeavesTheOther) {
    Probe* list = probe("list", probe("outer"));
    probe("row", list)->setSwallowTouches(true);
    game.pressAt({10, 10}, 1);
    game.pressAt({10, 10}, 2);
    // At x = 20 the list declines and the row keeps the finger. At 60 the list takes over, the row
    // is cancelled, and the end no longer goes on to "outer". The second finger stays at x = 10,
    // so its end passes the list and "outer" before it reaches the row.
    game.moveTo({20, 10}, 1);
    game.moveTo({60, 10}, 1);
    game.release(1);
    EXPECT_THAT(heard(), ElementsAre("row", "row", "row moved", "row cancelled", "list saw the end"));
    game.release(2);
    EXPECT_THAT(heard(), ElementsAre("list saw the end", "outer saw the end", "row ended"));
}

TEST_F(TouchDispatch, AWindowThatRemovesItselfHearsNoMore) {
    Probe* window = probe("window");
    // The window goes in the middle of the press, so it is not offered the touch afterwards, and
    // the button does not hear the end.
    probe("button", window)->began = [&] { window->removeFromParent(); };
    game.tapAt({10, 10});
    EXPECT_THAT(heard(), ElementsAre("button"));
}

TEST_F(TouchDispatch, TheWheelPassesASwallowerOnlyToItsAncestors) {
    probe("below");
    probe("row", probe("list"))->setSwallowTouches(true);
    probe("elsewhere")->setX(200);
    // The row swallows the wheel, which shuts out "below" but not the row's own ancestor;
    // "elsewhere" is not under the pointer.
    game.wheel(Vec2(10, 10), 1);
    EXPECT_THAT(heard(), ElementsAre("row", "list"));
}

TEST_F(TouchDispatch, WindowPixelsAreMappedUnderBothFitPolicies) {
    const struct {
        FitPolicy policy;
        Size window;
        Rect visible;
        Vec2 pixel;
        std::optional<Vec2> point;
    } cases[] = {
        {FitPolicy::ShowAll, {568, 520}, {0, 0, 1136, 640}, {100, 110}, Vec2(200, 620)},
        {FitPolicy::ShowAll, {568, 520}, {0, 0, 1136, 640}, {100, 90}, std::nullopt},
        {FitPolicy::NoBorder, {400, 320}, {168, 0, 800, 640}, {10, 20}, Vec2(188, 600)},
        {FitPolicy::NoBorder, {2272, 1000}, {0, 70, 1136, 500}, {10, 20}, Vec2(5, 560)},
    };
    const Probe* screen = probe("screen");
    // Under ShowAll, 568 by 520 scales by 0.5 and leaves bars of (520 - 320) / 2 = 100. Pixel y
    // 110 is 10 below the picture's top and maps to 640 - 20 = 620, while 90 falls in a bar. Under
    // NoBorder the larger scale wins: 400 by 320 also gives 0.5, shows 800 of 1136 from x = 168,
    // and pixel x 10 maps to 168 + 20 = 188.
    for (const auto& [policy, window, visible, pixel, point] : cases) {
        stage::setFitPolicy(policy);
        game.resize(static_cast<int>(window.width), static_cast<int>(window.height));
        EXPECT_EQ(stage::visibleRect(), visible);

        SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT}};
        click.button.x = static_cast<int>(pixel.x);
        click.button.y = static_cast<int>(pixel.y);
        SDL_Event finger{.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 77}};
        // SDL reports fingers as fractions of the window, but the mouse in window coordinates.
        finger.tfinger.x = pixel.x / window.width;
        finger.tfinger.y = pixel.y / window.height;
        for (const SDL_Event& event : {click, finger}) {
            input::handleWindowEvent(event, 1);
            EXPECT_EQ(input::hasClaimed(event.type == SDL_FINGERDOWN, *screen), point.has_value());
            EXPECT_LT((screen->last.position - point.value_or(screen->last.position)).length(), 0.01);
            input::cancelAllTouches();
        }
    }
}

}  // namespace

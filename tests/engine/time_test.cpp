// Timers, posts, actions and the keyframe player.
#include <gmock/gmock.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "engine/action/actions.h"
#include "engine/application.h"
#include "engine/scene/keyframe_player.h"
#include "engine/time/clock.h"
#include "support/driver.h"

namespace {

using namespace engine;
using application::step;
using testing::ElementsAre;

// The node is created in the driver's scene, so it has to be declared after the driver. The log
// comes first and is destroyed last, since callbacks made by note write to it.
struct Time : testing::Test {
    auto note(int value) {
        return [this, value] { log.push_back(value); };
    }

    std::vector<int> log;
    harness::Driver game;
    Node* node = game.scene().add<Node>();
};

TEST_F(Time, ATimerRunsRepeatPlusOneTimesAtMostOnceAFrame) {
    TimerOwner manager;
    manager.schedule(
        "tick", 1, [&](float dt) { log.push_back(static_cast<int>(dt)); }, 2);
    // A step is a sixtieth of a second, so the timer is due at the 60th. The frame of five seconds
    // spans five intervals but brings one call, with dt 5. The third call ends the timer, and the
    // clock has moved by 1 + 5 + 3 = 9 seconds.
    game.step(59);
    EXPECT_TRUE(log.empty());
    game.step();
    step(5);
    game.run(3);
    EXPECT_THAT(log, ElementsAre(1, 5, 1));
    EXPECT_FALSE(manager.isScheduled("tick"));
    EXPECT_EQ(clock::milliseconds() - harness::Driver::kStartMilliseconds, 9000);
}

TEST_F(Time, ALiveKeyChangesOnlyItsIntervalAndATimerMayAddItselfAgain) {
    node->scheduleOnce("once", 10, [&] {
        // The key is free again once its callback runs, so this adds a new timer. Even with a
        // delay of zero it waits for the next frame.
        node->scheduleOnce("once", 0, note(2));
        log.push_back(1);
    });
    // The key is still live, so this shortens the wait from 10 to 1 and drops the new callback: -1
    // is not logged.
    node->scheduleOnce("once", 1, note(-1));
    step(1);
    EXPECT_THAT(log, ElementsAre(1));
    step(0);
    EXPECT_THAT(log, ElementsAre(1, 2));
}

TEST_F(Time, TimersDieWithTheirOwnerWhichOutlivesItsOwnCallback) {
    auto manager = std::make_unique<TimerOwner>();
    auto detached = make<Node>();
    // The node is outside the scene, and its timer runs all the same. The callback lets go of its
    // own node and then reads its tag, so the node has to be kept until the callback returns.
    // Destroying the other owner stops a timer that was due in the same frame.
    detached->schedule("drop", 0, [&, self = detached.get()](float) {
        detached.reset();
        manager.reset();
        log.push_back(self->tag());
    });
    manager->scheduleOnce("never", 0, note(0));
    game.step(2);
    EXPECT_THAT(log, ElementsAre(Node::kNoTag));
}

TEST_F(Time, PostsRunInALaterFrameInOrder) {
    postToMainThread([&] {
        postToMainThread(note(3));
        log.push_back(1);
    });
    // Joined before the step, so 2 is queued when the frame begins. 3 is posted from inside a
    // running post and waits for the next frame.
    std::thread([&] { postToMainThread(note(2)); }).join();
    game.step();
    EXPECT_THAT(log, ElementsAre(1, 2));
    game.step();
    EXPECT_THAT(log, ElementsAre(1, 2, 3));
}

// Each time is held against moments that the test reads itself, since a busy machine may lengthen any part of
// a frame: the update holds the slow work and the drawing does not, and the parts fit in the frame.
TEST_F(Time, TheFrameLoopTellsWhatEachFrameTook) {
    using Steady = std::chrono::steady_clock;
    struct Told {
        application::FrameTimes times;
        Steady::time_point at, workStarted, workEnded;
    };
    std::vector<Told> frames;
    // Set by the timer during the update and copied by the observer when the frame is reported, so
    // each record pairs the times with that frame's own work.
    Steady::time_point workStarted;
    Steady::time_point workEnded;
    application::setFrameObserver([&](const application::FrameTimes& frame) {
        frames.push_back({frame, Steady::now(), workStarted, workEnded});
        if (frames.size() == 3) application::quit();
    });
    // Works for 5 ms of the processor.
    node->schedule("slow", 0, [&](float) {
        workStarted = Steady::now();
        // Counts the processor time of this thread alone, so an interruption cannot cut the work
        // short, and the elapsed time comes to at least 5 ms too.
        const auto threadSeconds = [] {
            timespec time{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
            return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
        };
        for (const double start = threadSeconds(); threadSeconds() < start + 0.005;) {
        }
        workEnded = Steady::now();
    });
    application::setFrameInterval(0);
    const Steady::time_point started = Steady::now();
    application::run();
    // The observer refers to locals of this test, so it is taken off before they go.
    application::setFrameObserver(nullptr);

    // Far below what a misplaced part would add, and above what rounding to seconds loses.
    constexpr double kRounding = 1e-6;
    const auto seconds = [](Steady::duration duration) {
        return std::chrono::duration<double>(duration).count();
    };
    ASSERT_EQ(frames.size(), 3u);
    Steady::time_point before = started;
    for (const auto& [times, at, workStart, workEnd] : frames) {
        EXPECT_GE(times.update, 0.005);
        EXPECT_GE(times.update, seconds(workEnd - workStart) - kRounding);
        EXPECT_GE(times.processor, 0.005);
        EXPECT_GE(times.draw, 0);
        EXPECT_GE(times.present, 0);
        // Drawing and presenting came after the work, so the update ended no sooner than it did.
        EXPECT_LE(times.draw + times.present, seconds(at - workEnd) + kRounding)
            << "the update belongs to the update alone";
        // The whole frame lies between the frame before and now.
        EXPECT_LE(times.update + times.draw + times.present, seconds(at - before) + kRounding);
        before = at;
    }
}

TEST_F(Time, ActionsEndOnTheirExactValues) {
    node->setRotation(350);
    node->run(
        act::parallel({act::eased(Ease::BackOut, act::moveTo(0.7f, {0.1f, 33.3f})), act::blink(0.3f, 2),
                       act::sequence({act::fadeOut(0.1f), act::scaleTo(0.3f, -1.7f), act::fadeTo(0.3f, 77)}),
                       act::rotateTo(0.7f, 10)}));
    // Halfway, the rotation has gone half of the short way from 350 up to 370, and the back easing
    // has overshot its target.
    step(0.35f);
    EXPECT_NEAR(node->rotation(), 360, 0.01);
    EXPECT_GT(node->position().y, 33.3f);
    // The end values are set as given and not summed up: 370 becomes 10, and the position matches
    // exactly. The inner sequence ends here as well, after 0.1 + 0.3 + 0.3 = 0.7.
    step(0.35f);
    EXPECT_EQ(node->position(), Vec2(0.1f, 33.3f));
    EXPECT_EQ(node->scale(), Vec2(-1.7f, -1.7f));
    EXPECT_EQ(node->rotation(), 10);
    EXPECT_EQ(node->opacity(), 77);
    EXPECT_TRUE(node->isVisible());
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Time, RepeatsLoseNoRoundToALongFrame) {
    node->run(act::sequence({act::repeat(act::sequence({act::moveBy(0.1f, {10, 0}), act::call(note(1))}), 3),
                             act::forever(act::call(note(2)))}));
    // One frame completes three rounds of 0.1 seconds and still reaches forever. A round of that
    // takes no time, so it has to stop at one a frame or the step would not return.
    step(5);
    step(5);
    EXPECT_EQ(node->position(), Vec2(30, 0));
    EXPECT_THAT(log, ElementsAre(1, 1, 1, 2, 2));
}

TEST_F(Time, AStoppedActionNeverCallsBack) {
    node->run(act::blink(4, 1), 5);
    step(1);
    EXPECT_FALSE(node->isVisible());
    node->stopActionsByTag(5);
    EXPECT_TRUE(node->isVisible());

    // Removing the node ends its sequence, so 2 is not reached, and it stops the child's action
    // before that has its turn.
    node->run(act::sequence({act::call(note(1)), act::remove(), act::call(note(2))}));
    node->add<Node>()->run(act::call(note(3)));
    game.step(2);
    EXPECT_THAT(log, ElementsAre(1));
}

TEST_F(Time, ActionsWaitWhilePausedOrOutsideTheSceneAndCanBePreset) {
    const Ref<Node> kept = node->ref();
    Action* move = node->run(act::sequence({act::call(note(1)), act::moveTo(10, {100, 0})}));
    // Presetting the time logs nothing by itself; the call passed over runs in the first frame
    // that counts. The paused and the detached frames do not count, so the elapsed time is 4 + 1 =
    // 5 and the move is halfway to 100.
    move->setElapsed(4);
    node->setActionsPaused(true);
    step(1);
    node->setActionsPaused(false);
    node->detach();
    step(1);
    EXPECT_TRUE(log.empty());

    game.scene().addChild(kept);
    step(1);
    EXPECT_EQ(move->elapsed(), 5);
    EXPECT_EQ(node->position(), Vec2(50, 0));
    EXPECT_THAT(log, ElementsAre(1));
}

TEST_F(Time, TheKeyframePlayerMovesItsDisplayAndRefusesABadFile) {
    game.writeFile("fly.json", R"({"animations": {"fly": {"number": [
        {"time": 0, "scale": 2}, {"time": 1, "pos": [0, 80]}, {"time": 2, "opacity": 0}]}}})");
    auto* player = node->add<KeyframePlayer>("fly.json");
    const auto number = make<Node>();
    player->setDisplay("number", number);
    EXPECT_FALSE(player->play("swim", note(0)));
    EXPECT_TRUE(player->play("fly", note(1)));
    // Each property follows its own keys. The position goes from 0 to 80 in the first second, so
    // half a second gives 40; the scale has no later key and stays at 2.
    step(0.5f);
    EXPECT_EQ(number->position(), Vec2(0, 40));
    EXPECT_EQ(number->scale(), Vec2(2, 2));
    step(1.5f);
    EXPECT_EQ(number->opacity(), 0);
    EXPECT_THAT(log, ElementsAre(1));

    game.writeFile("bad.json", R"({"animations": {"fly": {"number": [{"time": "soon"}]}}})");
    game.expectProblem(base::Problem::BadFile, "bad.json");
    EXPECT_EQ(make<KeyframePlayer>("bad.json"), nullptr);
}

}  // namespace

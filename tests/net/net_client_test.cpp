#include "net/net_client.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/time/clock.h"
#include "net/frames.h"
#include "support/fake_server.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Recorder : netMessageHandler {
    int handleMessage(const netMessage& message) override {
        seen.push_back(fmt::format("{}:{}:{}", message.id(), message.recog(), message.body()));
        if (action) action();
        return result;
    }

    std::vector<std::string> seen;
    int result = kConsumed;
    std::function<void()> action;
};

class Connection : public testing::Test {
protected:
    Connection() {
        engine::clock::freeze(1'000'000);
        for (const int id : {7, -2, 0x1ffffffe}) client.AddNetMessageHandler(id, &handler);
        server.connect(client, 42);
    }

    void idle(double seconds) {
        engine::clock::advance(seconds);
        client.Tick();
    }

    netClient client;
    Recorder handler;
    FakeServer server{[this] { client.Tick(); }};
};

// Recog 1, MsgId 7, the rest 0, under keys that change nothing.
const std::string kHeader = "<L<<<<X<" + std::string(24, '<');
const std::string kStream = "#" + kHeader + "TRD!#+GOOD!#" + kHeader + "!";
const std::vector<std::string> kMessages = {"7:1:ab", "-2:0:+GOOD", "7:1:"};

}  // namespace

TEST_F(Connection, SameMessagesArriveHoweverTheStreamIsCut) {
    server.sendBytes(kStream);
    EXPECT_EQ(std::exchange(handler.seen, {}), kMessages) << "whole";

    for (const char byte : kStream) server.sendBytes({&byte, 1});
    EXPECT_EQ(std::exchange(handler.seen, {}), kMessages) << "byte by byte";

    server.sendBytes("x!y#" + kHeader + "TRD!\0\n!#+GOOD!!!#"s + kHeader + "!tail");
    EXPECT_EQ(std::exchange(handler.seen, {}), kMessages) << "with garbage";
}

TEST_F(Connection, FramesAcrossTheEndOfTheRingAreWhole) {
    for (size_t beforeEnd = 1; beforeEnd < kStream.size(); ++beforeEnd) {
        server.connect(client, 42);
        server.sendBytes("#" + std::string(20480 - beforeEnd - 2, '0') + "!");
        server.sendBytes(kStream);
        EXPECT_EQ(std::exchange(handler.seen, {}), kMessages) << beforeEnd;
    }
}

TEST_F(Connection, TheScannerFindsAFrameInAGrowingText) {
    EXPECT_FALSE(client.findBeginEnd("!x#a"));
    EXPECT_THAT(client.findBeginEnd("!x#ab!#"), testing::Optional(testing::Pair(2, 5)));
    EXPECT_THAT(client.findBeginEnd("#!"), testing::Optional(testing::Pair(0, 1)));
}

TEST_F(Connection, UnusableFramesAreSkipped) {
    const auto unknownId = standin::frame({.id = 8});
    const auto shortInView = standin::frame({.id = 10, .body = "x"});
    server.sendBytes("#!#GOOD!#" + std::string(32, '1') + "!" + unknownId + shortInView + kStream);
    EXPECT_EQ(handler.seen, kMessages);
}

TEST_F(Connection, RingFullWithoutAFrameDisconnects) {
    server.sendBytes("#" + std::string(20479, 'x'));
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(Connection, LaterHandlersSeeOnlyWhatEarlierOnesLeave) {
    Recorder second;
    client.AddNetMessageHandler(7, &second);
    server.send({.id = 7, .recog = 1});
    handler.result = -2;
    server.send({.id = 7, .recog = 2});
    EXPECT_THAT(second.seen, ElementsAre("7:2:"));
}

TEST_F(Connection, WhatThePreviousServerSentIsDroppedOnMovingOn) {
    handler.action = [this] { client.Connect(FakeServer::kHost, server.port()); };
    server.sendBytes(kStream);
    EXPECT_THAT(handler.seen, ElementsAre("7:1:ab"));
}

TEST_F(Connection, RequestsAreFramedAndBounded) {
    EXPECT_THAT(net::clientFrame("text"), testing::Truly([](const std::string& frame) {
                    return frame[0] == '#' && frame[1] >= 0 && frame[1] <= 9 && frame.substr(2) == "text!";
                }));
    EXPECT_EQ(client.SendNetMessage(9, 1, 2, 3, -4), 35);
    const auto request = server.next(9);
    EXPECT_THAT((std::array{request.param1, request.param2, request.param3, request.param4, request.recog}),
                ElementsAre(1, 2, 3, 42, -4));

    EXPECT_EQ(client.SendNetMessage(netMessage({.MsgId = 9}, std::string(4062, 'x'))), -1);
    EXPECT_EQ(client.SendNetMessage(netMessage({.MsgId = 9}, "a!b")), -1);
    EXPECT_EQ(client.SendNetStringNake(""), 0);
    EXPECT_EQ(client.SendNetStringNake(std::string(4097, '*')), 0);
    EXPECT_THAT(server.pendingIds(), IsEmpty());

    EXPECT_EQ(client.SendNetMessage(netMessage({.MsgId = 9}, std::string(4061, 'x'))), 4096);
    EXPECT_EQ(client.SendNetStringNake(std::string(4096, '*')), 4099);
    EXPECT_EQ(server.nextLine(), std::string(4096, '*'));
}

TEST_F(Connection, BytesThatTheSocketDoesNotTakeFollowInOrder) {
    constexpr int kRequests = 4000;  // 16 MB, more than the system buffers.
    const std::string body(4000, 'x');
    for (int i = 0; i < kRequests; ++i) client.SendNetMessage(netMessage({.Recog = i, .MsgId = 9}, body));
    for (int i = 0; i < kRequests; ++i) ASSERT_EQ(server.next(9).recog, i);
}

TEST_F(Connection, FiveIdleSecondsSendOneHeartbeat) {
    idle(4.9);
    EXPECT_FALSE(server.sent(115));
    idle(0.2);
    idle(4.7);
    const auto beats = server.takeAll(115);
    ASSERT_EQ(beats.size(), 1u);
    EXPECT_EQ(beats[0].param4, 42);

    server.send({.id = 7});
    idle(4.9);
    EXPECT_FALSE(server.sent(115));
}

TEST_F(Connection, LossIsReportedEveryTickUntilSilenced) {
    server.close();
    EXPECT_EQ(client.SendNetMessage(9, 0, 0, 0, 0), -1);
    client.Tick();
    client.stopReportingDisconnect();
    client.Tick();
    EXPECT_THAT(handler.seen, ElementsAre("536870910:0:", "536870910:0:"));
}

TEST_F(Connection, WritingToAClosedPeerDoesNotEndTheProgram) {
    FakeServer silent([] {});
    silent.connect(client, 42);
    silent.close();
    for (int i = 0; i < 3; ++i) client.SendNetMessage(9, 0, 0, 0, 0);
    client.Tick();
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(Connection, FailedConnectsLeaveItClosed) {
    const uint16_t unusedPort = standin::Listener().port();
    EXPECT_EQ(client.Connect("127.0.0.1", unusedPort), -3);
    EXPECT_EQ(client.Connect("", 1), -2);
    EXPECT_FALSE(client.IsConnected());
}

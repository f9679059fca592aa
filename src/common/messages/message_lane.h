// A queue of one-line messages, of which two show at a time: the new row and the old one above it.
#pragma once

#include <deque>
#include <vector>

#include "common/messages/message_mgr.h"

class MessageLane {
public:
    // Rows appear in `panel` at `start` and move up to `end`.
    MessageLane(engine::Widget& panel, engine::Vec2 start, engine::Vec2 end)
        : panel_(panel), start_(start), end_(end) {}

    void add(MessageMgr::SystemInfo piece, bool lineEnd);

private:
    using Line = std::vector<MessageMgr::SystemInfo>;

    void showNextLine();
    void moveUp();
    void advance();
    // The end of every row: it stays a while, fades and leaves its slot.
    engine::Ref<engine::Action> fadeAway(engine::Node*& slot);

    engine::Widget& panel_;
    engine::Vec2 start_;
    engine::Vec2 end_;
    Line composing_;
    std::deque<Line> queue_;
    engine::Node* newRow_ = nullptr;
    engine::Node* oldRow_ = nullptr;
    bool ready_ = false;  // the old row has been up long enough to make way
};

// A link to the stand-in that keeps what the stand-in sends, read back as requests; a confirmation is a plain
// line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/link/listener.h"
#include "standin/link/wire.h"

namespace standin {

struct RecordingLink : Link {
    std::vector<Request> receive() override { return {}; }
    void write(std::string_view bytes) override {
        std::string salted = std::string(bytes).insert(1, "0");
        sent.push_back(takeRequest(salted).value());
    }
    void flush() override {}
    bool isOpen() const override { return true; }
    void close() override {}

    std::vector<Request> sent;
};

}  // namespace standin

// What happens to a client in the world, as text: the message fuzzer's input, and what scenarios can record.
//
//     message 53 1000 800 300 1000 400 |       id, Recog, Param1 to Param4, and the decoded body
//     tap 274 54 |                             in screen points
//     pick 7 |                                 taps the n-th shown widget that takes touches
//     type |Aldric\x0a                         any byte may be written as \xNN
//     wait 500 |                               milliseconds
//     draw |
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

struct Step {
    enum Verb { kMessage, kTap, kPick, kType, kWait, kDraw };

    Verb verb = kMessage;
    std::array<int, 6> numbers{};
    std::string text;
};

using Script = std::vector<Step>;

// Lines that are no step are passed over, so they can be comments.
Script parseScript(std::string_view text);
std::string writeScript(const Script& script);

// While TILEREALM_RECORD names a folder, each scenario in the world leaves its script there.
namespace recording {

void start();
bool isOn();
void add(const Step& step);
void addTime(float seconds);

}  // namespace recording
}  // namespace harness

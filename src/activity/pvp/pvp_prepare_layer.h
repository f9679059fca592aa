// The arena's ready check: the party's first five members with their role icons, a mark beside each one who
// has confirmed, and a half-minute count-down on the ready button. The server closes it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/kit/popup.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class PvpPrepareLayer : public Popup {
public:
    static constexpr int kSeconds = 30;

    bool init() override;
    // Marks the slot of every member of that name; the player's own name also shows "prompt".
    void UpdatePlayerState(std::string_view name);

private:
    enum Tag { kClose = 0, kPrepare = 1 };
    struct Slot {
        engine::Node* holder = nullptr;  // with the slot's frame, where the layout has one
        engine::Image* image = nullptr;
        engine::Text* name = nullptr;
        engine::Image* state = nullptr;
        std::string member;
    };

    void UpdateTeamInfo();
    void UpdateTimer(int secondsLeft);
    void ButtonCallBack(int tag);

    engine::Button* prepare_ = nullptr;
    engine::Node* prompt_ = nullptr;
    std::array<Slot, 5> slots_;
    // Of the holders in the layout: the middle of their row and the step from one to the next.
    float rowMiddle_ = 0;
    float slotStep_ = 0;
};

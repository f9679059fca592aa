// Who holds the kingdom, when the next war opens, and the holders' leaders in their equipment.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/node.h"

// A window that is filled piece by piece: init looks up the widgets, then the setters write into
// them. The place given to SetConfig indexes figures_, so the values of Place must stay within 0
// to 2.
class KindomWarLayer : public engine::Layer {
public:
    enum Place { kLeft = 0, kMiddle = 1, kRight = 2 };

    bool init() override;
    void setHHName(std::string_view text);
    void setKQTime(std::string_view text);
    void SetConfig(int place, std::string_view name, int prefix, int packed, int packed2);

private:
    struct Figure {
        // Visible until SetConfig fills the place.
        engine::Node* placeholder = nullptr;
        // Parent of the three images below.
        engine::Node* holder = nullptr;
        engine::Text* name = nullptr;
        engine::Image* wing = nullptr;
        engine::Image* body = nullptr;
        engine::Image* weapon = nullptr;
    };

    void CallbackBut(int tag);

    engine::Text* guild_ = nullptr;
    engine::Text* time_ = nullptr;
    std::array<Figure, 3> figures_;
    float scale_ = 1;
};

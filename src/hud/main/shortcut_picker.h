// Skills in two columns, to choose one for a button of the skill bar. The last cell chooses none.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/panel.h"

class ShortcutPicker : public engine::Panel {
public:
    using Choice = std::function<void(std::optional<int> skillId)>;

    ShortcutPicker(const std::vector<int>& skills, const Choice& choose);
};

// The windows of an instanced run besides its side panel: its leave confirmation and its result.
#pragma once

#include <string_view>

class RunPromptLayer {};

class RunResultLayer {
public:
    void UpdateItems(std::string_view rewards);
};

// A smaller set of login screens: an account field, with dialogs for account and server. They send nothing,
// and the login scene does not use them.
#pragma once

#include "engine/scene/node.h"

class CompactLoginLayer : public engine::Layer {
public:
    bool init() override;
};

class AccountLayer : public engine::Layer {
public:
    bool init() override;

private:
    void showMode(bool registering);

    bool registering_ = false;
};

class ChooseServerLayer : public engine::Layer {
public:
    bool init() override;
};

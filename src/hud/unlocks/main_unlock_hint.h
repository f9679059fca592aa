// The main screen's own unlock hint and guide-book button. Both stay hidden: the public panel does their
// work.
#pragma once

#include "engine/scene/node.h"

class MainUnlockHint : public engine::Node {
public:
    explicit MainUnlockHint(engine::Widget& panel);
};

// Owns the skill effects that are playing.
#pragma once

class skillManager {
public:
    static skillManager* Inst();

    void Tick(float dt);
};

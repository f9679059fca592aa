// Leads a new player through the teaching steps.
#pragma once

class TeachController {
public:
    static TeachController* Inst();

    bool checkIsCompleteAllTeach() const;
    void teachTick(float dt);
};

// Leads a new player through the teaching steps.
#pragma once

class TeachController {
public:
    enum MissionEvent { kAccepted = 1, kHandedIn = 2 };

    static TeachController* Inst();

    bool checkIsCompleteAllTeach() const;
    void teachTick(float dt);
    bool isTeaching() const;
    void breakTeach();
    void activateOneTeach(int key, int kind);
};

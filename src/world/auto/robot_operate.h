// The hang-up robot, which fights and drinks potions for the player.
#pragma once

class robotOperate {
public:
    static robotOperate* Inst();

    bool isRunning() const;
    void EnableRobotRun(bool on);
    void EnableAutoDrug(bool on);
    void Tick(float dt);
    void Cleanup();
};

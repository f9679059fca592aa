// The links by which guides and explanations lead to a feature's window.
#pragma once

#include <map>
#include <string>

class JumpMgr {
public:
    struct JumpData {
        int id = 0;
        std::string name;
        bool isLink = false;
    };

    static JumpMgr* inst();
    JumpMgr();

    // The other ids only name a place that no window stands for.
    static bool isHypertext(int id) { return id < 2000; }
    // An empty one for an id that the table lacks.
    const JumpData& jump(int id) const;
    // Closes the current window, then opens the id's target if it has one.
    void JumpLayerById(int id) const;

private:
    std::map<int, JumpData> jumps_;
};

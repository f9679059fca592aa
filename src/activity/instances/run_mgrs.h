// The four instanced runs that share one design.
#pragma once

#include "common/kit/net_mgr.h"

class DemonMgr : public NetMgr {
public:
    static DemonMgr* Inst();

    int handleMessage(const netMessage& message) override;
};

class TownMgr : public NetMgr {
public:
    static TownMgr* Inst();

    int handleMessage(const netMessage& message) override;
};

class ZgjdMgr : public NetMgr {
public:
    static ZgjdMgr* Inst();

    int handleMessage(const netMessage& message) override;
};

class BsclMgr : public NetMgr {
public:
    static BsclMgr* Inst();

    int handleMessage(const netMessage& message) override;
};

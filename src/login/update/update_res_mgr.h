// Fetches the queued resource files behind a progress bar, then enters the game. Both ways in lead through
// it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/time/timers.h"

class UpdateResMgr : public engine::TimerOwner {
public:
    enum class Queue { Download = 1, Remove = 2 };

    static UpdateResMgr* inst();

    // Queues the files of an "npc", "player", "wings", "weapon" or "monster" whose id ends `path`.
    void dispatch(std::string_view path, std::string_view kind);
    // A path is queued once.
    void addUpdateQueue(const std::string& path);
    void addRemoveQueue(const std::string& path);
    bool isExistQueue(const std::string& path, Queue queue) const;
    const std::vector<std::string>& updateQueue() const { return downloads_; }
    void clearQueue();

    // With an empty queue it enters the game at once. A file that fails is left to the world's own downloads.
    void startUpdate();
    bool getIsRunning() const { return running_; }
    void setIsRunning(bool running) { running_ = running; }

private:
    void queueNpc(int id);
    void queueMonster(int id);
    void queueBodyPart(std::string_view kind, std::string_view sheetPrefix, int id);
    void plusHasDownloadNum();
    void update();

    std::vector<std::string> downloads_;
    std::vector<std::string> removals_;
    size_t reported_ = 0;
    bool running_ = false;
};

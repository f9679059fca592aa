// The entries of the guide book, and the categories that list them.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

class GameLeaderData {
public:
    static constexpr int kAllTab = 0;

    struct LeaderItem {
        bool isAlwaysOpen() const { return openTime == "all-the-time"; }

        std::string name;
        int level = 0;
        std::string openTime;
        std::string description;
        int jumpId = 0;  // 0: nowhere to go
    };

    struct Listing {
        int entryId;
        int stars;
    };

    struct ClassifyData {
        std::string name;
        std::vector<Listing> entries;
    };

    static GameLeaderData* inst();
    GameLeaderData();

    // An empty one for an id that the table lacks.
    const LeaderItem& entry(int id) const;
    // Several for the first tab; one or none for any other.
    std::span<const ClassifyData> categoriesOf(int tab) const;

private:
    void loadLeaderSubItemCon();
    void loadLeaderClassify();

    std::map<int, LeaderItem> entries_;
    std::map<int, ClassifyData> tabCategories_;
    std::vector<ClassifyData> allCategories_;
};

// Item records as the server writes them, and ways to give the main player items.
#pragma once

#include <map>
#include <string>
#include <vector>

class FakeServer;

namespace harness {

// {.id = 7, .type = 2100, .level = 3}: assets/common/tables/stditems.txt lists the types.
struct TestItem {
    int id = 0;
    int type = 0;  // the table's id
    int count = 1;
    int level = 0;  // reinforcement, up to 15
    bool bound = false;
    int specialLevel = 0;
};

// The 107 bytes.
std::string itemRecord(const TestItem& item);

// These need the world state. The first two replace a whole list, and nothing is announced or offered.
void fillBag(FakeServer& server, const std::vector<TestItem>& items);
void wear(FakeServer& server, const std::map<int, TestItem>& bySlot);
void giveItem(FakeServer& server, const TestItem& item);

}  // namespace harness

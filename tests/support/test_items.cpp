/*
 * Packs test items into the server's 107-byte records and sends them as a whole bag, as worn
 * equipment or singly.
 */
#include "support/test_items.h"

#include "base/bytes.h"
#include "support/fake_server.h"

namespace harness {

std::string itemRecord(const TestItem& item) {
    base::ByteWriter out;
    out.i32(item.id).u16(item.type + 1).padTo(31).i32(item.count).padTo(39).i32(item.specialLevel);
    // The level is written as that many bytes of 1 from offset 92 on: level 3 gives three of them
    // and twelve bytes of padding, and level 15 just fills the record.
    return out.padTo(91).u8(item.bound).bytes(std::string(item.level, 1)).padTo(107).str();
}

void fillBag(FakeServer& server, const std::vector<TestItem>& items) {
    FakeServer::Message message{.id = 201};
    for (const TestItem& item : items) message.records.push_back(itemRecord(item));
    server.send(message);
}

void wear(FakeServer& server, const std::map<int, TestItem>& bySlot) {
    FakeServer::Message message{.id = 621};
    for (const auto& [slot, item] : bySlot) {
        // A worn piece takes two records, its slot as text and then the item.
        message.records.push_back(std::to_string(slot));
        message.records.push_back(itemRecord(item));
    }
    server.send(message);
}

void giveItem(FakeServer& server, const TestItem& item) {
    server.send({.id = 200, .body = itemRecord(item)});
}

}  // namespace harness

// The divine artifact's state records as message 5180 brings them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

class netMessage;

namespace super_equip {

// A state decoded from the body (116 bytes at most) and Param4, Param3 and Param2 of the message.
struct SuperEquipData {
    static constexpr size_t kBodySize = 116;
    static constexpr size_t kStats = 5;

    struct Range {
        int low = 0;
        int high = 0;
    };

    int materialTypeId = 0;  // Param4
    int materialCount = 0;   // Param3: needed
    int experience = 0;      // Param2: of the current state reached, of the next needed

    int level() const { return level_; }               // within the grade; 5 is the top
    int second() const { return second_; }             // shown as it is
    Range stat(int index) const;                       // 0 to 4; none outside
    const std::string& name() const { return name_; }  // of the item table, at most 56 bytes

private:
    friend std::optional<SuperEquipData> parseState(const netMessage& message);

    int level_ = 0;
    int second_ = 0;
    std::array<Range, kStats> stats_{};
    std::string name_;
};

// Null for a body that is empty or longer than the record holds.
std::optional<SuperEquipData> parseState(const netMessage& message);

}  // namespace super_equip

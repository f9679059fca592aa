/*
 * Reads the message's fixed layout from front to back, then splits its two texts at slashes into
 * names and numbers. Each read starts where the last one ended, so changing one width or the order
 * shifts all that follows.
 */
#include "activity/kingdom_war/kindom_war_protocol.h"

#include "base/bytes.h"
#include "base/text.h"
#include "common/util/util.h"

namespace kingdom_war {
namespace {

// Three figures of 12 bytes, one skipped byte and the two texts: 36 + 1 + 81 + 22 = 140.
constexpr size_t kBodySize = 140;
constexpr size_t kMostFields = 20;

}  // namespace

Info parseInfo(std::string_view body) {
    base::RecordReader reader(body, kBodySize);
    Info info;
    for (Figure& figure : info.figures) {
        figure.prefix = reader.i32();
        figure.packed = reader.i32();
        figure.packed2 = reader.i32();
    }
    reader.skip(1);
    const std::string names = reader.text(81);
    const std::string numbers = reader.text(22);
    for (const auto name : util::splitNetString(names, "/", kMostFields)) info.names.emplace_back(name);
    for (const auto number : util::splitNetString(numbers, "/", kMostFields))
        info.numbers.push_back(base::toInt(number));
    return info;
}

}  // namespace kingdom_war

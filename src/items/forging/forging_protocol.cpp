/*
 * Turns the body of a forging reply into lists. entryTexts() checks the header and splits the
 * text; the parse functions then take each entry apart with cut() or copy it whole. A rune or
 * shield entry that lacks a separator is left out without affecting the others.
 */
#include "items/forging/forging_protocol.h"

#include <optional>

#include "base/bytes.h"
#include "base/text.h"
#include "common/util/util.h"

namespace forging {
namespace {

constexpr int kListFollows = 1;
constexpr size_t kMaxEntries = 32;
constexpr size_t kWorkBuffer = 4096;  // a body must leave room for its terminating zero

// The two pieces around the first separator, or none without one.
std::optional<std::pair<std::string_view, std::string_view>> cut(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    return std::pair(text.substr(0, at), text.substr(at + 1));
}

}  // namespace

// The results are views, so body has to outlive them; the parse functions copy what they keep into
// strings.
std::vector<std::string_view> entryTexts(std::string_view body) {
    if (!base::boundedText(body, kWorkBuffer - 1, base::TextEnd::BodyEnd, base::EmptyBody::Allowed))
        return {};
    base::ByteReader reader(body);
    const int result = reader.i16();
    const int32_t length = reader.i32();
    // The sign is checked before length becomes a size_t below, where -1 would turn into the
    // largest value and take the whole rest of the body.
    if (!reader.ok() || result != kListFollows || length < 0) return {};
    const std::string_view text = reader.bytes(std::min<size_t>(length, reader.remaining()));
    const base::Fields fields = util::splitNetData(text, '|', kMaxEntries);
    return {fields.begin(), fields.end()};
}

std::vector<RuneEntry> parseRunes(std::string_view body) {
    std::vector<RuneEntry> runes;
    for (const std::string_view entry : entryTexts(body)) {
        const auto parts = cut(entry, ',');
        if (parts) runes.push_back({std::string(parts->first), base::toInt(parts->second)});
    }
    return runes;
}

std::vector<ShieldEntry> parseShields(std::string_view body) {
    std::vector<ShieldEntry> shields;
    for (const std::string_view entry : entryTexts(body)) {
        // "A=B:2,C:3" splits into A and "B:2,C:3", then into "B:2" and "C:3", giving materials B
        // and C with counts 2 and 3. A failed cut passes nullopt on, so testing the last two
        // results covers all four.
        const auto named = cut(entry, '=');
        const auto materials = named ? cut(named->second, ',') : std::nullopt;
        const auto first = materials ? cut(materials->first, ':') : std::nullopt;
        const auto second = materials ? cut(materials->second, ':') : std::nullopt;
        if (!first || !second) continue;
        shields.push_back({.name = std::string(named->first),
                           .materialName = {std::string(first->first), std::string(second->first)},
                           .materialCount = {base::toInt(first->second), base::toInt(second->second)}});
    }
    return shields;
}

std::vector<std::string> parseBeads(std::string_view body) {
    std::vector<std::string> beads;
    for (const std::string_view entry : entryTexts(body)) beads.emplace_back(entry);
    return beads;
}

}  // namespace forging

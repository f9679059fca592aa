/*
 * Reads the codec's tables from JSON, checks them and makes them the keys of the whole process.
 * loadWireKeys fetches the resource and hands it to installWireKeys, which fills a local set and
 * copies it over the shared one only after the last check. wireKeys returns a reference to that
 * shared set, so a holder sees a later installation too. The copy takes no lock and must not
 * overlap with readers on other threads.
 */
#include "net/wire_keys.h"

#include <fmt/format.h>
#include <rapidjson/document.h>

#include <numeric>

#include "engine/io/resources.h"

namespace net {
namespace {

constexpr int kSmallestGreeting = 100'000'000;
constexpr int kLargestGreeting = 999'999'999;

WireKeys& installed() {
    // Tables that map each index to itself, with all XOR values 0, pass bytes through: 65 encodes
    // to 65 and decodes to 65.
    static WireKeys keys = [] {
        WireKeys identity;
        std::iota(identity.EncodeBitMasks.begin(), identity.EncodeBitMasks.end(), uint8_t{0});
        identity.DecodeBitMasks = identity.EncodeBitMasks;
        return identity;
    }();
    return keys;
}

const rapidjson::Value& member(const rapidjson::Value& object, const char* name) {
    // A null value fails the type checks of the callers, so a missing key is refused just like one
    // of the wrong type.
    static const rapidjson::Value absent;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? absent : found->value;
}

bool read(const rapidjson::Value& value, uint8_t& byte) {
    // The range is tested before the cast, which would turn 256 into 0. IsUint already refuses
    // negative numbers, fractions and text.
    if (!value.IsUint() || value.GetUint() > UINT8_MAX) return false;
    byte = static_cast<uint8_t>(value.GetUint());
    return true;
}

bool read(const rapidjson::Value& value, std::array<uint8_t, 256>& table) {
    if (!value.IsArray() || value.Size() != table.size()) return false;
    for (rapidjson::SizeType i = 0; i < table.size(); ++i) {
        // A bad element leaves the table half filled, which does no harm as the caller then drops
        // its local keys.
        if (!read(value[i], table[i])) return false;
    }
    return true;
}

}  // namespace

const WireKeys& wireKeys() {
    return installed();
}

std::optional<std::string> installWireKeys(std::string_view json) {
    rapidjson::Document document;
    // The iterative parser keeps its state on the heap, so deeply nested input cannot exhaust the
    // call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(std::string(json).c_str());
    if (document.HasParseError() || !document.IsObject()) return "it is missing or no JSON object";

    WireKeys keys;
    if (!read(member(document, "encode"), keys.EncodeBitMasks) ||
        !read(member(document, "decode"), keys.DecodeBitMasks)) {
        return R"("encode" and "decode" must each list 256 numbers from 0 to 255)";
    }
    if (!read(member(document, "encodeXor"), keys.encodeXor) ||
        !read(member(document, "decodeXorIn"), keys.decodeXorIn) ||
        !read(member(document, "decodeXorOut"), keys.decodeXorOut)) {
        return R"("encodeXor", "decodeXorIn" and "decodeXorOut" must be numbers from 0 to 255)";
    }
    const auto& greeting = member(document, "greeting");
    // Anything but an int becomes 0, which the range check below refuses.
    keys.greeting = greeting.IsInt() ? greeting.GetInt() : 0;
    if (keys.greeting < kSmallestGreeting || keys.greeting > kLargestGreeting) {
        return R"("greeting" must be a number of nine digits)";
    }
    // With identity tables, encodeXor 5 and both decode values 0, byte 0 encodes to 5 and comes
    // back as 5, so the set is refused. With decodeXorIn 5 it comes back as 0. The counter is an
    // int because a uint8_t could never pass 255 and end the loop.
    for (int byte = 0; byte <= UINT8_MAX; ++byte) {
        if (const int back = keys.decode(keys.encode(byte)); back != byte) {
            return fmt::format("the tables do not invert each other: byte {} comes back as {}", byte, back);
        }
    }
    installed() = keys;
    return std::nullopt;
}

std::optional<std::string> loadWireKeys() {
    const auto fault = installWireKeys(engine::resources::read(WireKeys::kFileName).value_or(""));
    if (!fault) return std::nullopt;
    return fmt::format("{} is unusable: {}", WireKeys::kFileName, *fault);
}

}  // namespace net

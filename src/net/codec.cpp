/*
 * Encoding passes each byte through the wire keys and then cuts the bit stream into groups of six;
 * decoding joins the groups again and applies the keys to each whole byte.
 */
#include "net/codec.h"

#include "net/wire_keys.h"

namespace {

constexpr unsigned kFirstCharacter = 0x3C;
constexpr int kGroupBits = 6;
constexpr int kByteBits = 8;
constexpr unsigned kGroupMask = (1 << kGroupBits) - 1;

char character(unsigned group) {
    return static_cast<char>(kFirstCharacter + (group & kGroupMask));
}

}  // namespace

std::string Encode6BitBuf(std::string_view bytes) {
    const auto& keys = net::wireKeys();
    std::string text;
    text.reserve(bytes.size() * kByteBits / kGroupBits + 1);
    unsigned bits = 0;
    int pending = 0;
    for (const unsigned char byte : bytes) {
        // Older bits may run off the top of `bits`, since only the lowest `pending` ones still
        // count.
        bits = bits << kByteBits | keys.encode(byte);
        pending += kByteBits;
        while (pending >= kGroupBits) {
            pending -= kGroupBits;
            text += character(bits >> pending);
        }
    }
    // Left-over bits are filled up with zeros on the right: a single byte gives 6 bits, then its
    // last 2 shifted up by 4.
    if (pending > 0) text += character(bits << (kGroupBits - pending));
    return text;
}

std::string Decode6BitBuf(std::string_view text) {
    const auto& keys = net::wireKeys();
    std::string bytes;
    bytes.reserve(text.size() * kGroupBits / kByteBits);
    unsigned bits = 0;
    int pending = 0;
    for (const unsigned char code : text) {
        if (code < kFirstCharacter) break;
        bits = bits << kGroupBits | ((code - kFirstCharacter) & kGroupMask);
        pending += kGroupBits;
        // Two characters bring 12 bits: one byte comes out and 4 bits wait. Padding left at the
        // end is dropped.
        if (pending >= kByteBits) {
            pending -= kByteBits;
            bytes += static_cast<char>(keys.decode(static_cast<uint8_t>(bits >> pending)));
        }
    }
    return bytes;
}

/*
 * Converts the header to and from its 24 wire bytes and keeps the body within its limit.
 */
#include "net/net_message.h"

#include "base/bytes.h"

std::string netMsgHeader::bytes() const {
    return base::ByteWriter().i32(Recog).i32(MsgId).i32(Param1).i32(Param2).i32(Param3).i32(Param4).str();
}

std::optional<netMsgHeader> netMsgHeader::parse(std::string_view bytes) {
    if (bytes.size() != kSize) return std::nullopt;
    base::ByteReader in(bytes);
    // Braces guarantee evaluation from left to right, so each read lands in its field; the order
    // must match bytes().
    return netMsgHeader{in.i32(), in.i32(), in.i32(), in.i32(), in.i32(), in.i32()};
}

netMessage::netMessage(const netMsgHeader& header, std::string_view body) : header_(header) {
    // A body over the limit is refused whole and leaves the message with an empty one.
    WriteData(body);
}

int netMessage::WriteData(std::string_view bytes) {
    // `body_` never exceeds kMaxBody through this method, so the subtraction cannot wrap below
    // zero.
    if (bytes.size() > kMaxBody - body_.size()) return -1;
    body_ += bytes;
    return static_cast<int>(bytes.size());
}

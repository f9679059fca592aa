/*
 * Wraps client content in marks and turns the bytes of the ring into messages. nextNetMessage
 * first drops whatever precedes a begin mark, then waits for an end mark, and only then takes the
 * frame out and passes its inside to decodeFrame. An unusable frame has left the ring by the time
 * it is reported, so the caller can keep asking until it gets Incomplete.
 */
#include "net/frames.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/time/clock.h"
#include "net/body_decoders.h"
#include "net/codec.h"

namespace net {
namespace {

constexpr char kConfirmationMark = '+';
constexpr int kLargestSalt = 9;

FrameResult skipped(std::string_view reason) {
    base::logWarning(fmt::format("netClient::nextNetMessage fatal error: {}", reason));
    return FrameResult::Skipped;
}

FrameResult decodeFrame(std::string_view content, netMessage& message) {
    if (content.size() < kEncodedHeaderLength) {
        // The mark is below 0x3C, so no encoded header can start with it.
        if (!content.starts_with(kConfirmationMark)) return skipped("frame too short");
        message = netMessage({.MsgId = netMessage::kConfirmationId}, content);
        return FrameResult::Message;
    }
    // 32 characters of 6 bits make the 24 header bytes. A character below 0x3C ends the decoding
    // early, and parse then refuses the shorter result.
    const auto header = netMsgHeader::parse(Decode6BitBuf(content.substr(0, kEncodedHeaderLength)));
    if (!header) return skipped("bad header");
    const auto body = decodeMsgBody(header->MsgId, content.substr(kEncodedHeaderLength));
    if (!body) return skipped(fmt::format("bad body in message {}", header->MsgId));
    message = netMessage(*header, *body);
    return FrameResult::Message;
}

}  // namespace

std::string clientFrame(std::string_view content) {
    const auto salt = static_cast<char>(engine::random::between(0, kLargestSalt));
    return fmt::format("{}{}{}{}", kFrameBegin, salt, content, kFrameEnd);
}

FrameResult nextNetMessage(ringBuffer& ring, netMessage& message) {
    // Without a begin mark the whole ring is garbage. An empty ring gives 0 here and ends as
    // Incomplete below.
    if (const size_t garbage = ring.find(kFrameBegin).value_or(ring.size()); garbage > 0) {
        ring.discard(garbage);
        return skipped("wrong begin symbol");
    }
    const auto end = ring.find(kFrameEnd);
    if (!end) return FrameResult::Incomplete;
    const auto frame = ring.read(*end + 1);
    return decodeFrame(std::string_view(frame).substr(1, frame.size() - 2), message);
}

}  // namespace net

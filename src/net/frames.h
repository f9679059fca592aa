// The frames of the TCP stream: building the client's and cutting the server's out of the receive ring.
#pragma once

#include <string>
#include <string_view>

#include "net/net_message.h"
#include "net/ring_buffer.h"

namespace net {

constexpr char kFrameBegin = '#';
constexpr char kFrameEnd = '!';
constexpr size_t kEncodedHeaderLength = 32;
constexpr size_t kMaxRequestBody = 4061;
constexpr size_t kMaxPlainText = 4096;
// A server frame is never longer than this.
constexpr size_t kReceiveRingSize = 20480;

// "#", a random byte from 0 to 9, the content, "!".
std::string clientFrame(std::string_view content);

enum class FrameResult {
    Message,     // One frame was taken and is in the message.
    Skipped,     // Garbage or an unusable frame was taken and logged.
    Incomplete,  // More bytes are needed; nothing was taken.
};

FrameResult nextNetMessage(ringBuffer& ring, netMessage& message);

}  // namespace net

// Turns the encoded body of a server frame into what its handler reads. The form depends on the message id.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace net {

// Nothing when the body is malformed or would not fit a message. Lists come out in the form that
// base::readLeadingRecords reads.
std::optional<std::string> decodeMsgBody(int id, std::string_view text);

}  // namespace net

#include "standin/link/wire.h"

#include "net/codec.h"
#include "net/frames.h"

namespace standin {
namespace {

constexpr int kActorInView = 10;
constexpr int kWornEquipment = 621;
constexpr int kReinforceInfo = 20002;
constexpr size_t kBeginAndSalt = 2;

std::string encodeRecords(const Message& message) {
    std::string text;
    for (size_t i = 0; i < message.records.size(); ++i) {
        const bool plain = message.id == kWornEquipment && i % 2 == 0;
        text += plain ? message.records[i] : Encode6BitBuf(message.records[i]);
        if (message.id != kActorInView) text += '/';
    }
    return text;
}

std::string encodeBody(const Message& message) {
    const auto once = Encode6BitBuf(message.body);
    return message.id == kReinforceInfo ? Encode6BitBuf(once) : once;
}

Request parseRequest(std::string_view content) {
    const auto header = netMsgHeader::parse(Decode6BitBuf(content.substr(0, net::kEncodedHeaderLength)));
    if (!header) return {.id = Request::kPlainLine, .body = std::string(content)};
    return {header->MsgId,
            header->Recog,
            header->Param1,
            header->Param2,
            header->Param3,
            header->Param4,
            std::string(content.substr(net::kEncodedHeaderLength))};
}

}  // namespace

std::string Request::decoded() const {
    return Decode6BitBuf(body);
}

std::string frame(const Message& message) {
    const netMsgHeader header{message.recog,  message.id,     message.param1,
                              message.param2, message.param3, message.param4};
    return lineFrame(Encode6BitBuf(header.bytes()) + encodeBody(message) + encodeRecords(message) +
                     message.raw);
}

std::string lineFrame(std::string_view line) {
    return net::kFrameBegin + std::string(line) + net::kFrameEnd;
}

std::optional<Request> takeRequest(std::string& stream) {
    const size_t begin = stream.find(net::kFrameBegin);
    if (begin == std::string::npos) return std::nullopt;
    const size_t content = begin + kBeginAndSalt;
    const size_t end = stream.find(net::kFrameEnd, content);
    if (end == std::string::npos) return std::nullopt;
    auto request = parseRequest(std::string_view(stream).substr(content, end - content));
    stream.erase(0, end + 1);
    return request;
}

}  // namespace standin

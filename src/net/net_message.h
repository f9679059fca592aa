// One protocol message: a header of six numbers and a body. docs/protocol.md describes the wire.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"

// In wire order; each field is a signed 32-bit little-endian number.
struct netMsgHeader {
    static constexpr size_t kSize = 24;

    int32_t Recog = 0;
    int32_t MsgId = -1;
    int32_t Param1 = 0;
    int32_t Param2 = 0;
    int32_t Param3 = 0;
    int32_t Param4 = 0;  // On requests: the session number.

    std::string bytes() const;
    // Nothing unless `bytes` is exactly one header long.
    static std::optional<netMsgHeader> parse(std::string_view bytes);
};

class netMessage {
public:
    static constexpr size_t kMaxBody = 20456;

    static constexpr int kNoId = -1;
    // A short line such as "+GOOD" by which the server confirms an action; the line is the body.
    static constexpr int kConfirmationId = -2;
    // Made by the connection itself while its socket is down.
    static constexpr int kDisconnectedId = 0x1ffffffe;

    netMessage() = default;
    netMessage(int id, int param1, int param2, int param3, int param4, int recog)
        : header_{recog, id, param1, param2, param3, param4} {}
    // netMessage({.Recog = 2, .MsgId = 5206}, "text")
    explicit netMessage(const netMsgHeader& header, std::string_view body = {});

    int id() const { return header_.MsgId; }
    int recog() const { return header_.Recog; }
    int param1() const { return header_.Param1; }
    int param2() const { return header_.Param2; }
    int param3() const { return header_.Param3; }
    int param4() const { return header_.Param4; }
    // Of a received message: already decoded.
    std::string_view body() const { return body_; }
    // The body as a text, which ends at its first zero byte.
    std::string_view text() const { return base::untilZero(body_); }
    // The body as a text of a bounded length, or nothing when it is too long or empty and refused.
    std::optional<std::string_view> boundedText(size_t longest, base::TextEnd end,
                                                base::EmptyBody empty = base::EmptyBody::Refused) const {
        return base::boundedText(body_, longest, end, empty);
    }

    const netMsgHeader& GetHeader() const { return header_; }
    const char* GetData() const { return body_.c_str(); }
    size_t GetDataLength() const { return body_.size(); }

    // Appends to the body and returns the count, or -1 with nothing written when it would not fit.
    int WriteData(std::string_view bytes);
    void ClearData() { body_.clear(); }
    void WriteHeader(const netMsgHeader& header) { header_ = header; }
    void SetHeaderRecog(int value) { header_.Recog = value; }
    void SetHeaderMsgId(int value) { header_.MsgId = value; }
    void SetHeaderParam1(int value) { header_.Param1 = value; }
    void SetHeaderParam2(int value) { header_.Param2 = value; }
    void SetHeaderParam3(int value) { header_.Param3 = value; }
    void SetHeaderParam4(int value) { header_.Param4 = value; }

private:
    netMsgHeader header_;
    std::string body_;
};

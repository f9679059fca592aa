// The server's side of the wire: requests as they arrive and messages as they are to be sent.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct Request {
    // The id given to a frame of plain text, which is then the body.
    static constexpr int kPlainLine = -3;

    int id = 0;
    int recog = 0;
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
    int param4 = 0;
    std::string body;  // As the client wrote it.

    // For bodies that the client encoded.
    std::string decoded() const;
};

// Fill at most one of body, records and raw.
struct Message {
    int id = 0;
    int recog = 0;
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
    int param4 = 0;
    // Encoded as one text (twice for 20002).
    std::string body;
    // A list, encoded as the id demands. For 10: the 52-byte head, then the tail. For 621: slot numbers as
    // text and items in turn.
    std::vector<std::string> records;
    // Goes behind the header untouched.
    std::string raw;
};

std::string frame(const Message& message);
// For a confirmation such as "+GOOD".
std::string lineFrame(std::string_view line);

// Removes the first whole frame from `stream`.
std::optional<Request> takeRequest(std::string& stream);

}  // namespace standin

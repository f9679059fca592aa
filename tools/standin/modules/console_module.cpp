/*
 * Adds console commands that send hand-written messages to the client or close its connection.
 * "send" and "list" read the same six header numbers and differ in the rest: the first joins the
 * remaining words into one body, the second makes a record of each. Both pass those words through
 * unescape, so that bytes which cannot be typed can be sent too.
 */
#include "standin/modules/console_module.h"

#include <fmt/format.h>

#include <charconv>

namespace standin {
namespace {

// Must equal the count of numbers that headerOf reads, or the body would start at the wrong word.
constexpr size_t kHeaderWords = 6;
constexpr std::string_view kByteEscape = "\\x";
constexpr size_t kEscapeLength = 4;

// "\x07" stands for the byte 7.
std::string unescape(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        auto byte = static_cast<uint8_t>(text.front());
        // An escape needs all four characters; a shorter one at the end of the text is copied as
        // it stands.
        const bool escaped = text.starts_with(kByteEscape) && text.size() >= kEscapeLength;
        // Reads two hex digits at most, so "\x07A" gives the byte 7 and then the letter A.
        if (escaped) std::from_chars(text.data() + kByteEscape.size(), text.data() + kEscapeLength, byte, 16);
        bytes += static_cast<char>(byte);
        text.remove_prefix(escaped ? kEscapeLength : 1);
    }
    return bytes;
}

Message headerOf(const base::Fields& words) {
    return {words.number(0), words.number(1), words.number(2),
            words.number(3), words.number(4), words.number(5)};
}

// Gives an empty list when nothing follows the header.
std::vector<std::string> wordsAfterHeader(const base::Fields& words) {
    std::vector<std::string> rest;
    for (size_t i = kHeaderWords; i < words.size(); ++i) rest.push_back(unescape(words[i]));
    return rest;
}

void pushText(Player& player, const base::Fields& words) {
    Message message = headerOf(words);
    message.body = fmt::to_string(fmt::join(wordsAfterHeader(words), " "));
    player.send(message);
}

void pushList(Player& player, const base::Fields& words) {
    Message message = headerOf(words);
    message.records = wordsAfterHeader(words);
    player.send(message);
}

}  // namespace

ConsoleModule::ConsoleModule(Realm& realm) : Module(realm) {
    // A raw string, because in an ordinary one the compiler would take \x for an escape of its
    // own.
    command("send", R"(ID [RECOG P1 P2 P3 P4 [BODY]]: pushes a message; \xNN in the body is a byte)",
            pushText);
    command("list", "ID RECOG P1 P2 P3 P4 RECORD...: pushes a message whose body is a list", pushList);
    command("line", "TEXT: pushes a confirmation such as +GOOD",
            [](Player& player, const base::Fields& words) { player.confirm(words[0]); });
    command("drop", "closes the connection",
            [](Player& player, const base::Fields&) { player.disconnect(); });
}

}  // namespace standin

/*
 * Turns steps into lines of text and back, and writes down what a scenario does while it runs.
 * writeScript and parseScript share one table of verbs, so both spell a step the same way. The
 * recording half keeps one output file and one clock: start opens the file and resets the clock,
 * addTime moves the clock on, and add turns the time since the last step into a wait before it
 * writes the step itself.
 */
#include "support/script.h"

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>

#include "base/text.h"

namespace harness {
namespace {

// In the order of Step::Verb.
constexpr std::array<std::string_view, 6> kVerbs{"message", "tap", "pick", "type", "wait", "draw"};
// How many of a step's six numbers writeScript puts out, by verb: two for a tap, none for a typed
// text.
constexpr std::array<size_t, 6> kNumbersOfVerb{6, 2, 1, 0, 1, 0};
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr size_t kEscapeLength = 4;

void appendEscaped(std::string& out, std::string_view bytes) {
    for (const char character : bytes) {
        const auto byte = static_cast<uint8_t>(character);
        if (byte >= ' ' && byte <= '~' && byte != '\\') {
            out += character;
        } else {
            // A newline, 10, splits into 0 and 10 and becomes \x0a. A backslash comes here too, or
            // a text that holds one could read back as an escape.
            out += {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 15]};
        }
    }
}

std::string unescaped(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        auto byte = static_cast<uint8_t>(text[0]);
        // A backslash with fewer than three characters after it stands for itself.
        const bool isEscape = byte == '\\' && text.size() >= kEscapeLength;
        if (isEscape) std::from_chars(text.data() + 2, text.data() + kEscapeLength, byte, 16);
        bytes += static_cast<char>(byte);
        text.remove_prefix(isEscape ? kEscapeLength : 1);
    }
    return bytes;
}

}  // namespace

Script parseScript(std::string_view text) {
    Script script;
    for (const auto line : base::tokens(text, "\n")) {
        const auto parts = base::split(line, '|', 2);
        const auto words = base::tokens(parts[0], " ");
        const auto verb = std::ranges::find(kVerbs, words[0]);
        if (verb == kVerbs.end()) continue;
        Step& step = script.emplace_back();
        step.verb = static_cast<Step::Verb>(verb - kVerbs.begin());
        for (size_t i = 0; i < step.numbers.size(); ++i) step.numbers[i] = words.number(i + 1);
        step.text = unescaped(parts[1]);
    }
    return script;
}

std::string writeScript(const Script& script) {
    std::string text;
    for (const Step& step : script) {
        text += kVerbs[step.verb];
        for (size_t i = 0; i < kNumbersOfVerb[step.verb]; ++i) text += ' ' + std::to_string(step.numbers[i]);
        text += " |";
        appendEscaped(text, step.text);
        text += '\n';
    }
    return text;
}

namespace recording {
namespace {

// The fuzzer runs a few frames after every step anyway.
constexpr float kShortestWait = 0.1f;

std::ofstream file;
float secondsSinceStep = 0;

}  // namespace

void start() {
    const char* folder = std::getenv("TILEREALM_RECORD");
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!folder || !test) return;
    // The names of parameterised tests hold slashes, which would be taken for folders.
    const auto name = base::replaceAll(fmt::format("{}.{}", test->test_suite_name(), test->name()), "/", "-");
    file = std::ofstream(fmt::format("{}/{}", folder, name));
    secondsSinceStep = 0;
}

bool isOn() {
    return file.is_open();
}

void add(const Step& step) {
    if (!isOn()) return;
    // The clock is reset even when the time is too short for a wait, so 0.05 seconds are dropped
    // rather than added to the next step's. Half a second gives "wait 500".
    const float seconds = std::exchange(secondsSinceStep, 0);
    if (seconds >= kShortestWait) file << writeScript({{Step::kWait, {static_cast<int>(seconds * 1000)}}});
    // Flushed after each step, so that a scenario that ends in a crash still leaves the steps that
    // led to it.
    file << writeScript({step}) << std::flush;
}

void addTime(float seconds) {
    secondsSinceStep += seconds;
}

}  // namespace recording
}  // namespace harness

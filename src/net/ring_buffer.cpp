/*
 * A byte queue in fixed storage: `start_` marks the oldest byte, `size_` the count, and the
 * content may wrap past the end. head() and tail() show its two pieces in order, and read and find
 * work on those.
 */
#include "net/ring_buffer.h"

#include <algorithm>

size_t ringBuffer::write(std::string_view bytes) {
    bytes = bytes.substr(0, storage_.size() - size_);
    // With 8 places, start 6 and size 1, "abc" puts "a" at place 7 and "bc" at 0.
    const size_t end = (start_ + size_) % storage_.size();
    const size_t beforeWrap = bytes.copy(storage_.data() + end, storage_.size() - end);
    bytes.copy(storage_.data(), bytes.size(), beforeWrap);
    size_ += bytes.size();
    return bytes.size();
}

// Returns fewer bytes when fewer are held. They are copied before discard moves the start.
std::string ringBuffer::read(size_t count) {
    std::string bytes(head().substr(0, count));
    bytes += tail().substr(0, count - bytes.size());
    discard(bytes.size());
    return bytes;
}

void ringBuffer::discard(size_t count) {
    count = std::min(count, size_);
    start_ = (start_ + count) % storage_.size();
    size_ -= count;
}

// The result counts from the oldest byte, as read and discard do, and is no index into the
// storage.
std::optional<size_t> ringBuffer::find(char wanted) const {
    if (const size_t at = head().find(wanted); at != std::string_view::npos) return at;
    if (const size_t at = tail().find(wanted); at != std::string_view::npos) return head().size() + at;
    return std::nullopt;
}

std::string_view ringBuffer::head() const {
    return std::string_view(storage_).substr(start_, size_);
}

// Empty unless the content wraps: with 8 places, start 6 and size 5, head has 2 bytes and tail 3.
std::string_view ringBuffer::tail() const {
    return std::string_view(storage_).substr(0, size_ - head().size());
}

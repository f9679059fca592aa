// A byte queue of fixed capacity, which holds received bytes until they make a whole frame.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class ringBuffer {
public:
    explicit ringBuffer(size_t capacity) : storage_(capacity, '\0') {}

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool full() const { return size_ == storage_.size(); }
    void clear() { start_ = size_ = 0; }

    // Stores as many bytes as fit and returns their number.
    size_t write(std::string_view bytes);
    // Takes at most `count` bytes.
    std::string read(size_t count);
    void discard(size_t count);
    // How many bytes lie before the first `wanted` one.
    std::optional<size_t> find(char wanted) const;

private:
    // The bytes held, up to the end of the storage and from its beginning.
    std::string_view head() const;
    std::string_view tail() const;

    std::string storage_;
    size_t start_ = 0;
    size_t size_ = 0;
};

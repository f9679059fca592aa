/*
 * Both directions write the value into a byte buffer and read it back as the other type.
 */
#include "common/util/packed_code.h"

#include "base/bytes.h"

int32_t packCode(std::string_view code) {
    return base::ByteReader(base::ByteWriter().text(code, 4).str()).i32();
}

std::string unpackCode(int32_t packed) {
    return base::ByteReader(base::ByteWriter().i32(packed).str()).text(4);
}

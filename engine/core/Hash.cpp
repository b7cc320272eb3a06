/*
 * Feeds wider values into the hash byte by byte, shifting from the low end: U32(0x0102) goes in as
 * 02 01 00 00.
 */
#include "engine/core/Hash.h"

#include <bit>

namespace engine {

void Fnv1a64::U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(v >> (8 * i)));
}

void Fnv1a64::U64(uint64_t v) {
    for (int i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(v >> (8 * i)));
}

void Fnv1a64::Float(float f) {
    U32(std::bit_cast<uint32_t>(f));
}

void Fnv1a64::Text(std::string_view text) {
    U64(text.size());
    for (char c : text) Byte(static_cast<uint8_t>(c));
}

}  // namespace engine

// SharedImage: a picture handed to the host's share sheet — already encoded as a PNG, since the
// host side writes files and knows no drawing library.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct SharedImage {
    int width = 0;  // pixels
    int height = 0;
    std::vector<uint8_t> png;  // the whole PNG file
};

}  // namespace engine

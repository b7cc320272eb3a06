#include "games/tumblor/TumblorContent.h"

namespace dash_content {

const std::vector<Cube>& Cubes() {
    static const std::vector<Cube> cubes{
        {"KAVRO_CUBE_CLASSIC", 0, true, 0xffc83d, 0xb8650a, 0xffd966, 0},
        {"KAVRO_CUBE_MINT", 100, false, 0x4ecdc4, 0x1f8a83, 0x7ff5ec, 1},
        {"KAVRO_CUBE_CORAL", 150, false, 0xff6b5b, 0xb5352a, 0xff9f8f, 2},
        {"KAVRO_CUBE_SKY", 200, false, 0x5aa9e6, 0x25679e, 0x9ed2ff, 3},
        {"KAVRO_CUBE_LEAF", 300, false, 0x7bc950, 0x3f8222, 0xb6f08c, 4},
        {"KAVRO_CUBE_GRAPE", 400, false, 0x9b5de5, 0x5b2a9c, 0xd2a8ff, 5},
        {"KAVRO_CUBE_PEACH", 550, false, 0xffb38a, 0xc06a3c, 0xffd7bd, 1},
        {"KAVRO_CUBE_NIGHT", 700, false, 0x3b4a6b, 0x1b2235, 0x8fa6d9, 3},
        {"KAVRO_CUBE_ROSE", 900, false, 0xff7eb6, 0xb23c73, 0xffb8d8, 2},
        {"KAVRO_CUBE_LEMON", 1200, false, 0xfff06a, 0xb5a21c, 0xfff8b0, 4},
        {"KAVRO_CUBE_ICE", 1600, false, 0xd6f4ff, 0x6aa7c4, 0xffffff, 5},
        {"KAVRO_CUBE_LAVA", 2000, false, 0xff8a1f, 0x8c1f0a, 0xffd23d, 3},
    };
    return cubes;
}

const std::vector<BossKind>& BossKinds() {
    static const std::vector<BossKind> kinds{
        {1, 0x7bc950, 0xc8f0a8, false}, {2, 0x5aa9e6, 0xc4e4ff, false},
        {3, 0xffb347, 0xffe2b0, false}, {4, 0x9b5de5, 0xdcc4ff, true},
        {6, 0xff6b5b, 0xffc6bd, true},  {8, 0x3b4a6b, 0x9fb0d6, true},
    };
    return kinds;
}

const std::vector<Buffer>& PoolBuffers() {
    // The run keeps about four groups between 6 units behind the cube and the view's right
    // edge, each of at most two stones or columns and a chain; the wall of the fixed modes takes
    // two columns; a boss drops up to 5 coins and the magnet benchmark draws 20.
    static const std::vector<Buffer> buffers{
        {"Stone", 10},       {"StoneColumn", 12}, {"BarGroup", 5},    {"FloatStone", 5},
        {"Chain", 8},        {"Diamond", 30},     {"SuperPower", 3},  {"SlowPower", 3},
        {"GlassesPower", 3}, {"MagnetPower", 3},  {"CoinPower", 3},   {"SuperEfx", 2},
        {"SuctionArea", 2},  {"SlowEfx", 2},      {"GlassesLine", 2}, {"CoinPowerEfx", 2},
        {"LongSheet", 3},    {"ShortSheet", 3},   {"Gear", 6},        {"Boss", 2},
        {"SheetEfx", 4},
    };
    return buffers;
}

}  // namespace dash_content

#include "games/keeper/KeeperSkins.h"

namespace keeper {

namespace {

// Cheap skins first, so the first stars buy something; the last few take several good rounds.
constexpr SkinLook kSkins[] = {
    {"小绿", 0, 0x9be15d, 0x4caf50, Accessory::sprout},
    {"小橙", 10, 0xffb86b, 0xf07f1f, Accessory::none},
    {"小蓝", 25, 0x8fd3ff, 0x3a8ee6, Accessory::antenna},
    {"小粉", 40, 0xffc2d9, 0xf06292, Accessory::ears},
    {"小紫", 60, 0xc9a7ff, 0x8150d8, Accessory::horns},
    {"柠檬", 80, 0xfff48a, 0xf2c500, Accessory::sprout},
    {"蜜桃", 120, 0xffd1b8, 0xff8a65, Accessory::ears},
    {"薄荷", 160, 0xb5f5e0, 0x2bb8a0, Accessory::antenna},
    {"星空", 220, 0x6a7bff, 0x24186e, Accessory::crown},
    {"熔岩", 300, 0xff8a5c, 0xb3261e, Accessory::horns},
    {"冰晶", 400, 0xe6fbff, 0x7fc8e8, Accessory::crown},
    {"黄金", 500, 0xffe27a, 0xd99a00, Accessory::crown},
};

}  // namespace

std::span<const SkinLook> Skins() {
    return kSkins;
}

std::vector<BgColorTemplate> SkyColours() {
    using engine::Color;
    return {
        {Color::Hex(0xff9e7a), Color::Hex(0x3b2bb0)},  // dusk
        {Color::Hex(0x4ecdc4), Color::Hex(0x0b3a66)},  // deep sea
        {Color::Hex(0xa8e063), Color::Hex(0x1e5631)},  // forest
        {Color::Hex(0x9b5de5), Color::Hex(0x1b2838)},  // night
        {Color::Hex(0xffb3c7), Color::Hex(0x2f7cf6)},  // candy
        {Color::Hex(0xffc83d), Color::Hex(0xb8401a)},  // sunset
    };
}

}  // namespace keeper

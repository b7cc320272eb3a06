/*
 * Keeps the games and coin packs in constant tables that live as long as the program, so the span
 * and pointers given out stay valid.
 */
#include "app/desktop/Catalogue.h"

#include <array>

namespace arcade::desktop {
namespace {

// House adverts go through the games in this order, starting again after the last.
constexpr std::array<GameEntry, 6> kGames{{
    {"人群大作战", "一路招兵买马，带着浩浩荡荡的人群冲过终点！", "hub/tile_crowd", 0xff6b5b},
    {"迷你机器人", "驾驶迷你机器人，在竞技场里把对手统统撞飞！", "hub/tile_minibot", 0x5aa9e6},
    {"雪球大战", "滚出最大的雪球，把所有人挤出冰场！", "hub/tile_snowball", 0x4ecdc4},
    {"方块冲刺", "弹跳、冲刺、击碎挡板，看你能冲多远！", "hub/tile_dash", 0x9b5de5},
    {"守护者", "拖动光环挡开落石和飞箭，守护你的伙伴！", "hub/tile_keeper", 0x7bc950},
    {"飞刀达人", "看准时机出手，把飞刀插满旋转的木盘！", "hub/tile_knife", 0xffc83d},
}};

// Orders 1..5 and 9 are the shop's six packs, in its order.
constexpr std::array<CoinPack, 6> kPacks{{
    {1, "500 金币", 500, "¥6.00"},
    {2, "1000 金币", 1000, "¥12.00"},
    {3, "5000 金币", 5000, "¥30.00"},
    {4, "10000 金币", 10000, "¥50.00"},
    {5, "20000 金币", 20000, "¥88.00"},
    {9, "赞助开发者", 0, "¥6.00"},
}};

}  // namespace

std::span<const GameEntry> OurGames() {
    return kGames;
}

// Matches the `order` field, not the position: 9 finds the sixth pack, 6 finds none.
const CoinPack* PackForOrder(int order) {
    for (const CoinPack& pack : kPacks)
        if (pack.order == order) return &pack;
    return nullptr;
}

}  // namespace arcade::desktop

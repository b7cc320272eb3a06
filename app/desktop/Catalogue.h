// Catalogue: what the desktop host's screens show about this app — our six games (house adverts
// and the "more games" page) and the coin shop's packs (the payment sheet), by payment order.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace arcade::desktop {

struct GameEntry {
    std::string_view name;   // as the hub labels it
    std::string_view pitch;  // one line of advert copy
    std::string_view picture;
    uint32_t color;  // 0xRRGGBB, the hub tile's colour
};

struct CoinPack {
    int order;
    std::string_view title;
    int coins;  // 0 for the sponsor pack, which buys none
    std::string_view price;
};

std::span<const GameEntry> OurGames();
// The pack a payment order buys; nullptr for an order the shop does not sell.
const CoinPack* PackForOrder(int order);

}  // namespace arcade::desktop

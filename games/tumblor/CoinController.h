// CoinController: the coin ("Diamond"). The cube picks it up (PlayerController); a magnet
// draws it in (SuctionAreaController).
#pragma once

#include "games/tumblor/CollectUnitController.h"

namespace Tumblor {

class CoinController : public CollectUnitController {
public:
    bool stop = false;
};

}  // namespace Tumblor

// protectballonMainmenu: hub 1, on "Main Camera" beside the bridge. It shows the coin balance,
// keeps game 5 locked behind the rating dialog while the host asks for ratings and the player has
// not rated, and opens the six games.
#pragma once

#include "shell/Service.h"

namespace engine {
class Text;
}

class protectballonMainmenu : public engine::Component {
public:
    engine::Ref<Service> service;  // the bridge on "Main Camera", found at start
    engine::Ref<engine::Text> CoinShowText;
    engine::Ref<engine::GameObject> Game5Lock;
    int32_t _Coin = 0;  // the balance read at start

    // Reloads the record slots, shows the stored coins and, unless noHost, tells the host the
    // hub is showing again (checkSendFlag_Again).
    void Start() override;
    // The lock shows exactly while the rating is asked for and record slot 6 is still 0.
    void Update() override;

    // Shows `coins` on CoinShowText (the bridge calls it after a payment).
    void ShowCoins(int32_t coins);

    void OnGame1();  // crowd game "Gameplay" (asks for the UI type first)
    void OnGame2();  // mini-bot arena "QMTB"
    void OnGame3();  // snowball arena "EnterName"
    void OnGame4();  // dash game "VRDN"
    void OnGame5();  // keeper game "scene", or the rating dialog (order 2) while locked
    void OnGame6();  // knife game "1.Home"
    void Cdkey();    // the exchange-code dialog

private:
    bool Game5Locked() const;
    // The bridge for a request; logs and gives nothing when the scene has none.
    Service* Bridge(std::string_view what);
};

// Util: the pop-up helper games call where the phone build offered a native dialog. The app shows
// no such dialog, so the call deliberately does nothing; callers must not rely on a pop-up.
#pragma once

#include <string_view>

class Util {
public:
    Util() = delete;

    static void ShowPopUp(std::string_view title, std::string_view dialogmessage) {
        (void)title;
        (void)dialogmessage;
    }
};

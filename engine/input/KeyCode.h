// KeyCode: the keys the games and the driver use (the phone's back key is Escape), with their
// names as the driver writes them ("escape", "space", "q", "f1", ...).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode : uint8_t {
    None,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // clang-format on
    Count  // number of codes, not a key
};

inline constexpr size_t kKeyCodeCount = static_cast<size_t>(KeyCode::Count);

// Lower-case name: "escape", "space", "return", "backspace", "tab", "up", "down", "left",
// "right", "a".."z", "0".."9", "f1".."f12"; "none" for None and out-of-range values.
std::string_view KeyName(KeyCode key);
// The inverse of KeyName, ignoring case; "enter" and "back" are accepted too. Unknown names
// give nothing.
std::optional<KeyCode> KeyFromName(std::string_view name);

}  // namespace engine

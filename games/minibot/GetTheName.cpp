/*
 * Stores the name and the flag that one was given before it asks for the arena, so both are set
 * when that scene starts.
 */
#include "games/minibot/GetTheName.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

void GetTheName::GetInput(const std::string& name) {
    engine::log::Info("GetTheName: \"{}\"", name);
    engine::Prefs::SetString("Name", name.empty() ? "Player6042" : name);
    engine::Prefs::SetInt("WeHaveTheName", 1);
    engine::LoadScene("QMTB");
}

// How the player sees a game's time: "1:05", or "1:02:05" past an hour.
#pragma once

#include <string>

namespace kvadrilon {

// Whole seconds, cut down; nothing below zero.
std::string TimeText(double seconds);

}  // namespace kvadrilon

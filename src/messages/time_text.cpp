#include "messages/time_text.h"

#include <cstdio>

namespace kvadrilon {

std::string TimeText(double seconds) {
    // Far beyond any game, and a bound that keeps the conversion defined.
    constexpr double Longest = 1e15;
    const long long total = seconds > 0 ? static_cast<long long>(seconds < Longest ? seconds : Longest) : 0;
    char text[48];
    if (total >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    else std::snprintf(text, sizeof text, "%lld:%02lld", total / 60, total % 60);
    return text;
}

}  // namespace kvadrilon

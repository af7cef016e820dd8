// A search host that answers OK to the confirmation and shows nothing: for
// searches whose results alone matter.
#pragma once

#include <string>

#include "engine/search.h"

namespace kvadrilon::testing {

class QuietHost : public SearchHost {
public:
    void SetProgress(int) override {}
    bool Confirm(const std::string&) override { return true; }
    void Repaint() override {}
    void Beep() override {}
    void Message(const std::string&) override {}
};

}  // namespace kvadrilon::testing

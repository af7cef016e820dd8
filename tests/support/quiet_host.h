// A search host that answers OK to the confirmation and shows nothing: for
// searches whose results alone matter.
#pragma once

#include <string>

#include "engine/search.h"

namespace kvadrilon::testing {

class QuietHost : public SearchHost {
public:
    void SetProgress(int) override {}
    bool Confirm(const SearchQuestion&) override { return true; }
};

}  // namespace kvadrilon::testing

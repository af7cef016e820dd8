// A search host that writes down everything the search tells it, in order,
// and answers the confirmation as told.
#pragma once

#include <string>
#include <vector>

#include "engine/search.h"

namespace kvadrilon::testing {

class RecordingHost : public SearchHost {
public:
    explicit RecordingHost(bool answer = true) : answer_(answer) {}

    void SetProgress(int position) override {
        events.push_back("progress " + std::to_string(position));
        lastProgress = position;
    }
    bool Confirm(const std::string& text) override {
        events.push_back("confirm " + text + (answer_ ? " -> continue" : " -> cancel"));
        confirmation = text;
        ++confirmations;
        return answer_;
    }
    void Repaint() override { events.push_back("repaint"); }
    void Beep() override { events.push_back("beep"); }
    void Message(const std::string& text) override { events.push_back("message " + text); }

    std::vector<std::string> events;
    std::string confirmation;
    int confirmations = 0;
    int lastProgress = -1;

private:
    bool answer_;
};

}  // namespace kvadrilon::testing

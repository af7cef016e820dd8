// A search host that writes down everything the search tells it, in order,
// and answers the confirmation as told.
#pragma once

#include <string>
#include <thread>
#include <vector>

#include "messages/core_messages.h"
#include "messages/message_texts.h"
#include "engine/search.h"

namespace kvadrilon::testing {

class RecordingHost : public SearchHost {
public:
    explicit RecordingHost(bool answer = true) : answer_(answer) {}

    void SetProgress(int position) override {
        Called();
        events.push_back("progress " + std::to_string(position));
        lastProgress = position;
    }
    // The question as the player reads it.
    bool Confirm(const SearchQuestion& question) override {
        Called();
        const std::string text = RussianText(QuestionMessage(question));
        events.push_back("confirm " + text + (answer_ ? " -> continue" : " -> cancel"));
        confirmation = text;
        ++confirmations;
        return answer_;
    }

    // The events other than progress positions, which a search on several
    // threads sets fewer of.
    std::vector<std::string> Dialogue() const {
        std::vector<std::string> d;
        for (const auto& e : events)
            if (e.rfind("progress ", 0) != 0) d.push_back(e);
        return d;
    }
    // Whether the positions never went back.
    bool ProgressNeverBack() const {
        int last = -1;
        for (const auto& e : events)
            if (e.rfind("progress ", 0) == 0) {
                const int p = std::stoi(e.substr(9));
                if (p < last) return false;
                last = p;
            }
        return true;
    }

    std::vector<std::string> events;
    std::string confirmation;
    int confirmations = 0;
    int lastProgress = -1;
    // Calls made on a thread other than the one that made the host.
    int callsElsewhere = 0;

private:
    void Called() {
        if (std::this_thread::get_id() != owner_) ++callsElsewhere;
    }

    bool answer_;
    std::thread::id owner_ = std::this_thread::get_id();
};

}  // namespace kvadrilon::testing

// A window system for tests: every modal question is answered from a queue
// the test fills beforehand, and every call is logged in order.
#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/platform.h"

namespace kvadrilon::testing {

class ScriptedPlatform : public TPlatform {
public:
    struct Call {
        std::string name;  // "OpenDialog", "SaveDialog", "ShowMessage", "ConfirmWarning", ...
        std::string text;  // the message, or the chosen file name ("" when cancelled)
    };

    // Answers, taken front first.  An empty queue cancels a dialog and
    // answers a confirmation with ConfirmDefault.
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    std::deque<bool> confirmAnswers;
    bool ConfirmDefault = true;

    std::vector<Call> log;
    std::optional<FileDialogOptions> lastOpenOptions;
    std::optional<FileDialogOptions> lastSaveOptions;

    std::optional<std::string> ExecuteOpenDialog(const FileDialogOptions& options) override {
        lastOpenOptions = options;
        return Answer("OpenDialog", openAnswers);
    }
    std::optional<std::string> ExecuteSaveDialog(const FileDialogOptions& options) override {
        lastSaveOptions = options;
        return Answer("SaveDialog", saveAnswers);
    }
    void ShowMessage(const std::string& text) override { log.push_back({"ShowMessage", text}); }
    bool ConfirmWarning(const std::string& text) override {
        log.push_back({"ConfirmWarning", text});
        if (confirmAnswers.empty()) return ConfirmDefault;
        const bool answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    }
    void ShowError(const std::string& text) override { log.push_back({"ShowError", text}); }
    void Beep() override { log.push_back({"Beep", {}}); }
    void RepaintWindow() override { log.push_back({"RepaintWindow", {}}); }
    void RepaintProgress() override { log.push_back({"RepaintProgress", {}}); }
    void ShowHelp() override { log.push_back({"ShowHelp", {}}); }
    void CloseMainWindow() override { log.push_back({"CloseMainWindow", {}}); }

    int Count(const std::string& name) const {
        return static_cast<int>(
            std::count_if(log.begin(), log.end(), [&](const Call& c) { return c.name == name; }));
    }
    // The names of the logged calls, without the progress repaints, which a
    // search makes many of.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Call& c : log)
            if (c.name != "RepaintProgress") names.push_back(c.name);
        return names;
    }

private:
    std::optional<std::string> Answer(const char* name, std::deque<std::optional<std::string>>& queue) {
        std::optional<std::string> answer;
        if (!queue.empty()) {
            answer = queue.front();
            queue.pop_front();
        }
        log.push_back({name, answer.value_or("")});
        return answer;
    }
};

}  // namespace kvadrilon::testing

// A window system for tests: every modal question is answered from a queue
// the test fills beforehand, and every call is logged in order.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "messages/game_message.h"
#include "messages/message_texts.h"
#include "toolkit/platform.h"

namespace kvadrilon::testing {

class ScriptedPlatform : public TPlatform {
public:
    struct Call {
        std::string name;  // "OpenDialog", "SaveDialog", "ShowMessage", "ConfirmWarning", ...
        std::string text;  // the message, or the chosen file name ("" when cancelled)
        // The game's message the text was made from; none for a text of
        // the window system's own, or a file name.
        GameMessage message;
    };

    // Answers, taken front first.  An empty queue cancels a dialog and
    // answers a confirmation with ConfirmDefault.
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    std::deque<bool> confirmAnswers;
    bool ConfirmDefault = true;
    // Answers to the question before quitting an unsaved game; when empty, "Нет".
    std::deque<TSaveAnswer> saveChangesAnswers;
    // Choices of the puzzle dialog; when empty, it is cancelled.
    std::deque<std::optional<PuzzleChoice>> puzzleAnswers;
    std::vector<PuzzleChoice> puzzleProposals;

    std::vector<Call> log;
    // The form's words: the Russian text of a message, which the next box
    // showing exactly that text notes as its message.
    std::string Word(const GameMessage& message) {
        worded_ = {message, RussianText(message)};
        return worded_.second;
    }
    // Called with every call as it is logged, to look at the game meanwhile.
    std::function<void(const Call&)> onCall;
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
    void ShowMessage(const std::string& text) override { Log("ShowMessage", text); }
    bool ConfirmWarning(const std::string& text) override {
        Log("ConfirmWarning", text);
        if (confirmAnswers.empty()) return ConfirmDefault;
        const bool answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    }
    void ShowError(const std::string& text) override { Log("ShowError", text); }
    void Beep() override { Log("Beep", {}); }
    void RepaintWindow() override { Log("RepaintWindow", {}); }
    void RepaintProgress() override { Log("RepaintProgress", {}); }
    void ShowHelp() override { Log("ShowHelp", {}); }
    void ShowStatistics() override { Log("ShowStatistics", {}); }
    void CloseMainWindow() override { Log("CloseMainWindow", {}); }
    TSaveAnswer AskSaveChanges(const std::string& text) override {
        Log("AskSaveChanges", text);
        if (saveChangesAnswers.empty()) return TSaveAnswer::Discard;
        const TSaveAnswer answer = saveChangesAnswers.front();
        saveChangesAnswers.pop_front();
        return answer;
    }

    std::optional<PuzzleChoice> ChooseNewPuzzle(const PuzzleChoice& proposed) override {
        puzzleProposals.push_back(proposed);
        std::optional<PuzzleChoice> answer;
        if (!puzzleAnswers.empty()) {
            answer = puzzleAnswers.front();
            puzzleAnswers.pop_front();
        }
        Log("ChooseNewPuzzle", answer ? std::to_string(answer->Type) + " " + std::to_string(answer->Level) + " " +
                                            std::to_string(answer->Number)
                                      : "");
        return answer;
    }
    void ShowBusy(bool busy) override { Log("ShowBusy", busy ? "on" : "off"); }

    int Count(const std::string& name) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const Call& c) { return c.name == name; }));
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
    void Log(std::string name, std::string text) {
        GameMessage message;
        if (!text.empty() && text == worded_.second) message = worded_.first;
        log.push_back({std::move(name), std::move(text), std::move(message)});
        if (onCall) onCall(log.back());
    }
    std::optional<std::string> Answer(const char* name, std::deque<std::optional<std::string>>& queue) {
        std::optional<std::string> answer;
        if (!queue.empty()) {
            answer = queue.front();
            queue.pop_front();
        }
        Log(name, answer.value_or(""));
        return answer;
    }

    std::pair<GameMessage, std::string> worded_;
};

}  // namespace kvadrilon::testing

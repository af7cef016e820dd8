// What the game has shown the player, as messages (ids and arguments) rather
// than as captions: the game's logic is checked on these, and the exact
// Russian wording is checked in the tests of the texts, the form and the
// window.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "form/form1.h"
#include "messages/game_message.h"
#include "messages/message_texts.h"
#include "scripted_platform.h"

namespace kvadrilon {

// A failing check names the message by its number, arguments and count, and
// shows its Russian text.
inline void PrintTo(const GameMessage& m, std::ostream* os) {
    *os << "message " << static_cast<int>(m.Id) << " {";
    for (std::size_t i = 0; i < m.Args.size(); ++i) *os << (i != 0 ? ", " : "") << '"' << m.Args[i] << '"';
    *os << "}";
    if (m.Count) *os << " count " << *m.Count;
    *os << " («" << RussianText(m) << "»)";
}

}  // namespace kvadrilon

namespace kvadrilon::testing {

// What the mode's label, the label below the board and the live check's
// label show.  The labels the form words itself (the counter, the taken
// chip) are compared with the Russian text of the message they should show.
inline const GameMessage& StatusOf(const TForm1& form) { return form.Game().Status(); }
inline const GameMessage& VerdictOf(const TForm1& form) { return form.Game().Verdict(); }
inline const GameMessage& LiveVerdictOf(const TForm1& form) { return form.Game().LiveVerdict(); }

// The messages of the boxes of one kind ("ShowMessage", "ConfirmWarning",
// "AskSaveChanges", "ShowError"), in the order shown.
inline std::vector<GameMessage> BoxesOf(const ScriptedPlatform& platform, const std::string& kind = "ShowMessage") {
    std::vector<GameMessage> boxes;
    for (const ScriptedPlatform::Call& call : platform.log)
        if (call.name == kind) boxes.push_back(call.message);
    return boxes;
}

// The message of the latest box of the kind; none when there was none.
inline GameMessage LastBoxOf(const ScriptedPlatform& platform, const std::string& kind = "ShowMessage") {
    const std::vector<GameMessage> boxes = BoxesOf(platform, kind);
    return boxes.empty() ? GameMessage() : boxes.back();
}

// The congratulations on a finished board, in the order shown.
inline std::vector<GameMessage> CongratulationsOf(const ScriptedPlatform& platform) {
    std::vector<GameMessage> boxes = BoxesOf(platform);
    std::erase_if(boxes, [](const GameMessage& m) {
        return m.Id != MessageId::Congratulation && m.Id != MessageId::CleanCongratulation;
    });
    return boxes;
}

}  // namespace kvadrilon::testing

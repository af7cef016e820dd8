// The game's messages as Russian texts: one table of the exact texts, from
// which the Russian sentence is made here and the window's translation is
// looked up (the table's sources are the translation sources of the context
// "Game").
#pragma once

#include <string>

#include "messages/game_message.h"

namespace kvadrilon {

struct MessageText {
    MessageId Id;
    // The translation source, with %1, %2 ... for the arguments and %n for a
    // counted message's count; nullptr for a message shown as it stands.
    const char* Source;
    // The Russian text where it differs from the source (the confirmation's
    // line breaks); for a counted message the forms for one, a few and many
    // (1, 21; 2-4; 0, 5-20), with %n.
    const char* Russian[3];
};

// The table's row of the message; every id has one.
const MessageText& TextOf(MessageId id);

// The Russian sentence.
std::string RussianText(const GameMessage& message);

// %1, %2 ... of the text replaced by the arguments in one pass (an argument
// holding "%2" itself stays as it is), and %n by the count.
std::string FillArguments(const std::string& text, const GameMessage& message);

}  // namespace kvadrilon

// What the engine and the position files report, as the game's messages.
#pragma once

#include "messages/game_message.h"
#include "engine/search.h"
#include "files/position_file.h"
#include "model/position_check.h"

namespace kvadrilon {

// The search's question before it goes on.
GameMessage QuestionMessage(const SearchQuestion& question);
// Why a file was not read or written.
GameMessage FileMessage(const FileError& error);
// The first broken invariant of a position.
GameMessage FaultMessage(const PositionFault& fault);

}  // namespace kvadrilon

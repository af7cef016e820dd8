// What the next step of reasoning says below the board: the step with its
// reason, or that reasoning has nothing more to say.
#pragma once

#include "messages/game_message.h"
#include "puzzle/reasoning.h"

namespace kvadrilon {

GameMessage StepMessage(const ReasoningStep& step);
// For a finished board, AlreadyComplete.
GameMessage NextStepMessage(const NextStepAnswer& answer);

}  // namespace kvadrilon

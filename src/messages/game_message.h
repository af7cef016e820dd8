// What the game has to say, as data: an id and its arguments.  The game, the
// engine and the position files never compose a sentence; the Russian text is
// made in one place (message_texts.h), and the window translates the same
// message into the language in force.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kvadrilon {

enum class MessageId {
    None,  // an empty text
    // Shown as it stands: a cell ("3:5") or a text from outside the game,
    // such as a failing file operation's.
    Plain,
    // the status label
    StatusMove,
    StatusMoveAfterClick,  // "Режим  хода", with two blanks
    StatusDelete,
    StatusHint,
    StatusEvaluation,
    StatusCounting,
    // the taken chip's label
    NoChipTaken,
    // the label below the board
    WrongMove,
    UndoneLay,
    RedoneLay,
    UndoneLift,
    RedoneLift,
    UndoneNewGame,
    RedoneNewGame,
    UndoneLoad,
    RedoneLoad,
    UndoneMark,  // the chip, the cell
    RedoneMark,
    ChainCellTaken,
    ChainChipUsed,
    ChainChipMisfits,
    SolutionCellTaken,
    SolutionChipUsed,
    SolutionChipMisfits,
    Solving,
    AlreadyComplete,
    SolutionFound,  // counted: the moves
    CanBeCompleted,
    CannotBeCompleted,
    // a cell of a puzzle's start, which stays as the puzzle gave it
    FixedCell,  // the cell
    // the counter: the chips laid and the cells that can hold one; for a
    // puzzle first its type and number
    ChipsLaid,
    EasyPuzzleChipsLaid,
    MediumPuzzleChipsLaid,
    HardPuzzleChipsLaid,
    ExpertPuzzleChipsLaid,
    SolveStopped,
    SolveOutOfTime,
    // a job that broke off for want of memory or threads, the game going on
    SolveFailed,
    EvaluationFailed,
    // message boxes and questions
    FirstMoveFirst,
    EvaluationDone,
    SaveBeforeQuitting,
    SaveBeforeNewPuzzle,
    SaveBeforeRestart,
    // the search's confirmation: the variants, rounded down to thousands
    ChainFoundGoOn,
    ManyVariantsGoOn,
    // position files
    DiskFull,
    QuotaExhausted,
    NumberOutOfRange,  // the number's place, its token
    NumbersMissing,    // counted: the numbers present
    FileTooLarge,      // the size in bytes
    BorderNotEmpty,
    BadCellValue,     // the cell, the value
    BadStockEntry,    // the chip, the value, the chip
    ChipOnTwoCells,   // the chip, the two cells
    FreeChipOnBoard,  // the chip, the cell
    UsedChipNowhere,  // the chip
    // the live check's label
    LiveChecking,
    LiveCheckingSeconds,  // the whole seconds it has taken
    PositionFinished,
    SolvabilityUndecided,
    // the finished board: the label below the board, and the congratulation
    // with the time ("1:05"), the moves, the undos, the hints, the evaluations
    BoardFilled,
    Congratulation,
    // the same for a finish with no aid: the time, the moves, the undos
    CleanCongratulation,
    // back to the latest completable position: counted, the steps undone
    ReturnedToSolvable,
    // the label below the board once a game kept from the last run is back
    GameResumed,
    // the label below the board: the move (chip, cell) that made a
    // completable position dead; the way back before that move, counted:
    // the steps undone
    LosingMove,
    ReturnedBeforeMove,
    // the next step of reasoning, below the board
    StepOnlyChipOfCell,        // the cell, the chip
    StepOnlyCellOfChip,        // the chip, the cell
    StepNoPartnerLeft,         // the chip, the cell, the neighbour
    StepTwoCellsShareChips,    // the two cells, the two chips
    StepThreeCellsShareChips,  // the three cells, the three chips
    StepNoDistinctPartners,    // the chip, the cell, the neighbours ("3:4, 3:6")
    StepDeadEndAhead,          // the chip, the cell
    MarkWrong,                 // a pencil mark proven wrong: the chip, the cell it can lie on
    ReasoningStalls,
    ReasoningAhead,      // looking one move ahead, in the background
    CheckingMarks,       // checking the pencil marks, in the background
    ReasoningLostCell,   // the cell no chip fits
    ReasoningLostChips,  // the chips that fit nowhere ("111, 112")
    // or once it could not be read: the name it was set aside under
    KeptGameSetAside,
    // a second window while another keeps the game
    GameKeptElsewhere,
    // the records of «Задача дня»: the days solved; counted, the current run
    // of days
    DailyPuzzlesSolved,
    Last = DailyPuzzlesSolved,
};

struct GameMessage {
    MessageId Id = MessageId::None;
    // The arguments as the player reads them in every language: numbers,
    // chip codes, cells ("3:5"), a file's token.
    std::vector<std::string> Args;
    // For a counted message: the count that chooses the plural form.
    std::optional<std::int64_t> Count;

    GameMessage() = default;
    GameMessage(MessageId id, std::vector<std::string> args = {}, std::optional<std::int64_t> count = {})
        : Id(id), Args(std::move(args)), Count(count) {}

    bool operator==(const GameMessage&) const = default;
};

// The text shown as it stands.
inline GameMessage PlainMessage(std::string text) { return {MessageId::Plain, {std::move(text)}}; }

}  // namespace kvadrilon

// Undo and redo: every change of the position is one step, taken back and
// laid again exactly; what is not a change of the position is no step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "files/position_file.h"
#include "scripted_game.h"
#include "temporary_folder.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

namespace fs = std::filesystem;

struct Position {
    TBoard board;
    TStock stock;
    bool operator==(const Position&) const = default;
};

Position Now(const Game& g) { return {g.form.Game().Board(), g.form.Game().Stock()}; }

// A complete type-4 board with four chips lifted, so that an evaluation has a
// chain to play.
void SetFourLifted(Game& game) {
    TestPosition p = CompleteBoard(4);
    Lift(p, {CellIndex(2, 4), CellIndex(3, 4), CellIndex(2, 5), CellIndex(5, 1)});
    game.Board() = p.board;
    game.Stock() = p.stock;
}

TEST(History, EachStepIsTakenBackAndLaidAgainExactly) {
    const fs::path file = fs::temp_directory_path() / ("kv-history-" + std::to_string(std::random_device{}()) + ".pos");
    struct Case {
        const char* name;
        const char* setUp;  // played first; its steps are part of the history too
        const char* step;   // the one step under test
    } cases[] = {
        {"a move", "take 213", "board 2 4"},
        {"a removal", "take 213; board 2 4; delete", "board 2 4"},
        {"a removal of a blocked cell", "delete", "board 3 3"},
        {"a hint placement", "take 111; board 0 0; hint; board 1 0", "hintboard 112"},
        {"a new game", "take 111; board 0 0; take 112; board 1 0", "new"},
        {"a chain step", "", "replay"},
        {"a load", "", "load"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        // Positions set up directly, as a loaded file would have them, are
        // where the history starts.
        if (std::string(c.step) == "replay") SetFourLifted(game);
        if (std::string(c.name).find("blocked") != std::string::npos) game.Put(3, 3, NeutralCell);
        const Position origin = Now(game);
        if (std::string(c.step) == "replay") {
            game.Play("evaluate; board 2 4");
            ASSERT_TRUE(game.form.Button9.Visible);
        }
        game.Play(c.setUp);
        if (std::string(c.step) == "load") {
            TestPosition saved = CompleteBoard(6);
            std::ofstream(file, std::ios::binary) << EncodePosition(saved.board, saved.stock);
            game.platform.openAnswers.push_back(file.string());
        }
        const Position before = Now(game);
        if (std::string(c.step) == "load") game.form.N4Click();
        else game.Play(c.step);
        const Position after = Now(game);
        ASSERT_FALSE(after == before) << "the step changes the position";
        ASSERT_TRUE(game.form.N11.Enabled);
        ASSERT_FALSE(game.form.N12.Enabled);

        game.Play("undo");
        EXPECT_EQ(Now(game), before);
        EXPECT_TRUE(game.form.N12.Enabled);
        game.Play("redo");
        EXPECT_EQ(Now(game), after);
        EXPECT_FALSE(game.form.N12.Enabled);
        // Back to the start, then forward to the end, step by step.
        while (game.form.N11.Enabled) game.Play("undo");
        EXPECT_EQ(Now(game), origin);
        while (game.form.N12.Enabled) game.Play("redo");
        EXPECT_EQ(Now(game), after);
    }
    fs::remove(file);
}

TEST(History, WhatDoesNotChangeThePositionIsNoStep) {
    Game game;
    game.Play("take 213; board 2 4");
    ASSERT_EQ(GameProbe::History(game.form.Game()).Size(), 1u);
    // Modes, a refused move, a removal on an empty cell, a hint, the type, an
    // evaluation and a save change nothing of the position.
    game.Play("take 444; board 3 4; delete; board 7 7; hint; board 5 5; tip8; tip4; evaluate; board 0 0; move");
    const TemporaryFolder folder("history-save");
    game.platform.saveAnswers.push_back((folder / "saved.pos").string());
    game.form.N3Click();
    EXPECT_EQ(GameProbe::History(game.form.Game()).Size(), 1u);
}

TEST(History, ANewStepDropsWhatCouldHaveBeenRedone) {
    Game game;
    game.Play("take 213; board 2 4; take 214; board 2 5; undo");
    ASSERT_TRUE(game.form.N12.Enabled);
    game.Play("take 111; board 0 0");
    EXPECT_FALSE(game.form.N12.Enabled);
    game.Play("undo; undo");
    EXPECT_EQ(game.form.Game().Board(), TBoard{});
    EXPECT_FALSE(game.form.N11.Enabled);
}

TEST(History, AfterAWalkTheTakenChipAndTheOffersAreGoneAndTheLabelSaysWhat) {
    struct Case {
        const char* script;
        GameMessage label;
    } cases[] = {
        {"take 213; board 2 4; undo", {MessageId::UndoneLay, {"213", "3:5"}}},
        {"take 213; board 2 4; undo; redo", {MessageId::RedoneLay, {"213", "3:5"}}},
        {"take 213; board 2 4; delete; board 2 4; undo", {MessageId::UndoneLift, {"213", "3:5"}}},
        {"put 7 0 777; delete; board 7 0; undo", {MessageId::UndoneLift, {"777", "8:1"}}},
        {"take 213; board 2 4; new; undo", {MessageId::UndoneNewGame}},
        {"take 213; board 2 4; new; undo; redo", {MessageId::RedoneNewGame}},
    };
    for (const Case& c : cases) {
        Game game;
        game.Play(c.script);
        EXPECT_EQ(VerdictOf(game.form), c.label) << c.script;
    }

    Game game;
    game.Play("take 213; board 2 4; hint; board 2 5; take 111; undo");
    EXPECT_EQ(game.form.Game().TakenChip(), 0);
    EXPECT_EQ(GameProbe::HintPending(game.form.Game()), 0);
    EXPECT_EQ(GameProbe::HintChips(game.form.Game()), (std::array<std::int32_t, 64>{}));
    // With the taken chip gone, a move click lays nothing.
    game.Play("move; board 0 0");
    EXPECT_EQ(Cell(game.form.Game().Board(), 0, 0), 0);
    EXPECT_EQ(VerdictOf(game.form).Id, MessageId::WrongMove);
}

TEST(History, KeepsTheLastTenThousandSteps) {
    PositionHistory history;
    const std::size_t steps = PositionHistory::Capacity + 25;
    for (std::size_t i = 0; i < steps; ++i) {
        HistoryStep step;
        step.Move = {static_cast<std::int32_t>(i % 64), static_cast<std::int32_t>(i)};
        history.Record(step);
    }
    EXPECT_EQ(history.Size(), PositionHistory::Capacity);
    std::size_t undone = 0;
    const HistoryStep* last = nullptr;
    while (const HistoryStep* step = history.Undo()) {
        last = step;
        ++undone;
    }
    EXPECT_EQ(undone, PositionHistory::Capacity);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Move.Chip, 25) << "the oldest steps went first";
}

TEST(History, AChainStepIsCheckedUnderTheTypeTheMenuShowsAtThePress) {
    // The chain is found under type 4; the menu then shows type 8, under
    // which the chain's first chip no longer fits its cell.
    for (bool typeChanged : {false, true}) {
        Game game;
        SetFourLifted(game);
        game.Play("evaluate; board 2 4");
        ASSERT_TRUE(game.form.Button9.Visible);
        const int cell = GameProbe::ChainCells(game.form.Game())[1],
                  chip = LowestChip(GameProbe::ChainSets(game.form.Game())[1]);
        if (typeChanged) game.Play("tip8");
        const bool fitsUnder8 = Contains(CandidateChips(NeighbourhoodType::Eight, game.form.Game().Stock(),
                                                        game.form.Game().Board(), CellX(cell), CellY(cell)),
                                         chip);
        game.Play("replay");
        const bool laid = Cell(game.form.Game().Board(), CellX(cell), CellY(cell)) == ChipCode(chip);
        EXPECT_EQ(laid, !typeChanged || fitsUnder8) << typeChanged;
    }
}

TEST(QuitQuestion, OnlyAnUnsavedGameAsksAndEachAnswerDoesWhatItSays) {
    const fs::path file = fs::temp_directory_path() / ("kv-quit-" + std::to_string(std::random_device{}()) + ".pos");
    {
        Game game;
        EXPECT_TRUE(game.form.FormCloseQuery()) << "nothing to save: quits at once";
        game.Play("take 213; board 2 4; undo");
        EXPECT_TRUE(game.form.FormCloseQuery()) << "back where it started";
        EXPECT_EQ(game.platform.Count("AskSaveChanges"), 0);
    }
    struct Case {
        TSaveAnswer answer;
        std::optional<std::string> saveAs;  // the save dialog's answer
        bool closes;
        bool saved;
    } cases[] = {
        {TSaveAnswer::Discard, std::nullopt, true, false},
        {TSaveAnswer::Cancel, std::nullopt, false, false},
        {TSaveAnswer::Save, file.string(), true, true},
        {TSaveAnswer::Save, std::nullopt, false, false},                                  // the dialog cancelled
        {TSaveAnswer::Save, (file / "no-such-folder" / "x.pos").string(), false, false},  // the save fails
    };
    for (const Case& c : cases) {
        fs::remove(file);
        Game game;
        game.Play("take 213; board 2 4");
        game.platform.saveChangesAnswers.push_back(c.answer);
        game.platform.saveAnswers.push_back(c.saveAs);
        EXPECT_EQ(game.form.FormCloseQuery(), c.closes) << static_cast<int>(c.answer);
        EXPECT_EQ(game.platform.Count("AskSaveChanges"), 1);
        EXPECT_EQ(fs::exists(file), c.saved);
        if (c.saved) {
            EXPECT_TRUE(game.form.FormCloseQuery()) << "saved: nothing left to ask";
        }
    }
    fs::remove(file);

    // A load and a new game count as kept positions too.
    Game game;
    game.Play("take 213; board 2 4; new");
    EXPECT_FALSE(game.form.PositionUnsaved());
}

TEST(QuitQuestion, AGameKeptForTheNextRunOrAFinishedBoardIsNotAskedAbout) {
    // Kept or not, as the window's keeping answers.
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept);
        Game game;
        int keeps = 0;
        game.form.KeepGame = [&] {
            ++keeps;
            return kept;
        };
        game.Play("take 213; board 2 4");
        game.platform.saveChangesAnswers.push_back(TSaveAnswer::Cancel);
        EXPECT_EQ(game.form.FormCloseQuery(), kept);
        EXPECT_EQ(keeps, 1);
        EXPECT_EQ(game.platform.Count("AskSaveChanges"), kept ? 0 : 1);
    }
    // A filled board, unsaved, is left without a question: by quitting and
    // by a new puzzle alike.
    Game game;
    TestPosition last = CompleteBoard(4);
    const std::int32_t chip = Cell(last.board, 3, 6);
    Lift(last, {CellIndex(3, 6)});
    game.Board() = last.board;
    game.Stock() = last.stock;
    game.Play("take " + std::to_string(chip) + "; board 3 6");
    ASSERT_TRUE(game.form.Game().Filled());
    ASSERT_TRUE(game.form.PositionUnsaved());
    EXPECT_TRUE(game.form.FormCloseQuery());
    game.platform.puzzleAnswers = {PuzzleChoice{4, 0, 7}};
    game.form.N19Click();
    EXPECT_EQ(game.platform.Count("AskSaveChanges"), 0);
    EXPECT_TRUE(game.form.Game().PuzzleInPlay());
}

}  // namespace
}  // namespace kvadrilon::testing

namespace kvadrilon::testing {
namespace {

// A walk in the history withdraws an offered chain or solution: its next
// moves were made for the position before the walk, and laying them on
// another one left cells empty that the offer had filled.
TEST(History, AWalkWithdrawsTheOfferedChainOrSolution) {
    const struct {
        const char* name;
        std::function<void(Game&)> offer;
    } cases[] = {
        {"a solution", [](Game& g) { g.form.N14Click(); }},
        {"an evaluated chain", [](Game& g) { g.Play("evaluate; board 0 0"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        // The type-4 complete board with column 1, rows 1 to 5, lifted.
        TestPosition p = CompleteBoard(4);
        Lift(p, {0, 1, 2, 3, 4});
        game.Board() = p.board;
        game.Stock() = p.stock;

        c.offer(game);
        ASSERT_TRUE(game.form.Button9.Visible);
        game.Play("replay");
        const Position afterOne = Now(game);
        game.Play("replay");
        ASSERT_EQ(FreeChipCount(game.form.Game().Stock()), 3);
        game.Play("undo");
        EXPECT_EQ(Now(game), afterOne);
        EXPECT_FALSE(game.form.Button9.Visible);
        EXPECT_FALSE(game.form.Button9.Enabled);
        EXPECT_EQ(game.form.Game().Replay(), ReplayKind::None);

        // Offered again for the position now, a redo withdraws it as well.
        c.offer(game);
        ASSERT_TRUE(game.form.Button9.Visible);
        game.Play("redo");
        EXPECT_FALSE(game.form.Button9.Visible);
        EXPECT_EQ(game.form.Game().Replay(), ReplayKind::None);
    }
}

}  // namespace
}  // namespace kvadrilon::testing

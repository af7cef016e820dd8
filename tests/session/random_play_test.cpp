// Random play: seeded sequences of every command a player has, checked after
// each command against the position invariants and a small model of what
// the command may do to the board and the stock.
//
// KV_PLAY_SEED and KV_PLAY_COMMANDS set the seed and the length of a run.
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>

#include "files/position_file.h"
#include "messages/core_messages.h"
#include "messages/message_texts.h"
#include "model/position_check.h"
#include "scripted_game.h"

namespace kvadrilon::testing {
namespace {

namespace fs = std::filesystem;

// An unset or empty variable gives the fallback. Text that does not begin with a number is read as
// 0 by strtoull, which is then a seed of 0 or a run of no commands.
std::uint64_t Setting(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::strtoull(text, nullptr, 10);
}

struct Position2 {
    TBoard board;
    TStock stock;
    bool operator==(const Position2&) const = default;
};

// What a command is allowed to do to the position, as the player sees it.
enum class Effect {
    None,     // board and stock stay
    Lay,      // at most one chip laid on one empty cell, the model says which
    Remove,   // a removal in delete mode, the model says which
    Replay,   // at most one chip of the chain laid on an empty cell
    NewGame,  // the start position
    Load,     // the position of the chosen file, or nothing on failure
    Undo,     // the position before the last step in effect
    Redo,     // the position after the next step taken back
    Mark,     // a pencil mark struck out or brought back: board and stock stay
};

// How often the interesting things happened in a run, so that a run that
// never reaches them does not pass unnoticed.
struct PlayCounts {
    std::uint64_t laid = 0, removed = 0, searches = 0, cancelled = 0, replayed = 0, replayRefused = 0;
    std::uint64_t loaded = 0, loadFailed = 0, saved = 0, saveFailed = 0, depthRefused = 0;
    std::uint64_t undone = 0, redone = 0;
};

// Plays one command at a time. The expected position is worked out from the state before the
// handler runs, then the handler runs, Check compares the two, and KeepShadowHistory records the
// step. Load is the exception: its expectation comes after the handler, since the outcome decides
// it. The files written in the folder, the map of saved positions and the shadow history carry
// over from command to command.
class RandomPlay {
public:
    // The folder must exist already, as files are written into it here. What goes into saved_ must
    // load later; a name missing from it must fail to load.
    RandomPlay(std::uint64_t seed, const fs::path& dir) : rng_(seed), dir_(dir), game_(dir.string()) {
        // Files that do not load: a missing one, one with a word for a number,
        // one whose numbers break the invariants, a folder.
        std::string text = EncodePosition(TBoard{}, FullStock());
        std::string broken = text;
        // A field is 23 characters wide, so the fourth starts at 69. The replacement has the same
        // width, which leaves the other fields in place and spoils one number only.
        broken.replace(3 * 23, 23, "      not-a-number     ");
        std::ofstream(Path("bad-number.pos"), std::ios::binary) << broken;
        std::string twice = text;
        // Fields 0 and 2 both get chip 213, so each number reads well by itself and only the
        // position as a whole is wrong.
        twice.replace(0, 23, FormatField(213));
        twice.replace(23 * 2, 23, FormatField(213));
        twice.replace(23 * 37, 23, FormatField(1));
        std::ofstream(Path("chip-twice.pos"), std::ios::binary) << twice;
        // The cut falls on a field boundary after 77 fields, so the text ends early without a torn
        // number.
        std::ofstream(Path("short.pos"), std::ios::binary) << text.substr(0, 23 * 77);
        fs::create_directory(Path("folder.pos"));

        // A sound file with blocked cells, which only a file can bring.
        Position2 blocked{TBoard{}, FullStock()};
        for (int cell : {10, 30, 50, 51}) Cell(blocked.board, CellX(cell), CellY(cell)) = NeutralCell;
        Cell(blocked.board, 0, 0) = 111;
        // A chip on the board must be marked used in the stock: 111 has stock index 0 and 444 has
        // index 63. Without these two lines the file would break the invariants and not count as
        // sound.
        blocked.stock[0] = UsedChip;
        Cell(blocked.board, 7, 7) = 444;
        blocked.stock[63] = UsedChip;
        std::ofstream(Path("blocked.pos"), std::ios::binary) << EncodePosition(blocked.board, blocked.stock);
        saved_[Path("blocked.pos")] = blocked;
    }

    const PlayCounts& Counts() const { return counts_; }

    void Run(std::uint64_t commands) {
        // The run stops at the first command that fails a check, because later commands would be
        // compared with a state that is already wrong. The step and last_ then tell which command
        // it was.
        for (step_ = 0; step_ < commands && !::testing::Test::HasFatalFailure(); ++step_) {
            OneCommand();
            if (::testing::Test::HasFailure()) {
                ADD_FAILURE() << "after command " << step_ << ": " << last_;
                return;
            }
        }
    }

private:
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // Gives 0 to n - 1, so n must be above zero. All draws come from the one generator: an added
    // or dropped call changes everything that a given seed plays after it.
    int Pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    bool Chance(int percent) { return Pick(100) < percent; }

    // A pixel: mostly inside the image, often on a cell's edge, now and then outside.
    int Coordinate() {
        switch (Pick(10)) {
            case 0: {
                // 240 is the first pixel past the image, and the last value is the largest int,
                // which would overflow if a handler added to it.
                static constexpr int outside[] = {-1, 240, 241, -30, 1000, -100000, 2147483647};
                return outside[Pick(7)];
            }
            case 1:
            case 2: {
                // Cells are 30 pixels wide, so 29 and 30 lie on either side of a border, and 210
                // and 239 are the ends of the last cell.
                static constexpr int edges[] = {0, 29, 30, 59, 210, 239};
                return edges[Pick(6)];
            }
            default: return Pick(240);
        }
    }
    TMouseButton Button() { return static_cast<TMouseButton>(Pick(3)); }

    // A checked menu item may not have reached the game yet, so it overrides the type the game
    // holds. With more than one checked, the later test wins.
    int NeighbourhoodAtNextRead() const {
        const TForm1& f = game_.form;
        int type = KeyOf(f.Game().Neighbourhood());
        if (f.tip4.Checked) type = 4;
        if (f.tip6.Checked) type = 6;
        if (f.tip8.Checked) type = 8;
        return type;
    }

    void OneCommand() {
        TForm1& f = game_.form;
        const int type = NeighbourhoodAtNextRead();
        Effect effect = Effect::None;
        std::optional<Position2> expected;  // for Lay, Remove, Replay, NewGame, Load
        bool fileCommand = false;
        // The depth command runs no handler, so without this a failure of the command before would
        // still be seen by Check and by the counts.
        failed_ = false;

        // One draw decides the command, and each threshold below is a running total: 0 to 29 are
        // board clicks (30 in 100), 30 to 47 stock clicks (18), and 86 alone is a new game (1).
        // The ranges in mayFail, and the test for refused depths at the end, repeat these
        // thresholds and must move with them.
        const int command = Pick(100);
        // Only an evaluation (the depth text) and the file commands can fail;
        // for them the whole window is kept to compare with.
        const bool mayFail = (command < 30 && f.Game().EvaluateMode() == 1) || (command >= 87 && command < 95);
        std::optional<Snapshot> full;
        if (mayFail) full.emplace(f);
        // Copies, not references, since the handler changes the game's own board and stock.
        const Position2 was{f.Game().Board(), f.Game().Stock()};
        const PencilMarks marksWere = f.Game().Marks();

        if (command < 30) {
            const int x = Coordinate(), y = Coordinate();
            last_ = "board click " + std::to_string(x) + "," + std::to_string(y);
            // Both the expectation and the effect must be taken before the handler runs, as the
            // click may change the state they are read from.
            expected = ExpectBoardClick(x, y, type);
            effect = GameProbe::DeleteMode(f.Game()) ? Effect::Remove : Effect::Lay;
            Guard(mayFail, [&] { f.Image1MouseDown(Button(), Pick(8), x, y); });
        } else if (command < 48) {
            const int x = Coordinate(), y = Coordinate();
            // The effect stays None: a stock click may change which chip is taken, but board and
            // stock must come out as they were.
            last_ = "stock click " + std::to_string(x) + "," + std::to_string(y);
            Guard(false, [&] { f.Image2MouseDown(Button(), 0, x, y); });
        } else if (command < 58) {
            const int x = Coordinate(), y = Coordinate();
            const TMouseButton button = Button();
            // The right button strikes marks and must leave the position alone; the other two may
            // lay a chip. The button is drawn before the call because the expectation depends on
            // it.
            if (button == TMouseButton::Right) {
                last_ = "hint-board strike " + std::to_string(x) + "," + std::to_string(y);
                effect = Effect::Mark;
            } else {
                last_ = "hint-board click " + std::to_string(x) + "," + std::to_string(y);
                expected = ExpectHintClick(x, y);
                effect = Effect::Lay;
            }
            Guard(false, [&] { f.Image3MouseDown(button, 0, x, y); });
        } else if (command < 70) {
            static constexpr void (TForm1::*modes[])() = {&TForm1::Button8Click, &TForm1::Button3Click,
                                                          &TForm1::Button4Click, &TForm1::Button7Click};
            const int m = Pick(4);
            last_ = "mode button " + std::to_string(m);
            Guard(false, [&] { (f.*modes[m])(); });
        } else if (command < 74) {
            static constexpr void (TForm1::*items[])() = {&TForm1::tip4Click, &TForm1::tip6Click, &TForm1::tip8Click};
            last_ = "neighbourhood item";
            Guard(false, [&] { (f.*items[Pick(3)])(); });
        } else if (command < 77) {
            static const char* depths[] = {"0", "1", "1", "2", "2", "3", "00", "-1", "ab", "", " 2", "$2"};
            // No handler runs here. The text matters at a later board click in evaluate mode, and
            // the answer to warnings stays in force until the next depth command.
            f.Edit1.Text = depths[Pick(12)];
            game_.platform.ConfirmDefault = Chance(50);
            last_ = "depth '" + f.Edit1.Text + "'";
        } else if (command < 86) {
            last_ = "evaluated move";
            expected = ExpectReplay(type);
            effect = Effect::Replay;
            Guard(false, [&] { f.Button9Click(); });
        } else if (command < 87) {
            last_ = "new game";
            expected = Position2{TBoard{}, FullStock()};
            effect = Effect::NewGame;
            Guard(false, [&] { f.N6Click(); });
        } else if (command < 91) {
            fileCommand = true;
            Save();
        } else if (command < 95) {
            fileCommand = true;
            effect = Effect::Load;
            expected = Load();
        } else if (command < 97) {
            last_ = "undo";
            effect = Effect::Undo;
            // steps_[done_ - 1] is the last step in effect, so its first half is where undo must
            // lead. With nothing to undo the position must stay as it is.
            expected = done_ > 0 ? steps_[done_ - 1].first : Position2{f.Game().Board(), f.Game().Stock()};
            Guard(false, [&] { f.N11Click(); });
        } else if (command < 98) {
            last_ = "redo";
            effect = Effect::Redo;
            // steps_[done_] is the first step taken back, if there is one; its second half is the
            // position after it.
            expected = done_ < steps_.size() ? steps_[done_].second : Position2{f.Game().Board(), f.Game().Stock()};
            Guard(false, [&] { f.N12Click(); });
        } else {
            static constexpr void (TForm1::*others[])() = {&TForm1::FormClick,        &TForm1::N5Click,
                                                           &TForm1::N7Click,          &TForm1::Button7MouseMove,
                                                           &TForm1::Button9MouseMove, &TForm1::Label104MouseMove};
            last_ = "window command";
            Guard(false, [&] { (f.*others[Pick(6)])(); });
        }
        Check(was, full ? &*full : nullptr, effect, expected, fileCommand);
        // A strike that changed the marks is a step of its own, although the position before and
        // after it is the same. One that changed nothing is no step.
        KeepShadowHistory(was, effect, effect == Effect::Mark && f.Game().Marks() != marksWere);
        for (const ScriptedPlatform::Call& call : game_.platform.log) {
            counts_.searches += call.name == "Beep";
            counts_.cancelled += call.name == "ConfirmWarning" && !game_.platform.ConfirmDefault;
        }
        // The log is emptied after each command, so that no call is counted twice.
        game_.platform.log.clear();
        if (effect == Effect::Replay) {
            counts_.replayed += !(f.Game().Board() == was.board);
            const MessageId said = VerdictOf(f).Id;
            const bool refused = said == MessageId::ChainCellTaken || said == MessageId::ChainChipUsed ||
                                 said == MessageId::ChainChipMisfits;
            // A refusal counts when the verdict names one of the three chain reasons and the board
            // did not change.
            counts_.replayRefused += refused && f.Game().Board() == was.board;
        }
        // rfind with position 0 tests for a prefix. A cancelled load does not fail either, so its
        // text is what keeps it out of the count. Changing the wording of last_ would upset these
        // counts.
        if (effect == Effect::Load && !failed_ && last_.rfind("load, cancelled", 0) != 0) ++counts_.loaded;
        if (effect == Effect::Load && failed_) ++counts_.loadFailed;
        if (last_.rfind("save", 0) == 0 && last_ != "save, cancelled") ++(failed_ ? counts_.saveFailed : counts_.saved);
        if (command < 30 && failed_) ++counts_.depthRefused;
    }

    // The steps the game's history should hold: every change of the position
    // but undo and redo, which walk them.
    void KeepShadowHistory(const Position2& was, Effect effect, bool marked) {
        const TForm1& f = game_.form;
        const Position2 now{f.Game().Board(), f.Game().Stock()};
        if (effect == Effect::Undo) {
            if (done_ > 0) --done_, ++counts_.undone;
        } else if (effect == Effect::Redo) {
            if (done_ < steps_.size()) ++done_, ++counts_.redone;
        } else if (!(now == was) || marked) {
            // A new step drops those taken back: with five steps and done_ at 3, two are cut off
            // and the new one becomes the fourth. Past the capacity the oldest step goes, so done_
            // is set from the size again.
            steps_.resize(done_);
            steps_.emplace_back(was, now);
            if (steps_.size() > PositionHistory::Capacity) steps_.pop_front();
            done_ = steps_.size();
        }
        // The undo and redo items must be enabled exactly when the shadow history has a step to
        // walk in that direction.
        EXPECT_EQ(f.N11.Enabled, done_ > 0);
        EXPECT_EQ(f.N12.Enabled, done_ < steps_.size());
    }

    // Runs a handler; an error is allowed only where the player can cause one.
    template <class Handler>
    void Guard(bool mayFail, Handler handler) {
        // Only PlatformError is caught; other exceptions pass through. The flag is set even when
        // the error was unexpected, so Check then still demands an unchanged position.
        failed_ = false;
        try {
            handler();
        } catch (const PlatformError& e) {
            failed_ = true;
            if (!mayFail) ADD_FAILURE() << "unexpected error: " << e.what();
        }
    }

    std::optional<Position2> ExpectBoardClick(int px, int py, int type) {
        const TForm1& f = game_.form;
        Position2 p{f.Game().Board(), f.Game().Stock()};
        if (px < 0 || px >= 240 || py < 0 || py >= 240) return p;
        const int x = px / 30, y = py / 30;
        // A reference into the copy p, so writing to it changes the expected board and not the
        // game's.
        std::int32_t& cell = Cell(p.board, x, y);
        // With all three modes off the click is a move. In hint or evaluate mode neither branch
        // applies, and the position is expected to stay.
        if (GameProbe::DeleteMode(f.Game()) == 0 && GameProbe::HintMode(f.Game()) == 0 &&
            f.Game().EvaluateMode() == 0) {
            if (f.Game().TakenChip() != 0 && GameProbe::ChipPlaced(f.Game()) == 0 &&
                Contains(CandidateChips(TypeOfKeyOrFirst(type), f.Game().Stock(), f.Game().Board(), x, y),
                         ChipIndex(f.Game().TakenChip()))) {
                cell = f.Game().TakenChip();
                p.stock[ChipIndex(f.Game().TakenChip())] = UsedChip;
            }
        } else if (GameProbe::DeleteMode(f.Game()) == 1) {
            // The chip goes back to the stock first, because the value in the cell says which chip
            // it is. A blocked cell is emptied as well, but returns nothing to the stock.
            if (IsChipCode(cell)) p.stock[ChipIndex(cell)] = cell;
            if (IsChipCode(cell) || cell == NeutralCell) cell = 0;
        }
        return p;
    }

    // Here the type is the one the game already holds, not the one checked in the menu, unlike the
    // board click and the replay.
    std::optional<Position2> ExpectHintClick(int px, int py) {
        const TForm1& f = game_.form;
        Position2 p{f.Game().Board(), f.Game().Stock()};
        if (px < 0 || px >= 240 || py < 0 || py >= 240 || GameProbe::HintPending(f.Game()) == 0) return p;
        // The hint board shows chips by column, then row: pixel 65,10 is column 2, row 0, which
        // gives chip 16. The chip goes to the cell remembered as CurX and CurY, not to a cell
        // under this click.
        const int k = (px / 30) * 8 + py / 30;
        if (Cell(p.board, GameProbe::CurX(f.Game()), GameProbe::CurY(f.Game())) == 0 &&
            GameProbe::HintChips(f.Game())[k] != 0 && f.Game().Stock()[k] == ChipCode(k) &&
            Contains(CandidateChips(f.Game().Neighbourhood(), f.Game().Stock(), f.Game().Board(),
                                    GameProbe::CurX(f.Game()), GameProbe::CurY(f.Game())),
                     k)) {
            Cell(p.board, GameProbe::CurX(f.Game()), GameProbe::CurY(f.Game())) = ChipCode(k);
            p.stock[k] = UsedChip;
        }
        return p;
    }

    // A chain step fits under the type the menu shows at the press.
    std::optional<Position2> ExpectReplay(int type) {
        const TForm1& f = game_.form;
        Position2 p{f.Game().Board(), f.Game().Stock()};
        const int s = GameProbe::ChainStep(f.Game()) + 1;
        // The step to replay is the one after the current, from 1 to 63. After step 63 the sum is
        // 64 and nothing may be laid, which also keeps the index within the chain's arrays.
        if (s < 1 || s > 63) return p;
        const int c = LowestChip(GameProbe::ChainSets(f.Game())[s]);
        const int cell = GameProbe::ChainCells(f.Game())[s];
        // An empty chip set gives a negative c, and a step without a cell lies outside 0 to 63.
        // Both must leave the position alone.
        if (c < 0 || cell < 0 || cell > 63) return p;
        const int x = CellX(cell), y = CellY(cell);
        if (Cell(f.Game().Board(), x, y) == 0 && f.Game().Stock()[c] == ChipCode(c) &&
            Contains(CandidateChips(TypeOfKeyOrFirst(type), f.Game().Stock(), f.Game().Board(), x, y), c)) {
            Cell(p.board, x, y) = ChipCode(c);
            p.stock[c] = UsedChip;
        }
        return p;
    }

    void Save() {
        TForm1& f = game_.form;
        std::optional<std::string> path;
        const int choice = Pick(10);
        if (choice < 2) {
            last_ = "save, cancelled";
        } else if (choice < 4) {
            path = Path("missing-folder/x.pos");
            last_ = "save into a missing folder";
        } else if (choice < 5) {
            path = Path("folder.pos");
            last_ = "save over a folder";
        } else {
            // With just three names, saves often write over an earlier file, and a later load must
            // find the newest position.
            path = Path("game" + std::to_string(Pick(3)) + ".pos");
            last_ = "save " + *path;
        }
        // The answer is queued before the handler, whose dialog takes it. An empty optional stands
        // for a cancelled dialog.
        game_.platform.saveAnswers.push_back(path);
        Guard(true, [&] { f.N3Click(); });
        // A failed save leaves the entry as it was, so an older file under the same name is still
        // expected to load with its old position. The next test skips such names, since their file
        // may rightly be there.
        if (path && !failed_) saved_[*path] = Position2{f.Game().Board(), f.Game().Stock()};
        if (path && failed_ && saved_.count(*path) == 0 && fs::is_regular_file(*path))
            ADD_FAILURE() << "a failed save left a file";
    }

    std::optional<Position2> Load() {
        TForm1& f = game_.form;
        std::optional<std::string> path;
        const int choice = Pick(10);
        static const char* broken[] = {"bad-number.pos", "chip-twice.pos", "short.pos", "folder.pos", "none.pos"};
        if (choice < 2) {
            last_ = "load, cancelled";
        } else if (choice < 5) {
            path = Path(broken[Pick(5)]);
            last_ = "load " + *path;
        } else {
            const int n = Pick(4);
            // A game file may not have been saved yet in this run. The load must then fail, just
            // as with the broken files.
            path = Path(n == 3 ? "blocked.pos" : "game" + std::to_string(n) + ".pos");
            last_ = "load " + *path;
        }
        const Position2 was{f.Game().Board(), f.Game().Stock()};
        game_.platform.openAnswers.push_back(path);
        Guard(true, [&] { f.N4Click(); });
        // After a cancelled dialog the position from before the load is expected.
        if (!path) return was;
        const auto known = saved_.find(*path);
        if (known == saved_.end()) {
            if (!failed_) ADD_FAILURE() << "a file that was never saved loaded";
            // No expectation is returned: the load must have failed, and Check then compares with
            // the position before it.
            return std::nullopt;
        }
        if (failed_) ADD_FAILURE() << "a saved file did not load";
        return known->second;
    }

    void Check(const Position2& before, const Snapshot* full, Effect effect, const std::optional<Position2>& expected,
               bool fileCommand) {
        const TForm1& f = game_.form;
        if (const PositionFault fault = CheckPosition(f.Game().Board(), f.Game().Stock()))
            ADD_FAILURE() << "invariant broken: " << RussianText(FaultMessage(fault));

        // No cell goes from one value to another, except through a new game, a
        // load, or a walk through the history (which may take either back).
        const bool wholePosition = effect == Effect::NewGame || effect == Effect::Undo || effect == Effect::Redo;
        if (!wholePosition && !(effect == Effect::Load && !failed_)) {
            for (int i = 0; i < 64; ++i) {
                const std::int32_t was = Cell(before.board, CellX(i), CellY(i)),
                                   now = Cell(f.Game().Board(), CellX(i), CellY(i));
                if (was != now && was != 0 && now != 0) ADD_FAILURE() << "cell " << i << " overwritten";
                // Counted inside this branch, so cells changed by undo, redo, a new game or a
                // successful load do not pass for chips laid or removed.
                counts_.laid += was == 0 && now != 0;
                counts_.removed += was != 0 && now == 0;
                if (was == 0 && now != 0 && before.stock[ChipIndex(now)] != now)
                    ADD_FAILURE() << "chip " << now << " laid though not free";
            }
        }

        if (failed_) {
            EXPECT_EQ(f.Game().Board(), before.board);
            EXPECT_EQ(f.Game().Stock(), before.stock);
            if (full != nullptr) {
                // A failing command leaves the taken chip, the hint and the
                // chain as they were and draws nothing; a failing evaluation
                // changes nothing but its first steps (below).
                EXPECT_EQ(f.Game().TakenChip(), full->fields[3]);
                EXPECT_EQ(GameProbe::HintChips(f.Game()), full->hintChips);
                EXPECT_EQ(GameProbe::ChainSets(f.Game()), full->chainSets);
                EXPECT_EQ(f.Image1.Canvas.Pixels(), full->image1);
                EXPECT_EQ(f.Image2.Canvas.Pixels(), full->image2);
                if (!fileCommand) {
                    // A depth text that is no number ends the board click
                    // after its first steps: the type read, "Режим  хода"
                    // shown and the clicked cell remembered.
                    Snapshot expect = *full;
                    // The type and the clicked cell are copied from the game as it now stands, so
                    // the comparison is about the rest of the window. The status caption is set to
                    // its known text and is compared.
                    expect.fields[0] = KeyOf(f.Game().Neighbourhood());
                    expect.fields[1] = GameProbe::CurX(f.Game());
                    expect.fields[2] = GameProbe::CurY(f.Game());
                    expect.captions[2] = RussianText({MessageId::StatusMoveAfterClick});
                    EXPECT_EQ(expect.Differences(Snapshot(f)), "");
                }
            }
        } else if (expected) {
            EXPECT_EQ(f.Game().Board(), expected->board);
            EXPECT_EQ(f.Game().Stock(), expected->stock);
        } else if (effect == Effect::None || effect == Effect::Mark) {
            EXPECT_EQ(f.Game().Board(), before.board);
            EXPECT_EQ(f.Game().Stock(), before.stock);
        }

        // The state a later command relies on.
        if (f.Game().TakenChip() != 0) {
            EXPECT_EQ(ChipCode(GameProbe::TakenIndex(f.Game())), f.Game().TakenChip());
        }
        // ExpectHintClick uses these two as board coordinates without a test of its own, so they
        // must stay from 0 to 7 after every command.
        EXPECT_TRUE(GameProbe::CurX(f.Game()) >= 0 && GameProbe::CurX(f.Game()) < 8 && GameProbe::CurY(f.Game()) >= 0 &&
                    GameProbe::CurY(f.Game()) < 8);
        EXPECT_TRUE(GameProbe::ChainStep(f.Game()) >= 0 && GameProbe::ChainStep(f.Game()) <= 63);
        for (int i = 0; i < 64; ++i)
            EXPECT_TRUE(GameProbe::HintChips(f.Game())[i] == 0 || GameProbe::HintChips(f.Game())[i] == ChipCode(i));
        EXPECT_EQ(f.Button9.Visible, f.Button9.Enabled);
        const int mode =
            f.Game().EvaluateMode() * 4 + GameProbe::HintMode(f.Game()) * 2 + GameProbe::DeleteMode(f.Game());
        // The sum gives each mix of modes its own number: 0 is a move, 1 delete, 2 hint and 6
        // evaluate, which has hint mode on as well. Evaluate without hint would be 4, and delete
        // together with hint 3; neither may occur.
        EXPECT_TRUE(mode == 0 || mode == 1 || mode == 2 || mode == 6) << mode;
        EXPECT_TRUE(f.ProgressBar1.Position >= 0 && f.ProgressBar1.Position <= 100);
        EXPECT_TRUE(KeyOf(f.Game().Neighbourhood()) == 4 || KeyOf(f.Game().Neighbourhood()) == 6 ||
                    KeyOf(f.Game().Neighbourhood()) == 8);
    }

    std::mt19937_64 rng_;
    fs::path dir_;
    Game game_;
    // Keyed by full path, the same string that is given to the dialog.
    std::map<std::string, Position2> saved_;
    std::uint64_t step_ = 0;
    // Used for the failure message and also read by prefix when loads and saves are counted.
    std::string last_;
    bool failed_ = false;
    PlayCounts counts_;
    std::deque<std::pair<Position2, Position2>> steps_;  // before and after each step
    // How many steps are in effect, from 0 to the size of steps_. The steps from this index on
    // have been taken back and can be redone.
    std::size_t done_ = 0;
};

TEST(RandomPlay, EveryCommandKeepsTheGameSound) {
    const std::uint64_t seed = Setting("KV_PLAY_SEED", 20261222);
    const std::uint64_t commands = Setting("KV_PLAY_COMMANDS", 200000);
    // The suffix does not come from the seed, so runs with the same seed at the same time get
    // different folders.
    const fs::path dir = fs::temp_directory_path() / ("kv-random-play-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    RecordProperty("seed", std::to_string(seed));
    {
        // The inner block ends the life of the game before the folder it works in is removed.
        RandomPlay play(seed, dir);
        play.Run(commands);
        const PlayCounts& n = play.Counts();
        std::cout << "laid " << n.laid << ", removed " << n.removed << ", searches " << n.searches << " (cancelled "
                  << n.cancelled << "), chain moves " << n.replayed << " (refused " << n.replayRefused << "), loads "
                  << n.loaded << " (failed " << n.loadFailed << "), saves " << n.saved << " (failed " << n.saveFailed
                  << "), depth texts refused " << n.depthRefused << ", undone " << n.undone << ", redone " << n.redone
                  << "\n";
        // Shorter runs may miss the rare commands by chance; redo, for one, is drawn about once in
        // a hundred commands.
        if (commands >= 100000) {
            for (std::uint64_t c : {n.laid, n.removed, n.searches, n.cancelled, n.replayed, n.replayRefused, n.loaded,
                                    n.loadFailed, n.saved, n.saveFailed, n.depthRefused, n.undone, n.redone})
                EXPECT_GT(c, 0u) << "a long run should reach every kind of command";
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace kvadrilon::testing

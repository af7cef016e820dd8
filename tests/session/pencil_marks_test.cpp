// The player's pencil marks on the hint board: struck out and brought back
// by the right button, cleared by a chip laid on their cell, walked by undo
// and redo, kept across runs, no aid, and no part of a position file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/position_file.h"
#include "model/rules.h"
#include "scripted_game.h"

namespace kvadrilon::testing {
namespace {

TChipSet Set(std::initializer_list<std::int32_t> codes) {
    TChipSet set = 0;
    for (const std::int32_t code : codes) set |= ChipSetOf(ChipIndex(code));
    return set;
}

// 222 in the middle, and the hint board of the cell to its right, whose
// candidates are the 26 chips compatible with 222.
constexpr int Right = 8 * 4 + 3;
const char* const RightOf222 = "take 222; board 3 3; hint; board 4 3";

struct MarkedGame : Game {
    void StrikeOut(std::int32_t code) {
        const int k = ChipIndex(code);
        form.Image3MouseDown(TMouseButton::Right, 16, Pixel(k / 8), Pixel(k % 8));
    }
    const PencilMarks& Marks() { return form.Game().Marks(); }
};

TEST(PencilMarks, TheRightButtonStrikesACandidateOutAndBringsItBack) {
    MarkedGame game;
    game.Play(RightOf222);
    ASSERT_EQ(game.form.Game().HintCell(), Right);
    const GameFigures figures = GameProbe::Figures(game.form.Game());
    game.StrikeOut(213);
    game.StrikeOut(333);
    EXPECT_EQ(game.Marks()[Right], Set({213, 333}));
    EXPECT_EQ(game.form.Image3Struck, Set({213, 333}));
    EXPECT_EQ(game.form.Game().Board(), [] {
        Game plain;
        plain.Play(RightOf222);
        return plain.form.Game().Board();
    }()) << "the right button lays nothing";
    game.StrikeOut(213);
    EXPECT_EQ(game.Marks()[Right], Set({333}));
    EXPECT_EQ(game.form.Image3Struck, Set({333}));
    // A chip the hint board does not offer marks nothing.
    game.StrikeOut(114);
    game.StrikeOut(444);
    EXPECT_EQ(game.Marks()[Right], Set({333}));
    const GameFigures after = GameProbe::Figures(game.form.Game());
    EXPECT_EQ(after.Hints, figures.Hints) << "a mark is no aid";
    EXPECT_EQ(after.Moves, figures.Moves);
    EXPECT_EQ(after.Undos, figures.Undos);

    // Another cell's hint board shows that cell's marks, none yet.
    game.Play("board 2 3");
    EXPECT_EQ(game.form.Image3Struck, 0u);
    game.Play("board 4 3");
    EXPECT_EQ(game.form.Image3Struck, Set({333}));
}

TEST(PencilMarks, ALaidChipClearsTheMarksOfItsCellAndUndoBringsThemBack) {
    MarkedGame game;
    game.Play(RightOf222);
    game.StrikeOut(213);
    game.StrikeOut(333);
    game.Play("move; take 322; board 4 3");
    ASSERT_EQ(Cell(game.form.Game().Board(), 4, 3), 322);
    EXPECT_EQ(game.Marks()[Right], 0u);

    game.Play("undo");
    EXPECT_EQ(Cell(game.form.Game().Board(), 4, 3), 0);
    EXPECT_EQ(game.Marks()[Right], Set({213, 333}));
    const int undos = GameProbe::Figures(game.form.Game()).Undos;
    game.Play("undo");
    EXPECT_EQ(game.Marks()[Right], Set({213})) << "the last strike taken back";
    EXPECT_EQ(VerdictOf(game.form), GameMessage(MessageId::UndoneMark, {"333", "5:4"}));
    EXPECT_EQ(GameProbe::Figures(game.form.Game()).Undos, undos) << "a mark taken back is no move taken back";
    game.Play("redo; redo");
    EXPECT_EQ(Cell(game.form.Game().Board(), 4, 3), 322);
    EXPECT_EQ(game.Marks()[Right], 0u);
    game.Play("undo");
    EXPECT_EQ(game.Marks()[Right], Set({213, 333}));

    // A new game clears every mark; taken back, they are all there again.
    game.Play("new");
    EXPECT_EQ(game.Marks(), PencilMarks{});
    game.Play("undo");
    EXPECT_EQ(game.Marks()[Right], Set({213, 333}));
}

TEST(PencilMarks, TheyAreKeptAcrossRunsAndNoPartOfAPositionFile) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kvadrilon-pencil-marks-test";
    std::filesystem::create_directories(folder);
    const std::string plain = (folder / "plain.pos").string(), marked = (folder / "marked.pos").string();

    MarkedGame game;
    game.Play(RightOf222);
    game.platform.saveAnswers = {plain};
    game.form.N3Click();
    game.Play("hint; board 4 3");
    game.StrikeOut(213);
    game.StrikeOut(232);
    game.platform.saveAnswers = {marked};
    game.form.N3Click();
    const auto bytes = [](const std::string& path) {
        std::ostringstream out;
        out << std::ifstream(path, std::ios::binary).rdbuf();
        return out.str();
    };
    EXPECT_EQ(bytes(marked), bytes(plain));
    EXPECT_EQ(bytes(marked), EncodePosition(game.form.Game().Board(), game.form.Game().Stock()));

    // A quit and the next run.
    const std::optional<RememberedGame> kept = game.form.Game().Remembered();
    ASSERT_TRUE(kept);
    const RememberedGameRead read = DecodeRememberedGame(EncodeRememberedGame(*kept));
    ASSERT_TRUE(std::holds_alternative<RememberedGame>(read));
    MarkedGame next;
    ASSERT_TRUE(next.form.Game().Resume(std::get<RememberedGame>(read)));
    EXPECT_EQ(next.Marks()[Right], Set({213, 232}));
    next.Play("hint; board 4 3");
    EXPECT_EQ(next.form.Image3Struck, Set({213, 232}));

    // Marks on a cell that holds a chip are no notes of this game.
    RememberedGame wrong = std::get<RememberedGame>(read);
    wrong.marks[CellIndex(3, 3)] = Set({111});
    MarkedGame refused;
    EXPECT_FALSE(refused.form.Game().Resume(wrong));
    EXPECT_EQ(refused.Marks(), PencilMarks{});
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kvadrilon::testing

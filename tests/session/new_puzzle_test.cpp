// «Новая задача…»: what its dialog is offered, the puzzle its choice starts
// under the wait cursor, choices that start nothing, and the question before
// an unsaved position is left behind.
#include <algorithm>
#include <filesystem>

#include "scripted_game.h"
#include "temporary_folder.h"

namespace kvadrilon::testing {
namespace {

// Built on first use and kept for the whole run, so the returned reference stays valid. The tests
// compare it with the puzzle the dialog choice 8, 2, 12345 starts, which relies on the same type,
// level and number giving the same puzzle each time.
const Puzzle& HardEight() {
    static const Puzzle puzzle = MakePuzzle({NeighbourhoodType::Eight, Difficulty::Hard, 12345});
    return puzzle;
}

// The calls of the dialog and around it, in order.
std::vector<std::string> DialogCalls(const ScriptedPlatform& platform) {
    // Keeps the four calls that matter here and joins each with its text, so an answered dialog
    // reads \"ChooseNewPuzzle 8 2 12345\" and a cancelled one is the bare name. The text of the
    // save question is left out.
    std::vector<std::string> calls;
    for (const auto& call : platform.log)
        if (call.name == "ChooseNewPuzzle" || call.name == "ShowBusy" || call.name == "AskSaveChanges" ||
            call.name == "SaveDialog")
            calls.push_back(call.name + (call.text.empty() || call.name == "AskSaveChanges" ? "" : " " + call.text));
    return calls;
}

TEST(NewPuzzle, TheDialogProposesTheChosenTypeTheLastLevelAndAFreshNumber) {
    Game game;
    // The menu item alone is changed, with no click on the board, so the first proposal must come
    // from the check mark.
    game.Play("tip6");
    game.form.N19Click();  // cancelled
    game.platform.puzzleAnswers = {PuzzleChoice{8, 2, 12345}};
    game.form.N19Click();
    game.form.N19Click();

    const std::vector<PuzzleChoice>& proposed = game.platform.puzzleProposals;
    // An assertion that stops the test, because the entries are read by index below.
    ASSERT_EQ(proposed.size(), 3u);
    EXPECT_EQ(proposed[0].Type, 6);
    EXPECT_EQ(proposed[0].Level, 1) << "«Средняя» at first";
    EXPECT_EQ(proposed[2].Type, 8);
    EXPECT_EQ(proposed[2].Level, 2) << "the level chosen last";
    for (const PuzzleChoice& p : proposed) {
        // The number differs from run to run, so just its range is checked; the next test shows
        // that 0 and 1000000 are refused.
        EXPECT_GE(p.Number, 1);
        EXPECT_LE(p.Number, 999999);
    }
    // The wait cursor goes on after the choice and off before the next dialog. The two cancelled
    // dialogs never show it.
    EXPECT_EQ(DialogCalls(game.platform), (std::vector<std::string>{"ChooseNewPuzzle", "ChooseNewPuzzle 8 2 12345",
                                                                    "ShowBusy on", "ShowBusy off", "ChooseNewPuzzle"}));
    EXPECT_EQ(game.form.Game().Board(), HardEight().board);
    EXPECT_EQ(game.form.Game().Stock(), HardEight().stock);
    EXPECT_EQ(game.form.Game().PuzzleInPlay(), HardEight().identity);
    // Starting the puzzle moves the check mark from tip6 to tip8, in line with the type the third
    // dialog proposed.
    EXPECT_TRUE(game.form.tip8.Checked);
    const std::string laid = std::to_string(game.form.Game().LaidChips());
    const std::string cells = std::to_string(game.form.Game().ChipCells());
    EXPECT_EQ(game.form.Label110.Caption, RussianText({MessageId::HardPuzzleChipsLaid, {"8", "12345", laid, cells}}));
}

TEST(NewPuzzle, ACancelOrAChoiceOutOfRangeChangesNothing) {
    Game game;
    game.Play("take 213; board 2 4; take 222");
    const Snapshot before(game.form);
    // Each choice breaks one bound. Accepted are types 4, 6 and 8, levels 0 to 2 and numbers 1 to
    // 999999; nullopt is the cancelled dialog.
    const std::optional<PuzzleChoice> choices[] = {
        std::nullopt,          PuzzleChoice{4, 1, 0}, PuzzleChoice{4, 1, 1000000}, PuzzleChoice{4, 1, -5},
        PuzzleChoice{5, 1, 7}, PuzzleChoice{4, 4, 7}, PuzzleChoice{4, -1, 7},      PuzzleChoice{8, 3, 7},
    };
    for (const auto& choice : choices) {
        game.platform.puzzleAnswers = {choice};
        game.form.N19Click();
    }
    EXPECT_EQ(before.Differences(Snapshot(game.form)), "");
    EXPECT_FALSE(game.form.Game().PuzzleInPlay());
    EXPECT_EQ(game.platform.Count("ShowBusy"), 0);
    // The position is unsaved, yet no question appears: the choice is checked before the player is
    // asked about saving.
    EXPECT_EQ(game.platform.Count("AskSaveChanges"), 0);
    EXPECT_EQ(game.platform.puzzleProposals.back().Level, 1) << "a choice that starts nothing is not remembered";
}

// The puzzle's start cuts the history, so an unsaved position is offered to
// be saved first, with the answers of the question before quitting.
TEST(NewPuzzle, AnUnsavedPositionIsOfferedToBeSavedFirst) {
    const TemporaryFolder folder("new-puzzle");
    const std::string file = (folder / "left.pos").string();
    // Scripted answers for one run: those to the save question, those to the file dialog, and
    // whether the puzzle should start. Cancelling the file dialog after choosing to save calls off
    // the start as well, so the position is not lost.
    const struct {
        const char* name;
        std::deque<TSaveAnswer> answers;
        std::deque<std::optional<std::string>> files;
        bool started;
    } cases[] = {
        {"cancel", {TSaveAnswer::Cancel}, {}, false},
        {"discard", {TSaveAnswer::Discard}, {}, true},
        {"save, dialog cancelled", {TSaveAnswer::Save}, {std::nullopt}, false},
        {"save", {TSaveAnswer::Save}, {file}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what an earlier case may have written, so the check at the end of the loop sees
        // this case only. A missing file is no error here.
        std::filesystem::remove(file);
        Game game;
        game.Play("take 213; board 2 4");
        const TPosition left = game.form.Game().CurrentPosition();
        game.platform.saveChangesAnswers = c.answers;
        game.platform.saveAnswers = c.files;
        game.platform.puzzleAnswers = {PuzzleChoice{8, 2, 12345}};
        game.form.N19Click();
        // Must stop the test on failure, since the search below is dereferenced without comparing
        // it with end().
        ASSERT_EQ(game.platform.Count("AskSaveChanges"), 1);
        const auto asked =
            std::find_if(game.platform.log.begin(), game.platform.log.end(),
                         [](const ScriptedPlatform::Call& call) { return call.name == "AskSaveChanges"; });
        EXPECT_EQ(asked->message.Id, MessageId::SaveBeforeNewPuzzle);
        EXPECT_EQ(game.form.Game().PuzzleInPlay().has_value(), c.started);
        EXPECT_EQ(game.form.Game().CurrentPosition() == left, !c.started);
        // A file is expected only where the dialog returned a path. The size is tested first
        // because front() on an empty deque is undefined.
        EXPECT_EQ(std::filesystem::exists(file), c.files.size() == 1 && c.files.front().has_value());
    }
    // A position as it was started, saved or loaded is left without a question.
    Game game;
    game.platform.puzzleAnswers = {PuzzleChoice{8, 2, 12345}};
    game.form.N19Click();
    // The game is new and nothing has been laid, so the puzzle starts straight away without the
    // question.
    EXPECT_EQ(game.platform.Count("AskSaveChanges"), 0);
    EXPECT_TRUE(game.form.Game().PuzzleInPlay());
}

}  // namespace
}  // namespace kvadrilon::testing

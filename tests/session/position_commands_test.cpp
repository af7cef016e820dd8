// "Запись" and "Загрузка" through scripted file dialogs.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "files/position_file.h"
#include "scripted_game.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own and drives the two menu commands with scripted dialog
// answers. Save and Load queue a path first and click second, because the dialog opens inside the
// click and takes its answer there. A test that clicks with nothing queued plays a cancelled
// dialog.
class PositionFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name together with a random number keeps repeated or parallel runs out of
        // each other's folders.
        dir = fs::temp_directory_path() /
              ("kv-control-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(std::random_device{}()));
        fs::create_directories(dir);
    }
    // GoogleTest calls this after a failed assertion too, so a failing test still removes its
    // files.
    void TearDown() override { fs::remove_all(dir); }

    std::string PathOf(const std::string& name) const { return (dir / name).string(); }
    // Binary mode keeps line ends as they are on disk, since the tests compare exact bytes and
    // lengths. A file that cannot be opened reads as empty text.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The temporary stream is closed at the end of the statement, so the text is fully on disk
    // before a load reads it.
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    void Save(Game& game, const std::string& path) {
        game.platform.saveAnswers.push_back(path);
        game.form.N3Click();
    }
    void Load(Game& game, const std::string& path) {
        game.platform.openAnswers.push_back(path);
        game.form.N4Click();
    }

    // Also handed to the games as their folder, which the dialogs must then offer as InitialDir.
    fs::path dir;
};

TEST_F(PositionFiles, SavingTheStartPosition) {
    Game game(dir.string());
    game.Play("evaluate; board 0 0; take 111; delete");  // an evaluation refused, nothing laid
    // Switched on by hand, so that the checks below show the save hiding and disabling it.
    game.form.Button9.Enabled = game.form.Button9.Visible = true;
    const std::string path = PathOf("start.pos");
    Save(game, path);

    const std::string text = Read(path);
    // 64 cells with two numbers each, 23 characters a number: 64 * 2 * 23 = 2944. Each cell's chip
    // is followed by the stock entry of the same index, so the first 46 characters are empty cell
    // 0 and chip 111, and the last 23 are chip 444.
    ASSERT_EQ(text.size(), 2944u);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.substr(0, 46), " 0.00000000000000E+0000 1.11000000000000E+0002");
    EXPECT_EQ(text.substr(2944 - 23), " 4.44000000000000E+0002");
    EXPECT_EQ(text, EncodePosition(TBoard{}, FullStock()));

    const TForm1& f = game.form;
    EXPECT_EQ(StatusOf(f).Id, MessageId::StatusMoveAfterClick);
    EXPECT_EQ(f.Label1.Caption, "");
    // Adding the three modes checks them all at once; the delete mode chosen above must be gone.
    EXPECT_EQ(GameProbe::DeleteMode(f.Game()) + GameProbe::HintMode(f.Game()) + f.Game().EvaluateMode(), 0);
    EXPECT_FALSE(f.Button9.Visible);
    EXPECT_FALSE(f.Button9.Enabled);
    EXPECT_EQ(f.Game().TakenChip(), 111);

    const FileDialogOptions& o = *game.platform.lastSaveOptions;
    // Compared letter by letter: the pattern here is in lower case, while the open dialog's is
    // *.Pos.
    EXPECT_EQ(o.Filter, "Позиционные файлы *.Pos|*.pos");
    EXPECT_EQ(o.DefaultExt, "pos");
    EXPECT_EQ(o.InitialDir, dir.string());
    EXPECT_TRUE(o.HideReadOnly);
    EXPECT_TRUE(o.EnableSizing);
    EXPECT_TRUE(o.CreatePrompt);
    EXPECT_FALSE(o.OverwritePrompt);
}

TEST_F(PositionFiles, SavingNeitherChangesNorRedraws) {
    Game game(dir.string());
    // Writing 777 straight to the board leaves the picture behind it, so a redraw during the save
    // would show up as changed pixels in image1.
    game.Play("take 213; board 2 4; put 5 5 777");  // the blocked cell is not drawn yet
    const Snapshot before(game.form);
    Save(game, PathOf("a.pos"));
    const Snapshot after(game.form);
    EXPECT_EQ(after.board, before.board);
    EXPECT_EQ(after.stock, before.stock);
    EXPECT_EQ(after.image1, before.image1);
    EXPECT_EQ(after.image2, before.image2);
    EXPECT_EQ(Read(PathOf("a.pos")), EncodePosition(game.form.Game().Board(), game.form.Game().Stock()));
}

// The switch to move mode comes before the dialog, so cancelling does not take it back.
TEST_F(PositionFiles, CancelledSaveStillSwitchesToMoveMode) {
    Game game(dir.string());
    game.Play("hint");
    game.form.N3Click();
    EXPECT_EQ(GameProbe::HintMode(game.form.Game()), 0);
    EXPECT_EQ(StatusOf(game.form).Id, MessageId::StatusMoveAfterClick);
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_EQ(game.platform.Names(), std::vector<std::string>{"SaveDialog"});
}

TEST_F(PositionFiles, FailedSaveReportsAndKeepsTheGameAndTheEarlierFile) {
    Game game(dir.string());
    game.Play("take 213; board 2 4");
    const std::string earlier = PathOf("earlier.pos");
    Save(game, earlier);
    const std::string saved = Read(earlier);

    game.Play("take 214; board 2 5");
    // Taken after a further move, so the game now differs from the earlier file, and a stray write
    // to that file would be noticed at the end.
    const Snapshot before(game.form);
    // A folder in the place of the file: it cannot be replaced by a file.
    fs::create_directory(PathOf("taken.pos"));
    // Three ways to fail: a folder that does not exist, a path held by a folder, and an empty
    // path.
    for (const std::string& path : {PathOf("missing/x.pos"), PathOf("taken.pos"), std::string()}) {
        game.platform.saveAnswers.push_back(path);
        EXPECT_THROW(game.form.N3Click(), PlatformError) << path;
        const Snapshot after(game.form);
        EXPECT_EQ(after.board, before.board);
        EXPECT_EQ(after.stock, before.stock);
        EXPECT_EQ(after.image1, before.image1);
    }
    // The loop above already requires this path to throw; here only the message matters.
    try {
        Save(game, PathOf("missing/x.pos"));
    } catch (const PlatformError& e) {
        EXPECT_EQ(std::string(e.what()), "File not found");
    }
    EXPECT_EQ(Read(earlier), saved);
}

TEST_F(PositionFiles, LoadAfterSaveReproducesTheGame) {
    Game game(dir.string());
    game.Play("tip8; take 213; board 2 4; take 223; board 3 4; take 224; board 3 5; put 7 7 777");
    game.Play("stock 0");  // a redraw showing the blocked cell
    // The pictures can be compared after the load only because the blocked cell is painted by now.
    const Snapshot played(game.form);
    const std::string path = PathOf("game.pos");
    Save(game, path);
    // Changes the board, the stock and the mode, so that the load has something to restore. The
    // taken chip 111 is not in the file and therefore outlives it.
    game.Play("new; take 111; board 0 0; evaluate");
    Load(game, path);

    const TForm1& f = game.form;
    EXPECT_EQ(f.Game().Board(), played.board);
    EXPECT_EQ(f.Game().Stock(), played.stock);
    EXPECT_EQ(f.Image1.Canvas.Pixels(), played.image1);
    EXPECT_EQ(f.Image2.Canvas.Pixels(), played.image2);
    EXPECT_EQ(StatusOf(f).Id, MessageId::StatusMove);
    EXPECT_EQ(f.Label1.Caption, "");
    EXPECT_EQ(GameProbe::DeleteMode(f.Game()) + GameProbe::HintMode(f.Game()) + f.Game().EvaluateMode(), 0);
    EXPECT_EQ(f.Game().TakenChip(), 111);  // loading keeps the taken chip

    const FileDialogOptions& o = *game.platform.lastOpenOptions;
    EXPECT_EQ(o.Filter, "Позиционные файлы *.Pos|*.Pos");
    EXPECT_EQ(o.DefaultExt, "");
    EXPECT_EQ(o.InitialDir, dir.string());
    EXPECT_TRUE(o.HideReadOnly);
    EXPECT_TRUE(o.EnableSizing);

    // Written, loaded and written again: the same bytes.
    Save(game, PathOf("again.pos"));
    EXPECT_EQ(Read(PathOf("again.pos")), Read(path));
}

// The loader goes by separated numbers, not by 23-character columns: short integers with mixed
// line ends give the same position. The lifted cells include the first and the last, so empty
// cells are read at both ends.
TEST_F(PositionFiles, PlainNumbersLoadAlike) {
    Game game(dir.string());
    TestPosition p = CompleteBoard(4);
    Lift(p, {0, 9, 63});
    std::string plain;
    for (int i = 0; i < 64; ++i)
        plain += std::to_string(Cell(p.board, CellX(i), CellY(i))) + "\n" + std::to_string(p.stock[i]) + "\r\n";
    Write(PathOf("plain.pos"), plain);
    Load(game, PathOf("plain.pos"));
    EXPECT_EQ(game.form.Game().Board(), p.board);
    EXPECT_EQ(game.form.Game().Stock(), p.stock);
}

TEST_F(PositionFiles, FailedLoadLeavesTheGameUntouched) {
    std::string twoCells = EncodePosition(TBoard{}, FullStock());
    // Chip 111 on cells 0 and 1, its stock entry 1.
    twoCells.replace(0, 23, FormatField(111));
    // Field n starts at 23 * n: offset 0 is cell 0, 23 its stock entry, 46 cell 1.
    twoCells.replace(23, 23, FormatField(1));
    twoCells.replace(46, 23, FormatField(111));
    std::string badNumber = EncodePosition(TBoard{}, FullStock());
    // Field 4 is the chip of cell 2. The replacement is 23 characters long too, so the other
    // fields stay in place.
    badNumber.replace(4 * 23, 23, "        twelve         ");
    const std::pair<const char*, std::string> files[] = {
        {"two-cells.pos", twoCells},
        {"bad-number.pos", badNumber},
        {"short.pos", EncodePosition(TBoard{}, FullStock()).substr(0, 23 * 100)},
        {"bad-value.pos", "5 111"},
        {"empty.pos", ""},
    };
    for (const auto& [name, text] : files) Write(PathOf(name), text);

    // An empty message means the wording is left open; some text is still required below.
    const std::pair<std::string, std::string> loads[] = {
        {PathOf("none.pos"), "File not found"},
        {PathOf("bad-number.pos"), "Invalid numeric input"},
        {PathOf("two-cells.pos"), ""},
        {PathOf("short.pos"), ""},
        {PathOf("bad-value.pos"), ""},
        {PathOf("empty.pos"), ""},
        {dir.string(), ""},
    };
    for (const auto& [path, message] : loads) {
        // A new game for each path, so one failed load cannot affect the next.
        Game game(dir.string());
        game.Play("tip6; take 213; board 2 4; take 112; hint; board 2 3; evaluate");
        game.form.Button9.Enabled = game.form.Button9.Visible = true;
        const Snapshot before(game.form);
        game.platform.openAnswers.push_back(path);
        try {
            game.form.N4Click();
            ADD_FAILURE() << "loaded " << path;
        } catch (const PlatformError& e) {
            if (!message.empty()) {
                EXPECT_EQ(std::string(e.what()), message) << path;
            }
            EXPECT_FALSE(std::string(e.what()).empty()) << path;
        }
        const Snapshot after(game.form);
        EXPECT_EQ(after.board, before.board) << path;
        EXPECT_EQ(after.stock, before.stock) << path;
        EXPECT_EQ(after.image1, before.image1) << path;
        EXPECT_EQ(after.image2, before.image2) << path;
        EXPECT_EQ(after.hintChips, before.hintChips) << path;
        // The hint asked for before the load is still pending, unlike the evaluate mode, which the
        // command ends before it reads anything.
        EXPECT_EQ(GameProbe::HintPending(game.form.Game()), 1) << path;
        // The mode change comes before the dialog and stays.
        EXPECT_EQ(StatusOf(game.form).Id, MessageId::StatusMove) << path;
        EXPECT_EQ(game.form.Game().EvaluateMode(), 0) << path;
        EXPECT_FALSE(game.form.Button9.Visible) << path;
    }
}

TEST_F(PositionFiles, CancelledLoadRedraws) {
    Game game(dir.string());
    game.Play("take 111; board 3 3; tip8");
    // Taken after tip8, so the changed pixels further down come from the cancelled load and not
    // from the change of type.
    const Snapshot before(game.form);
    game.form.N4Click();
    EXPECT_EQ(game.form.Game().Neighbourhood(), NeighbourhoodType::Eight);
    EXPECT_EQ(game.form.Game().Board(), before.board);
    EXPECT_EQ(game.form.Game().Stock(), before.stock);
    EXPECT_NE(game.form.Image1.Canvas.Pixels(), before.image1);
    EXPECT_EQ(StatusOf(game.form).Id, MessageId::StatusMove);
    EXPECT_EQ(game.platform.Names(), std::vector<std::string>{"OpenDialog"});
}

}  // namespace
}  // namespace kvadrilon::testing

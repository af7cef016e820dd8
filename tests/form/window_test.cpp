// The window at start-up, the mode commands, "Заново", the hover hints and
// the handlers that only ask the window system for something.
#include <functional>

#include "puzzle/puzzle.h"
#include "scripted_game.h"
#include "test_positions.h"
#include "toolkit/platform.h"

namespace kvadrilon::testing {
namespace {

// Drives the form without a real window: scripts and direct handler calls go in, and captions,
// flags and the log of the scripted platform are read back. The first test builds a bare TForm1,
// while the others use Game, whose form has already been through its start-up. Game state comes
// from the form's Game() or, for flags it does not show, from GameProbe. Scripts run in order on
// one game, so later checks in a test depend on what earlier scripts left behind. The last test
// covers StrToInt by itself.
TEST(StartUp, DesignerStateBeforeFormCreate) {
    ScriptedPlatform platform;
    // Constructed directly, so the values below are those the form has before FormCreate adds
    // hints, drawings and a checked type.
    const TForm1 f(platform, "/home/player/projects/position");
    EXPECT_EQ(f.Caption, "\"Квадрилон\"v1.0");
    EXPECT_EQ(f.Label1.Caption, "Указаная позиция");
    EXPECT_EQ(f.Label3.Caption, "Номер взятой фишки");
    EXPECT_EQ(f.Label104.Caption, "Режим хода");
    EXPECT_EQ(f.Label105.Caption, "Окно подсказки");
    EXPECT_EQ(f.Label103.Caption, "Оценка хода");
    EXPECT_EQ(f.Label107.Caption, "Количество вариантов:");
    EXPECT_EQ(f.Label109.Caption, "Прогресс оценки");
    EXPECT_EQ(f.Label72.Caption, "Глубина просчета");
    EXPECT_EQ(f.Label106.Caption, "0");
    // Two characters is also the limit of the field, and StrToInt reads this text as 5.
    EXPECT_EQ(f.Edit1.Text, "05");
    EXPECT_EQ(f.Edit1.MaxLength, 2);
    EXPECT_EQ(f.Button8.Caption, "Ход");
    EXPECT_EQ(f.Button3.Caption, "Удаление");
    EXPECT_EQ(f.Button4.Caption, "Подсказка");
    EXPECT_EQ(f.Button7.Caption, "Оценка");
    EXPECT_EQ(f.Button9.Caption, "Сделать оценёный ход");
    EXPECT_FALSE(f.Button9.Enabled);
    EXPECT_FALSE(f.Button9.Visible);
    EXPECT_EQ(f.ProgressBar1.Min, 0);
    EXPECT_EQ(f.ProgressBar1.Max, 100);
    EXPECT_EQ(f.ProgressBar1.Position, 0);
    EXPECT_EQ(f.PositionFolder, "/home/player/projects/position");
    for (const TLabel& l : f.ResultLabels) EXPECT_EQ(l.Caption, "");

    // Points at the form's own items, so each caption and shortcut is read from the form and not
    // from a copy.
    const std::pair<const TMenuItem*, std::pair<const char*, int>> menu[] = {
        {&f.N1, {"Файл", 0}},          {&f.N4, {"Загрузка", 120}}, {&f.N3, {"Запись", 116}},
        {&f.N6, {"Заново", 113}},      {&f.N5, {"Выход", 16472}},  {&f.N9, {"Опции", 0}},
        {&f.N8, {"Тип соседства", 0}}, {&f.tip4, {"4", 0}},        {&f.tip6, {"6", 0}},
        {&f.tip8, {"8", 0}},           {&f.N2, {"Помощь", 0}},     {&f.N7, {"Вызов инструкции к программе", 112}},
    };
    for (const auto& [item, expected] : menu) {
        EXPECT_EQ(item->Caption, expected.first);
        EXPECT_EQ(item->ShortCut, expected.second) << expected.first;
    }
}

TEST(StartUp, FormCreateSetsUpTheFirstGame) {
    Game game;
    const TForm1& f = game.form;
    EXPECT_TRUE(f.tip4.Checked);
    EXPECT_FALSE(f.tip6.Checked);
    EXPECT_FALSE(f.tip8.Checked);
    EXPECT_EQ(f.Game().Neighbourhood(), NeighbourhoodType::Four);
    EXPECT_EQ(f.Game().Stock(), FullStock());
    EXPECT_EQ(f.Game().Board(), TBoard{});
    EXPECT_EQ(f.Game().TakenChip(), 0);
    EXPECT_EQ(GameProbe::HintPending(f.Game()), 0);
    // The flags are 0 or 1, so a sum of 0 means that all three are off.
    EXPECT_EQ(GameProbe::DeleteMode(f.Game()) + GameProbe::HintMode(f.Game()) + f.Game().EvaluateMode(), 0);
    EXPECT_EQ(f.Button8.Hint, "Переводит в режим хода");
    EXPECT_EQ(f.Label104.Hint, "Здесь показывается режим в котором в данный момент находится программа");
    EXPECT_EQ(f.Button9.Hint, "Производит ход в соответствии с цепочкой просчитанной оценкой");
    EXPECT_EQ(f.Label106.Hint, "");  // no hint but on the nine controls
    // Drawn: the board's grid, the coloured stock, the hint board's grid.
    const TCanvas blank;
    // Comparing with an untouched canvas shows that something was drawn, not what; the exact
    // picture is not checked here.
    EXPECT_NE(f.Image1.Canvas.Pixels(), blank.Pixels());
    EXPECT_NE(f.Image2.Canvas.Pixels(), blank.Pixels());
    EXPECT_NE(f.Image3.Canvas.Pixels(), blank.Pixels());
    // Start-up must not open a box or ask anything else of the platform.
    EXPECT_TRUE(game.platform.log.empty());
}

TEST(HoverHints, EachControlShowsItsHintOnlyAfterTheMouseWasOnIt) {
    Game game;
    TForm1& f = game.form;
    // Lambdas rather than pointers to the handlers: the sanitizer build
    // (GCC 12, -O1) called the first handler of an array of member-function
    // pointers for every entry once the form had a polymorphic base.
    struct Hinted {
        // Points into the form, so the flag is read afresh after every move; the form must outlive
        // the table.
        bool* shown;
        std::function<void()> move;
    };
    const Hinted controls[] = {
        {&f.Button7.ShowHint, [&f] { f.Button7MouseMove(); }},
        {&f.Button8.ShowHint, [&f] { f.Button8MouseMove(); }},
        {&f.Button3.ShowHint, [&f] { f.Button3MouseMove(); }},
        {&f.Button4.ShowHint, [&f] { f.Button4MouseMove(); }},
        {&f.Button9.ShowHint, [&f] { f.Button9MouseMove(); }},
        {&f.Label103.ShowHint, [&f] { f.Label103MouseMove(); }},
        {&f.Label104.ShowHint, [&f] { f.Label104MouseMove(); }},
        {&f.Label107.ShowHint, [&f] { f.Label107MouseMove(); }},
        {&f.Label72.ShowHint, [&f] { f.Label72MouseMove(); }},
    };
    for (const Hinted& c : controls) EXPECT_FALSE(*c.shown);
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        controls[i].move();
        // After the move at i, entries 0 to i are shown and the rest are not. With i = 2 that is
        // three shown and six hidden, so a hint stays on once given and no handler switches on
        // another control's.
        for (std::size_t j = 0; j < std::size(controls); ++j) EXPECT_EQ(*controls[j].shown, j <= i);
    }
}

struct ModeCase {
    const char* script;
    int evaluate, hint, del;
    const char* label104;
    const char* label1;
};

TEST(Modes, CommandsSetTheFlagsAndTexts) {
    // Each script starts from a board click at 3:5 with a chip taken, so
    // Label1 reads "3:5" before the command.
    const ModeCase cases[] = {
        {"move", 0, 0, 0, "Режим хода", "3:5"},
        {"delete", 0, 0, 1, "Режим удаления", ""},
        {"hint", 0, 1, 0, "Режим подсказки", ""},
        {"evaluate", 1, 1, 0, "Режим оценки", ""},
        {"evaluate; delete", 0, 0, 1, "Режим удаления", ""},
        {"evaluate; hint", 0, 1, 0, "Режим подсказки", ""},
        {"delete; delete", 0, 0, 1, "Режим удаления", ""},
        // A new game starts the labels afresh, as the window's start-up does.
        {"delete; new", 0, 0, 0, "Режим хода", ""},
        {"new", 0, 0, 0, "Режим хода", ""},
        {"delete; new; board 0 0", 0, 0, 0, "Режим  хода", "Неправильный ход"},
        {"evaluate; tip8", 1, 1, 0, "Режим оценки", ""},
    };
    for (const ModeCase& c : cases) {
        // A fresh game for each row, so flags and labels cannot carry over from the row before.
        Game game;
        game.Play("take 213; board 2 4");
        // Shown by hand, because no evaluation has run that would offer the button; the commands
        // then have something to hide.
        game.form.Button9.Enabled = game.form.Button9.Visible = true;
        game.Play(c.script);
        const TForm1& f = game.form;
        EXPECT_EQ(f.Game().EvaluateMode(), c.evaluate) << c.script;
        EXPECT_EQ(GameProbe::HintMode(f.Game()), c.hint) << c.script;
        EXPECT_EQ(GameProbe::DeleteMode(f.Game()), c.del) << c.script;
        EXPECT_EQ(f.Label104.Caption, c.label104) << c.script;
        EXPECT_EQ(f.Label1.Caption, c.label1) << c.script;
        // The number 213 stays as the taken chip even after the chip is laid, and mode commands
        // leave it alone. Of these scripts, only those with "new" reset it to 0.
        EXPECT_EQ(f.Game().TakenChip(), std::string(c.script).find("new") == std::string::npos ? 213 : 0) << c.script;
        const bool onlyChecks = std::string(c.script) == "evaluate; tip8";
        EXPECT_FALSE(f.Button9.Visible && !onlyChecks) << c.script;
    }
}

TEST(Modes, NeighbourhoodItemsAreARadioGroup) {
    Game game;
    // Played one after another on the same game, so each row also has to uncheck the item of the
    // row before. The last row chooses an item twice: it must stay checked, not toggle off.
    const std::pair<const char*, std::array<bool, 3>> cases[] = {{"tip6", {false, true, false}},
                                                                 {"tip8", {false, false, true}},
                                                                 {"tip4", {true, false, false}},
                                                                 {"tip8; tip8", {false, false, true}}};
    for (const auto& [script, checks] : cases) {
        game.Play(script);
        EXPECT_EQ((std::array<bool, 3>{game.form.tip4.Checked, game.form.tip6.Checked, game.form.tip8.Checked}), checks)
            << script;
    }
}

// One type is chosen at a time, so exactly one item is checked; the type
// comes into force at the next click.
TEST(Modes, TheCheckMarksShowTheChosenTypeBeforeItIsInForce) {
    Game game;
    game.Play("tip8");
    EXPECT_EQ((std::array<bool, 3>{game.form.tip4.Checked, game.form.tip6.Checked, game.form.tip8.Checked}),
              (std::array<bool, 3>{false, false, true}));
    // The game still uses the type set at start-up; only the mark has moved.
    EXPECT_EQ(game.form.Game().Neighbourhood(), NeighbourhoodType::Four);
    game.Play("board 0 0");
    EXPECT_EQ(game.form.Game().Neighbourhood(), NeighbourhoodType::Eight);
    // A click on the stock brings the chosen type into force just as a click on the board does.
    game.Play("tip6; stock 0");
    EXPECT_EQ(game.form.Game().Neighbourhood(), NeighbourhoodType::Six);
}

TEST(WindowHandlers, AskTheWindowSystem) {
    Game game;
    // Taken before the handlers run, so the comparison at the end proves that they change nothing
    // in the form.
    const Snapshot before(game.form);
    game.form.FormClick();
    game.form.N7Click();
    game.form.N20Click();
    game.form.N5Click();
    // Names come in the order of the four calls above, one request for each.
    EXPECT_EQ(game.platform.Names(),
              (std::vector<std::string>{"RepaintWindow", "ShowHelp", "ShowStatistics", "CloseMainWindow"}));
    EXPECT_EQ(before.Differences(Snapshot(game.form)), "");
}

// The form words the game's messages itself: every label that shows one,
// and the boxes, read the exact Russian text of the message behind them.
TEST(Texts, TheLabelsAndTheBoxesReadTheRussianTexts) {
    // A clock that stands still makes the time in the final message 0:00 on any machine.
    Game game({},
              [](TForm1& form) { ChangeOptions(form.Game(), [](GameOptions& o) { o.Clock = [] { return 0.0; }; }); });
    game.form.SetTextMaker({});  // the form's own words
    const TForm1& f = game.form;
    game.Play("take 213; new");
    EXPECT_EQ(f.Label3.Caption, "Фишка не взята");
    game.Play("take 213; board 2 4");
    EXPECT_EQ(f.Label104.Caption, "Режим  хода");
    EXPECT_EQ(f.Label110.Caption, "Выложено: 1 из 64");
    game.Play("undo");
    EXPECT_EQ(f.Label1.Caption, "Отменено: 213 на 3:5");
    // The undo above took back the only chip, so the board is empty and an evaluation is refused
    // with a box.
    game.Play("evaluate; board 3 3");
    EXPECT_EQ(game.platform.log.back().text, "Сделайте первый ход сначала!");

    // The last chip of a complete board laid by the player.
    TestPosition p = CompleteBoard(4);
    // Read before the chip is lifted, since afterwards the cell no longer holds its number.
    const std::int32_t last = Cell(p.board, 7, 7);
    Lift(p, {CellIndex(7, 7)});
    // Board and stock must be replaced together: the lifted chip is missing from one and free in
    // the other.
    game.Board() = p.board;
    game.Stock() = p.stock;
    // "move" comes first because the evaluation mode of the earlier script is still on.
    game.Play("move; take " + std::to_string(last) + "; board 7 7");
    EXPECT_EQ(f.Label1.Caption, "Доска заполнена!");
    EXPECT_EQ(f.Label108.Caption, "Позиция завершена");
    // Two moves are 213 on 3:5 and this last chip; the undo adds to its own count without lowering
    // that one. Chips written straight into the board count as no moves, and the refused
    // evaluation counts as no hint.
    EXPECT_EQ(game.platform.log.back().text,
              "Поздравляем! Доска заполнена без подсказок.\n\nВремя: 0:00\nХодов: 2\nОтмен: 1");

    game.form.Game().StartPuzzle(MakePuzzle({NeighbourhoodType::Six, Difficulty::Hard, 12345}));
    // Compares the beginning only, as the number of chips laid depends on the puzzle made.
    EXPECT_EQ(f.Label110.Caption.rfind("Задача 6 · трудная · №12345 —\nвыложено ", 0), 0u) << f.Label110.Caption;
}

TEST(StrToInt, ReadsAsTheToolkitDoes) {
    // Leading spaces, a sign and "$" for hexadecimal are accepted. Hexadecimal may use all 32
    // bits, so "$FFFFFFFF" gives -1. The smallest int is written as a subtraction because
    // 2147483648 does not fit an int.
    const std::pair<const char*, int> good[] = {
        {"05", 5},
        {"0", 0},
        {"-3", -3},
        {"+7", 7},
        {"  12", 12},
        {"99", 99},
        {"$1F", 31},
        {"$ff", 255},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$FFFFFFFF", -1},
    };
    for (const auto& [text, value] : good) EXPECT_EQ(StrToInt(text), value) << text;

    // Spaces count only in front, and a tab not at all. Also refused are a sign or "$" without
    // digits, "0x" as a prefix, and values one step outside the range, such as "$100000000" with
    // its 33 bits.
    for (const char* text : {"", " ", "ab", "5 ", "1.5", "--1", "+", "$", "1e3", "2147483648", "-2147483649",
                             "$100000000", "0x10", "\t5"}) {
        // A try block instead of a throw assertion, because the text of the error is checked too.
        // If StrToInt returns, the next statement records the failure.
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const PlatformError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

}  // namespace
}  // namespace kvadrilon::testing

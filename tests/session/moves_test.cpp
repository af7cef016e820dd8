// Taking, laying, removing and hinting, played as a player clicks.
#include <functional>

#include "scripted_game.h"

namespace kvadrilon::testing {
namespace {

// One played script with the checks its final state must pass. The two strings are plain pointers,
// so they must outlive the test; the tables below use string literals.
struct ClickCase {
    const char* name;
    const char* script;
    std::function<void(const TForm1&)> expect;
};

// googletest finds this overload through the namespace of ClickCase and prints a failing case with
// it. Without it the parameter would be shown as raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name << ": " << c.script; }

// Shared by every table below. Each INSTANTIATE_TEST_SUITE_P line turns the rows of its table into
// separate tests of this fixture.
class ClickScript : public ::testing::TestWithParam<ClickCase> {};

// Every case starts from a new Game, and expect runs once, after the whole script. What holds
// between two steps is therefore seen only if a trace of it remains at the end; a case that needs
// an intermediate state has to stop its script there.
TEST_P(ClickScript, LeavesTheGameAsExpected) {
    Game game;
    game.Play(GetParam().script);
    GetParam().expect(game.form);
}

// Chip indices of the codes used below.
constexpr int i111 = 0, i112 = 1, i213 = 18;

// A lay succeeds only with a chip taken and not yet placed, on an empty cell whose neighbours it
// fits. These cases break one condition after another and check that a refused click leaves both
// board and stock as they were.
const ClickCase kMoveCases[] = {
    {"the typical move", "take 213; board 2 4",
     [](const TForm1& f) {
         EXPECT_EQ(Cell(f.Game().Board(), 2, 4), 213);
         EXPECT_EQ(f.Game().Stock()[i213], UsedChip);
         // Scripts count columns and rows from 0, column first, while the label counts from 1:
         // board 2 4 reads 3:5.
         EXPECT_EQ(f.Label1.Caption, "3:5");
         EXPECT_EQ(f.Label3.Caption, "213");
         EXPECT_EQ(StatusOf(f).Id, MessageId::StatusMoveAfterClick);
         // Laying does not let go of the chip. It stays the taken one, and the placed flag checked
         // next marks that it has been used.
         EXPECT_EQ(f.Game().TakenChip(), 213);
         EXPECT_EQ(GameProbe::ChipPlaced(f.Game()), 1);
         EXPECT_EQ(FreeChipCount(f.Game().Stock()), 63);
     }},
    {"any mouse button lays alike", "take 213; board 2 4 right",
     [](const TForm1& f) {
         EXPECT_EQ(Cell(f.Game().Board(), 2, 4), 213);
         EXPECT_EQ(f.Label1.Caption, "3:5");
     }},
    {"the laid chip is not laid a second time", "take 213; board 2 4; board 6 6",
     [](const TForm1& f) {
         // The chip is still the taken one here, yet a second click with it is refused and the
         // stock still lacks one chip only.
         EXPECT_EQ(Cell(f.Game().Board(), 6, 6), 0);
         EXPECT_EQ(VerdictOf(f).Id, MessageId::WrongMove);
         EXPECT_EQ(ChipCount(FreeChips(f.Game().Stock())), 63);
     }},
    {"no chip taken", "board 0 0",
     [](const TForm1& f) {
         EXPECT_EQ(VerdictOf(f).Id, MessageId::WrongMove);
         EXPECT_EQ(FreeChipCount(f.Game().Stock()), 64);
         EXPECT_EQ(GameProbe::CurX(f.Game()), 0);
     }},
    {"an occupied cell", "take 213; board 2 4; take 214; board 2 4",
     [](const TForm1& f) {
         EXPECT_EQ(Cell(f.Game().Board(), 2, 4), 213);
         // 214 was taken but refused, so its stock entry still holds its code. The entry becomes
         // UsedChip only when the chip is really laid.
         EXPECT_EQ(f.Game().Stock()[ChipIndex(214)], 214);
         EXPECT_EQ(VerdictOf(f).Id, MessageId::WrongMove);
     }},
    {"a neighbour that does not fit", "take 111; board 0 0; take 444; board 1 0",
     [](const TForm1& f) {
         // 444 differs from 111 by 3 in every digit, and (1, 0) shares a side with (0, 0), so the
         // click is refused. The next case uses the same two chips on a diagonal, where type 4
         // does not compare them.
         EXPECT_EQ(Cell(f.Game().Board(), 1, 0), 0);
         EXPECT_EQ(f.Game().Stock()[63], 444);
         EXPECT_EQ(VerdictOf(f).Id, MessageId::WrongMove);
     }},
    {"a diagonal is no neighbour of type 4", "take 111; board 0 0; take 444; board 1 1",
     [](const TForm1& f) { EXPECT_EQ(Cell(f.Game().Board(), 1, 1), 444); }},
    {"taken back in delete mode, then a move click where it fits",
     "take 213; board 2 4; delete; board 2 4; move; board 5 5",
     [](const TForm1& f) {
         // The label follows the click even though nothing is laid: board 5 5 gives 6:6 over a
         // cell that stays empty.
         EXPECT_EQ(f.Label1.Caption, "6:6");
         EXPECT_EQ(Cell(f.Game().Board(), 5, 5), 0);
         EXPECT_EQ(Cell(f.Game().Board(), 2, 4), 0);
         EXPECT_EQ(f.Game().Stock()[i213], 213);
         // Removing the chip does not reset the flag set when it was laid. So 213 is back in the
         // stock and still the taken chip, but has to be taken again before it can be laid.
         EXPECT_EQ(GameProbe::ChipPlaced(f.Game()), 1);
         EXPECT_EQ(f.Game().TakenChip(), 213);
     }},
    {"a different chip removed, then the taken chip laid",
     "take 111; board 0 0; take 112; delete; board 0 0; move; board 3 3",
     [](const TForm1& f) {
         // 112 was taken after 111 was laid and had not been placed itself. Removing 111 in
         // between leaves it ready, unlike the case above, where the removed chip was the taken
         // one.
         EXPECT_EQ(Cell(f.Game().Board(), 3, 3), 112);
         EXPECT_EQ(f.Game().Stock()[i112], UsedChip);
         EXPECT_EQ(f.Game().Stock()[i111], 111);
         EXPECT_EQ(Cell(f.Game().Board(), 0, 0), 0);
     }},
    {"a crossed-out stock place keeps the taken chip in move mode",
     "take 111; board 0 0; take 112; take 111; board 1 0",
     [](const TForm1& f) {
         // The second click on 111 finds its place used and is ignored, so the index stays 1 and
         // 112 is what gets laid. In hint mode the same click drops the taken chip; see
         // kTakenChipCases.
         EXPECT_EQ(Cell(f.Game().Board(), 1, 0), 112);
         EXPECT_EQ(f.Game().Stock()[i112], UsedChip);
         EXPECT_EQ(GameProbe::TakenIndex(f.Game()), i112);
     }},
    {"a stock click clears the position label", "take 111; board 0 0; take 112",
     [](const TForm1& f) {
         EXPECT_EQ(f.Label1.Caption, "");
         EXPECT_EQ(f.Label3.Caption, "112");
         // Taking a chip from the stock clears the placed flag, which is what allows the next lay.
         EXPECT_EQ(GameProbe::ChipPlaced(f.Game()), 0);
     }},
};
// Cases are numbered by their position in the table, so a row inserted in the middle renames the
// tests after it, which matters to filters that use those numbers.
INSTANTIATE_TEST_SUITE_P(Move, ClickScript, ::testing::ValuesIn(kMoveCases));

// A delete click empties the cell, gives the chip back to its stock entry and moves the current
// cell to the one clicked. The taken chip and its placed flag stay as they were.
const ClickCase kDeleteCases[] = {
    {"a chip goes back into the stock", "take 213; board 2 4; delete; board 2 4",
     [](const TForm1& f) {
         EXPECT_EQ(Cell(f.Game().Board(), 2, 4), 0);
         EXPECT_EQ(f.Game().Stock()[i213], 213);
         EXPECT_EQ(StatusOf(f).Id, MessageId::StatusDelete);
         EXPECT_EQ(f.Label1.Caption, "");
         EXPECT_EQ(f.Game().TakenChip(), 213);
         EXPECT_EQ(GameProbe::ChipPlaced(f.Game()), 1);
         // The removal records its cell in CurX and CurY. A pending hint uses the same pair as its
         // target, which one of the stale offers in kHintCases depends on.
         EXPECT_EQ(GameProbe::CurX(f.Game()), 2);
         EXPECT_EQ(GameProbe::CurY(f.Game()), 4);
     }},
    {"an empty cell changes only the mode text", "delete; board 4 4",
     [](const TForm1& f) {
         EXPECT_EQ(StatusOf(f).Id, MessageId::StatusDelete);
         EXPECT_EQ(f.Label1.Caption, "");
         EXPECT_EQ(FreeChipCount(f.Game().Stock()), 64);
     }},
    {"a blocked cell is cleared and no stock entry touched", "put 3 3 777; delete; board 3 3",
     [](const TForm1& f) {
         EXPECT_EQ(Cell(f.Game().Board(), 3, 3), 0);
         // 777 is no chip code. The numbering that puts 213 at 18 would put it at 126, beyond the
         // 64 entries, so the removal must clear the cell without writing to the stock.
         EXPECT_EQ(f.Game().Stock(), FullStock());
     }},
};
INSTANTIATE_TEST_SUITE_P(Delete, ClickScript, ::testing::ValuesIn(kDeleteCases));

// The chips that fit cell (1, 0) next to 111 under type 4: every digit 1 or 2.
std::array<std::int32_t, 64> OffersNextTo111() {
    // Starts with all entries 0, the mark of a blank place on the hint board.
    std::array<std::int32_t, 64> offers{};
    for (int i = 0; i < 64; ++i) {
        const int c = ChipCode(i);
        // The three quotients are the hundreds, tens and units digits. 112 gives 1, 1, 2 and is
        // kept; 213 ends in 3 and stays blank. Digits 1 and 2 make eight codes, and leaving out
        // 111, which is already on the board, leaves seven offers. Each sits at its own stock
        // index, so the comparison checks places as well as codes.
        if (i != i111 && c / 100 <= 2 && c / 10 % 10 <= 2 && c % 10 <= 2) offers[i] = c;
    }
    return offers;
}

// A hint click on an empty cell remembers the cell, fills the hint board and drops the taken chip.
// A later hint-board click lays the offered chip there, but only after checking stock and
// neighbours again, because the game may have changed since the offer.
const ClickCase kHintCases[] = {
    {"an empty cell offers exactly its candidates", "take 111; board 0 0; take 444; hint; board 1 0",
     [](const TForm1& f) {
         EXPECT_EQ(GameProbe::HintChips(f.Game()), OffersNextTo111());
         EXPECT_EQ(GameProbe::HintPending(f.Game()), 1);
         // 444 was in hand before the hint; a step that offers chips takes it away.
         EXPECT_EQ(f.Game().TakenChip(), 0);
         EXPECT_EQ(f.Label1.Caption, "2:1");
         EXPECT_EQ(StatusOf(f).Id, MessageId::StatusHint);
     }},
    {"an occupied cell: blank offer, pending, and a hint-board click lays nothing",
     "take 111; board 0 0; hint; board 0 0; hintboard 112",
     [](const TForm1& f) {
         // The hint is still pending after the hint-board click, since an occupied cell offered
         // nothing at all. Compare the blank place among real offers further down, where the click
         // ends the hint.
         EXPECT_EQ(GameProbe::HintPending(f.Game()), 1);
         EXPECT_EQ(f.Game().Stock()[i112], 112);
         EXPECT_EQ(FreeChipCount(f.Game().Stock()), 63);
         EXPECT_EQ(f.Game().TakenChip(), 111);
     }},
    {"an offered chip is laid on the remembered cell", "take 111; board 0 0; hint; board 1 0; hintboard 112",
     [](const TForm1& f) {
         EXPECT_EQ(Cell(f.Game().Board(), 1, 0), 112);
         EXPECT_EQ(f.Game().Stock()[i112], UsedChip);
         EXPECT_EQ(GameProbe::HintPending(f.Game()), 0);
         EXPECT_EQ(f.Label1.Caption, "2:1");
     }},
    {"after a placement further hint-board clicks do nothing",
     "take 111; board 0 0; hint; board 1 0; hintboard 112; hintboard 121",
     [](const TForm1& f) {
         EXPECT_EQ(Cell(f.Game().Board(), 1, 0), 112);
         // 121 was among the offers too and would fit beside 111. It stays in the stock only
         // because the first placement ended the hint. 64 less 111 and 112 gives the 62 below.
         EXPECT_EQ(f.Game().Stock()[ChipIndex(121)], 121);
         EXPECT_EQ(FreeChipCount(f.Game().Stock()), 62);
     }},
    {"a blank place of the hint board lays nothing and ends the hint",
     "take 111; board 0 0; hint; board 1 0; hintboard 444",
     [](const TForm1& f) {
         // 444 does not fit beside 111, so its place on the hint board is blank. Clicking it uses
         // up the hint.
         EXPECT_EQ(Cell(f.Game().Board(), 1, 0), 0);
         EXPECT_EQ(FreeChipCount(f.Game().Stock()), 63);
         EXPECT_EQ(GameProbe::HintPending(f.Game()), 0);
     }},
    {"a stock click ends the hint", "take 111; board 0 0; hint; board 1 0; take 444; hintboard 112",
     [](const TForm1& f) {
         EXPECT_EQ(Cell(f.Game().Board(), 1, 0), 0);
         EXPECT_EQ(f.Game().Stock()[i112], 112);
     }},
    {"a stale offer: the chip was laid elsewhere since",
     "take 111; board 0 0; hint; board 1 0; put 7 7 112; hintboard 112",
     [](const TForm1& f) {
         // The offer still shows 112, but its stock entry is already used. Without a second look
         // at the stock the same chip would lie on two cells.
         EXPECT_EQ(Cell(f.Game().Board(), 1, 0), 0);
         EXPECT_EQ(Cell(f.Game().Board(), 7, 7), 112);
         EXPECT_EQ(f.Game().Stock()[i112], UsedChip);
         EXPECT_EQ(GameProbe::HintPending(f.Game()), 0);
     }},
    {"a stale offer: a neighbour that does not fit arrived since",
     "take 111; board 0 0; hint; board 1 0; put 2 0 444; hintboard 112",
     [](const TForm1& f) {
         // The new 444 at (2, 0) touches the remembered cell (1, 0), and 112 does not fit beside
         // it. The neighbours are therefore compared at the hint-board click, not just when the
         // offer is made.
         EXPECT_EQ(Cell(f.Game().Board(), 1, 0), 0);
         EXPECT_EQ(f.Game().Stock()[i112], 112);
     }},
    {"a stale offer: a removal moved the remembered cell beside a chip that does not fit",
     "take 111; board 0 0; take 333; board 5 5; take 444; board 6 5; hint; board 1 0; delete; board 5 5; "
     "hintboard 112",
     [](const TForm1& f) {
         // Deleting at (5, 5) moved the current cell there from (1, 0), so the hint now aims at
         // (5, 5). Its neighbour (6, 5) holds 444, and 112 does not fit. The chip lands on neither
         // cell, and the refusal ends the hint. 333 and 444 differ by 1 in each digit, which is
         // why the setup can lay them side by side.
         EXPECT_EQ(GameProbe::CurX(f.Game()), 5);
         EXPECT_EQ(Cell(f.Game().Board(), 5, 5), 0);
         EXPECT_EQ(Cell(f.Game().Board(), 1, 0), 0);
         EXPECT_EQ(f.Game().Stock()[i112], 112);
         EXPECT_EQ(f.Game().Stock()[ChipIndex(333)], 333);
         EXPECT_EQ(GameProbe::HintPending(f.Game()), 0);
     }},
    {"a hint survives mode changes", "take 111; board 0 0; hint; board 1 0; move; hintboard 112",
     [](const TForm1& f) {
         EXPECT_EQ(Cell(f.Game().Board(), 1, 0), 112);
         EXPECT_EQ(f.Game().Stock()[i112], UsedChip);
     }},
    {"a new game ends the hint: its board is cleared", "take 111; board 0 0; hint; board 1 0; move; new; hintboard 112",
     [](const TForm1& f) {
         EXPECT_EQ(Cell(f.Game().Board(), 1, 0), 0);
         EXPECT_EQ(f.Game().Stock(), FullStock());
         EXPECT_EQ(GameProbe::HintPending(f.Game()), 0);
     }},
    {"a hint step that offers takes the chip away", "take 213; hint; board 2 4; move; board 2 4",
     [](const TForm1& f) {
         // The hint on the empty cell dropped 213, so the move click that follows has no chip to
         // lay and is refused like a click with nothing taken.
         EXPECT_EQ(f.Game().TakenChip(), 0);
         EXPECT_EQ(Cell(f.Game().Board(), 2, 4), 0);
         EXPECT_EQ(VerdictOf(f).Id, MessageId::WrongMove);
     }},
};
INSTANTIATE_TEST_SUITE_P(Hint, ClickScript, ::testing::ValuesIn(kHintCases));

// Mode changes keep the taken chip. A new game, an undo, a redo, a hint that offers chips, and a
// click on a used stock place in hint mode drop it, and where Label3 is checked it must say so.
const ClickCase kTakenChipCases[] = {
    {"taken in hint mode, laid after \"Ход\"", "hint; take 213; move; board 2 4",
     [](const TForm1& f) { EXPECT_EQ(Cell(f.Game().Board(), 2, 4), 213); }},
    {"a crossed-out stock place in hint mode takes the chip away",
     "take 111; board 0 0; take 112; hint; take 111; move; board 1 0",
     [](const TForm1& f) {
         // Differs from move mode, where the same click on the used place of 111 leaves 112 in
         // hand.
         EXPECT_EQ(f.Game().TakenChip(), 0);
         EXPECT_EQ(Cell(f.Game().Board(), 1, 0), 0);
         EXPECT_EQ(VerdictOf(f).Id, MessageId::WrongMove);
     }},
    {"the taken chip survives every mode", "take 213; delete; evaluate; hint; move; board 2 4",
     [](const TForm1& f) { EXPECT_EQ(Cell(f.Game().Board(), 2, 4), 213); }},
    {"\"Заново\" drops the taken chip and its label says so", "take 213; new; board 2 4",
     [](const TForm1& f) {
         EXPECT_EQ(f.Game().TakenChip(), 0);
         EXPECT_EQ(f.Label3.Caption, RussianText({MessageId::NoChipTaken}));
         EXPECT_EQ(VerdictOf(f).Id, MessageId::WrongMove);
         EXPECT_EQ(FreeChipCount(f.Game().Stock()), 64);
     }},
    {"an undo drops the taken chip and its label says so", "take 111; board 0 0; take 112; undo",
     [](const TForm1& f) {
         EXPECT_EQ(f.Game().TakenChip(), 0);
         EXPECT_EQ(f.Label3.Caption, RussianText({MessageId::NoChipTaken}));
     }},
    {"a redo drops it as well", "take 111; board 0 0; undo; take 112; redo",
     [](const TForm1& f) {
         EXPECT_EQ(f.Game().TakenChip(), 0);
         // The undo comes before 112 is taken, so it is the redo alone that must empty the hand
         // and rewrite the label.
         EXPECT_EQ(f.Label3.Caption, RussianText({MessageId::NoChipTaken}));
     }},
    {"a hint step that offers chips drops the taken chip", "take 213; hint; board 2 4",
     [](const TForm1& f) {
         EXPECT_EQ(f.Game().TakenChip(), 0);
         EXPECT_EQ(f.Label3.Caption, RussianText({MessageId::NoChipTaken}));
     }},
    {"a hint step on an occupied cell keeps it", "take 111; board 0 0; take 213; hint; board 0 0",
     [](const TForm1& f) {
         // An occupied cell gets no offers, so the hint step has no reason to take 213 away.
         EXPECT_EQ(f.Game().TakenChip(), 213);
         EXPECT_EQ(f.Label3.Caption, "213");
     }},
    {"a chip taken again after the drop is laid", "take 213; new; take 213; board 2 4",
     [](const TForm1& f) {
         EXPECT_EQ(Cell(f.Game().Board(), 2, 4), 213);
         EXPECT_EQ(f.Label3.Caption, "213");
     }},
    {"\"Заново\" empties the board", "take 213; board 2 4; take 111; board 0 0; new",
     [](const TForm1& f) {
         EXPECT_EQ(Cell(f.Game().Board(), 2, 4), 0);
         EXPECT_EQ(f.Game().Stock(), FullStock());
         EXPECT_EQ(f.Label1.Caption, "");
         EXPECT_EQ(GameProbe::TakenIndex(f.Game()), 0);
         EXPECT_EQ(GameProbe::ChipPlaced(f.Game()), 1);
     }},
};
INSTANTIATE_TEST_SUITE_P(TakenChip, ClickScript, ::testing::ValuesIn(kTakenChipCases));

// The menu items only change their check marks; the game takes the type over at a later click on
// the board or stock. Type 6 counts one diagonal and not the other: 111 at (1, 0) bars 444 from
// (0, 1), while 111 at (0, 0) does not bar it from (1, 1).
const ClickCase kNeighbourhoodCases[] = {
    {"a new type is in force at the next board click", "take 111; board 0 0; tip8; take 444; board 1 1",
     [](const TForm1& f) {
         EXPECT_EQ(f.Game().Neighbourhood(), NeighbourhoodType::Eight);
         // Under type 4 the same two chips may lie on this diagonal, so the refusal shows that the
         // click itself picked up type 8.
         EXPECT_EQ(Cell(f.Game().Board(), 1, 1), 0);
         EXPECT_EQ(VerdictOf(f).Id, MessageId::WrongMove);
     }},
    {"the items do not read the type themselves", "tip6",
     [](const TForm1& f) {
         EXPECT_EQ(f.Game().Neighbourhood(), NeighbourhoodType::Four);
         EXPECT_FALSE(f.tip4.Checked);
         EXPECT_TRUE(f.tip6.Checked);
         EXPECT_FALSE(f.tip8.Checked);
     }},
    {"type 6 holds the lower-left diagonal", "tip6; take 111; board 1 0; take 444; board 0 1",
     [](const TForm1& f) { EXPECT_EQ(Cell(f.Game().Board(), 0, 1), 0); }},
    {"type 6 leaves out the other diagonal", "tip6; take 111; board 0 0; take 444; board 1 1",
     [](const TForm1& f) { EXPECT_EQ(Cell(f.Game().Board(), 1, 1), 444); }},
};
INSTANTIATE_TEST_SUITE_P(Neighbourhood, ClickScript, ::testing::ValuesIn(kNeighbourhoodCases));

TEST(Neighbourhood, ShowsOnlyAtTheNextRedraw) {
    Game game;
    game.Play("take 111; board 3 3");
    // Taken after the chip is laid and before the type changes, so a later difference in Image1
    // comes from the type alone.
    const Snapshot before(game.form);
    game.Play("tip8");
    EXPECT_EQ(game.form.Image1.Canvas.Pixels(), before.image1);
    game.Play("stock 0");  // the laid chip: nothing taken, only the redraw
    EXPECT_EQ(game.form.Game().Neighbourhood(), NeighbourhoodType::Eight);
    EXPECT_NE(game.form.Image1.Canvas.Pixels(), before.image1);
}

TEST(HintBoard, ShowsTheOffersAndKeepsThemAfterThePlacement) {
    Game game;
    // A canvas nothing was drawn on, as the reference for an empty hint board.
    const TCanvas blank;
    game.Play("take 111; board 0 0; hint; board 0 0");
    EXPECT_EQ(game.form.Image3.Canvas.Pixels(), blank.Pixels());
    game.Play("board 1 0");
    const auto offered = game.form.Image3.Canvas.Pixels();
    EXPECT_NE(offered, blank.Pixels());
    game.Play("hintboard 112");
    // The picture stays although the hint has ended and further clicks on it lay nothing.
    EXPECT_EQ(game.form.Image3.Canvas.Pixels(), offered);
}

// A click outside an image, wherever the front end got it from, is no click.
TEST(Clicks, OutsideTheImagesChangeNothing) {
    // The images are 240 pixels wide and high, so 0 to 239 is inside. With cells of 30 pixels, -1
    // / 30 is 0 in C++, so a position turned into a cell without a range check would count as the
    // first one. The last pair spells the smallest int as a difference because 2147483648 does not
    // fit an int literal.
    const std::pair<int, int> outside[] = {
        {-1, 0}, {0, -1}, {240, 0}, {0, 240}, {-30, -30}, {239, 240}, {100000, 5}, {5, -100000}, {-2147483647 - 1, 0}};
    for (const char* mode : {"move", "delete", "hint", "evaluate"}) {
        Game game;
        // Leaves a hint with real offers pending, so a click let through on any image has
        // something to change.
        game.Play("take 111; board 0 0; take 112; hint; board 1 0");
        game.Play(mode);
        const Snapshot before(game.form);
        const std::size_t calls = game.platform.log.size();
        for (auto [x, y] : outside) {
            game.form.Image1MouseDown(TMouseButton::Left, 0, x, y);
            game.form.Image2MouseDown(TMouseButton::Left, 0, x, y);
            game.form.Image3MouseDown(TMouseButton::Left, 0, x, y);
        }
        EXPECT_EQ(before.Differences(Snapshot(game.form)), "") << mode;
        // The form may look the same after a call to the platform, so the length of its log is
        // compared as well.
        EXPECT_EQ(game.platform.log.size(), calls) << mode;
    }
}

TEST(Clicks, TheLastPixelOfAnImageIsItsLastCell) {
    Game game;
    game.form.Image2MouseDown(TMouseButton::Left, 0, 239, 239);
    // 239 / 30 is 7, and row 7, column 7 of the stock is index 7 * 8 + 7 = 63, the place of 444.
    EXPECT_EQ(game.form.Game().TakenChip(), 444);
    game.form.Image1MouseDown(TMouseButton::Middle, 0, 239, 239);
    EXPECT_EQ(Cell(game.form.Game().Board(), 7, 7), 444);
    EXPECT_EQ(game.form.Label1.Caption, "8:8");
}

}  // namespace
}  // namespace kvadrilon::testing

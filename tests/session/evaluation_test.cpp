// Evaluation requests from board clicks, the result grid, and the replay of
// the evaluated chain.
#include "messages/cell_text.h"
#include "model/position_check.h"
#include "scripted_game.h"
#include "test_positions.h"
#include "ui/drawing.h"

namespace kvadrilon::testing {
namespace {

// Both fields are assigned directly, with no click and so no redraw: labels keep what they said
// before. A test that needs the form to notice the new position has to cause a redraw itself, as
// AFullBoardHasNothingToPropose does with "stock 0".
void SetPosition(Game& game, const TestPosition& p) {
    game.Board() = p.board;
    game.Stock() = p.stock;
}

// The complete board of type 4 with four chips lifted: every chain of four
// moves lays every free chip.  Cells 4 and 23 take two of the free chips,
// cell 5 three and cell 61 only its own.
constexpr int kLifted[] = {4, 5, 23, 61};
TestPosition FourLifted() {
    TestPosition p = CompleteBoard(4);
    // The cells come from kLifted so that the test which looks for the most constrained cell walks
    // exactly the cells emptied here.
    Lift(p, {kLifted[0], kLifted[1], kLifted[2], kLifted[3]});
    return p;
}

// Board commands count from zero, while the labels count from one. Cell 5 gives "board 0 5", and a
// click on "board 4 4" is later read back as "5:5".
std::string BoardClick(int cell) { return "board " + std::to_string(CellX(cell)) + " " + std::to_string(CellY(cell)); }

// Works out independently what the hint board should offer for a cell: slot i holds the code of
// chip i if it fits, otherwise 0. It reads the stock and board as they are at the call, so a test
// that replays a chain must call it before the first move.
std::array<std::int32_t, 64> OfferOf(const TForm1& f, int cell) {
    std::array<std::int32_t, 64> offer{};
    const TChipSet cand =
        CandidateChips(f.Game().Neighbourhood(), f.Game().Stock(), f.Game().Board(), CellX(cell), CellY(cell));
    for (int i = 0; i < 64; ++i)
        if (Contains(cand, i)) offer[i] = ChipCode(i);
    return offer;
}

// True when a pixel of the frame colour lies inside the cell.
bool Framed(const TCanvas& image, int column, int row) {
    // A cell is 30 pixels square and the upper bounds are exclusive, so a neighbour's first pixel
    // row or column is not counted. Column 0, row 5 covers x 0 to 29 and y 150 to 179.
    for (int x = column * 30; x < column * 30 + 30; ++x)
        for (int y = row * 30; y < row * 30 + 30; ++y)
            if (image.Pixel(x, y) == FrameBlue) return true;
    return false;
}

// Returns copies of the captions, so that a test can compare them with the labels after further
// play.
std::vector<std::string> Results(const TForm1& f) {
    std::vector<std::string> texts;
    for (const TLabel& l : f.ResultLabels) texts.push_back(l.Caption);
    return texts;
}

// Plays the chain until Button9 hides; returns the number of presses.
int ReplayToTheEnd(Game& game) {
    // The limit of 70 lies above the 64 cells of the board. If the button never hid, the loop
    // would still end and the caller's comparison of the count would fail, instead of the test
    // hanging.
    int presses = 0;
    while (game.form.Button9.Visible && presses < 70) {
        game.form.Button9Click();
        ++presses;
        // Checked after each press, not only at the end, so that an illegal position in the middle
        // of a chain is noticed even if later moves cover it.
        EXPECT_FALSE(CheckPosition(game.form.Game().Board(), game.form.Game().Stock()));
    }
    return presses;
}

// Follows one evaluation from click to last replayed move. The first half checks what the search
// leaves behind, the second that replaying lays exactly that chain and leaves the result grid and
// the remembered cell alone.
TEST(Evaluation, FromAnEmptyCellProposesItAndPlaysTheChainToItsEnd) {
    Game game;
    SetPosition(game, FourLifted());
    GameMessage labelWhileSearching;
    // The counting label is replaced once the search is over, so it can only be read from inside a
    // platform call. The test on None keeps the status seen at the first repaint and ignores later
    // ones.
    game.platform.onCall = [&](const ScriptedPlatform::Call& c) {
        if (c.name == "RepaintWindow" && labelWhileSearching.Id == MessageId::None)
            labelWhileSearching = StatusOf(game.form);
    };
    const int start = 5;
    const auto offer = OfferOf(game.form, start);
    game.Play("evaluate; " + BoardClick(start));
    const TForm1& f = game.form;

    EXPECT_EQ(labelWhileSearching.Id, MessageId::StatusCounting);
    EXPECT_EQ(game.platform.Names(), (std::vector<std::string>{"RepaintWindow", "Beep", "ShowMessage"}));
    EXPECT_EQ(game.platform.log.back().message.Id, MessageId::EvaluationDone);
    EXPECT_EQ(StatusOf(f).Id, MessageId::StatusEvaluation);
    EXPECT_EQ(f.Label1.Caption, CellText(CellX(start), CellY(start)));
    EXPECT_EQ(CellIndex(GameProbe::CurX(f.Game()), GameProbe::CurY(f.Game())), start);
    EXPECT_EQ(GameProbe::HintChips(f.Game()), offer);
    EXPECT_EQ(GameProbe::HintPending(f.Game()), 1);
    // Chain steps count from 1, so slot 1 holds the first move. ChainStep is the number of steps
    // already played, which is why it is still 0 below.
    EXPECT_EQ(GameProbe::ChainCells(f.Game())[1], start);
    // Four free chips and a depth of 5: chains that lay every free chip,
    // so the chips that begin one read "Yes", the others that fit "No".
    for (int k = 0; k < 64; ++k) {
        const std::string& text = f.ResultLabels[k].Caption;
        if (offer[k] == 0) {
            EXPECT_EQ(text, "x") << k;
        } else {
            EXPECT_TRUE(text == "Yes" || text == "No") << k << " " << text;
        }
    }
    // A step holds a set of chips, and the replay lays the lowest of them. That chip must be one
    // of those graded "Yes".
    EXPECT_EQ(f.ResultLabels[LowestChip(GameProbe::ChainSets(f.Game())[1])].Caption, "Yes");
    EXPECT_TRUE(f.Button9.Visible);
    EXPECT_TRUE(f.Button9.Enabled);
    EXPECT_EQ(GameProbe::ChainStep(f.Game()), 0);
    EXPECT_TRUE(Framed(f.Image1.Canvas, CellX(start), CellY(start)));
    // The hint board shows chip indices in columns of eight: index 13 would be column 1, row 5.
    const int first = LowestChip(GameProbe::ChainSets(f.Game())[1]);
    EXPECT_TRUE(Framed(f.Image3.Canvas, first / 8, first % 8));

    // These four are copies, whereas f refers to the live form. Without them the checks after the
    // replay would compare the form with itself.
    const auto label1 = f.Label1.Caption;
    const auto results = Results(f);
    const auto chainCells = GameProbe::ChainCells(f.Game());
    const auto chainSets = GameProbe::ChainSets(f.Game());
    // One press lays one chip, so four free chips take four presses and leave the stock empty.
    EXPECT_EQ(ReplayToTheEnd(game), 4);
    EXPECT_EQ(FreeChipCount(f.Game().Stock()), 0);
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(Cell(f.Game().Board(), CellX(chainCells[s]), CellY(chainCells[s])),
                  ChipCode(LowestChip(chainSets[s])));
    EXPECT_EQ(GameProbe::ChainStep(f.Game()), 4);
    EXPECT_FALSE(f.Button9.Enabled);
    // The last move fills the board, which the label below it says.
    EXPECT_NE(f.Label1.Caption, label1);
    EXPECT_EQ(VerdictOf(f).Id, MessageId::BoardFilled);
    EXPECT_EQ(Results(f), results);
    // The replay lays chips on other cells too, but the remembered cell stays the one the
    // evaluation started from.
    EXPECT_EQ(CellIndex(GameProbe::CurX(f.Game()), GameProbe::CurY(f.Game())), start);
}

// A click on a taken cell leaves the choice of the starting cell to the search. Label, remembered
// cell, hints, chain and frame must then all name the chosen cell and not the clicked one.
TEST(Evaluation, FromAnOccupiedCellNamesTheMostConstrainedCell) {
    Game game;
    SetPosition(game, FourLifted());
    // The empty cell with the fewest fitting chips, which the test expects to
    // be the only one with that count.
    int fewest = -1, fewestCount = 100, ties = 0;
    for (int cell : kLifted) {
        const int n = ChipCount(CandidateChips(NeighbourhoodType::Four, game.form.Game().Stock(),
                                               game.form.Game().Board(), CellX(cell), CellY(cell)));
        if (n < fewestCount) {
            fewest = cell;
            fewestCount = n;
            // A new minimum cancels ties found at a higher count. With counts 2, 3, 2 and 1 for
            // cells 4, 5, 23 and 61, cell 23 ties with cell 4, then cell 61 takes over and the
            // count of ties returns to 0.
            ties = 0;
        } else if (n == fewestCount) {
            ++ties;
        }
    }
    ASSERT_EQ(ties, 0) << "the test position needs one most constrained cell";
    const auto offer = OfferOf(game.form, fewest);
    game.Play("evaluate; board 0 0");
    const TForm1& f = game.form;
    EXPECT_EQ(f.Label1.Caption, CellText(CellX(fewest), CellY(fewest)));
    EXPECT_EQ(CellIndex(GameProbe::CurX(f.Game()), GameProbe::CurY(f.Game())), fewest);
    EXPECT_EQ(GameProbe::HintChips(f.Game()), offer);
    EXPECT_EQ(GameProbe::ChainCells(f.Game())[1], fewest);
    EXPECT_TRUE(Framed(f.Image1.Canvas, CellX(fewest), CellY(fewest)));
    EXPECT_FALSE(Framed(f.Image1.Canvas, 0, 0));
}

// At depth 1 the chain is a single move, so one fitting chip carries a number, the other fitting
// ones read "No" and the rest "x".
TEST(Evaluation, DepthOneGradesOnlyTheBestChip) {
    Game game;
    SetPosition(game, FourLifted());
    const int start = 5;
    const auto offer = OfferOf(game.form, start);
    const int fitting = static_cast<int>(std::count_if(offer.begin(), offer.end(), [](int c) { return c != 0; }));
    // With a single fitting chip there would be none left to read "No", and the split checked
    // below would prove nothing.
    ASSERT_GE(fitting, 2);
    game.Play("depth 1; evaluate; " + BoardClick(start));
    const TForm1& f = game.form;
    int graded = 0, no = 0;
    for (int k = 0; k < 64; ++k) {
        const std::string& text = f.ResultLabels[k].Caption;
        if (offer[k] == 0) {
            EXPECT_EQ(text, "x");
        } else if (text == "No") {
            ++no;
        } else {
            ++graded;
            // stoi throws on text that does not start with a number, so a "Yes" here fails the
            // test as well.
            EXPECT_GT(std::stoi(text), 0) << text;
            EXPECT_EQ(LowestChip(GameProbe::ChainSets(f.Game())[1]), k);
        }
    }
    EXPECT_EQ(graded, 1);
    EXPECT_EQ(no, fitting - 1);
    // The bound follows from the offer: with three fitting chips the label may show 0, 1 or 2.
    const int variants = std::stoi(f.Label106.Caption);
    EXPECT_GE(variants, 0);
    EXPECT_LE(variants, fitting - 1);
    // An empty set in slot 2 marks the end of the chain after its first move, which is why the
    // replay below takes one press.
    EXPECT_EQ(GameProbe::ChainSets(f.Game())[2], TChipSet{0});
    EXPECT_EQ(ReplayToTheEnd(game), 1);
    EXPECT_EQ(Cell(f.Game().Board(), CellX(start), CellY(start)),
              ChipCode(LowestChip(GameProbe::ChainSets(f.Game())[1])));
}

// Depth 0 runs no search, so the click must leave the stored chain and the grid as they were and
// only rewind the chain to its start.
TEST(Evaluation, DepthZeroOffersTheEarlierChainAgain) {
    Game game;
    SetPosition(game, FourLifted());
    // Cell 2, 4 is taken, so the search picks the starting cell itself.
    game.Play("evaluate; board 2 4");
    ASSERT_TRUE(game.form.Button9.Visible);
    const auto chainSets = GameProbe::ChainSets(game.form.Game());
    const auto chainCells = GameProbe::ChainCells(game.form.Game());
    const auto results = Results(game.form);
    game.Play("replay");  // the first step is played
    // Drops the calls of the first evaluation, so that an empty log further down speaks for the
    // second click alone.
    game.platform.log.clear();

    game.Play("depth 0; board 0 0");
    const TForm1& f = game.form;
    EXPECT_TRUE(game.platform.log.empty());  // no search, no message
    EXPECT_EQ(GameProbe::ChainSets(f.Game()), chainSets);
    EXPECT_EQ(GameProbe::ChainCells(f.Game()), chainCells);
    EXPECT_EQ(Results(f), results);
    EXPECT_EQ(StatusOf(f).Id, MessageId::StatusMoveAfterClick);
    EXPECT_EQ(GameProbe::CurX(f.Game()), 0);
    EXPECT_TRUE(f.Button9.Visible);
    // One step had been played, so 0 here shows that the click set the chain back to its
    // beginning.
    EXPECT_EQ(GameProbe::ChainStep(f.Game()), 0);
    EXPECT_TRUE(Framed(f.Image1.Canvas, 0, 0));
    const int first = LowestChip(chainSets[1]);
    EXPECT_TRUE(Framed(f.Image3.Canvas, first / 8, first % 8));

    // The chain's first step was played already: its cell is taken now.
    const Snapshot before(f);
    game.Play("replay");
    const int cell = chainCells[1];
    EXPECT_EQ(VerdictOf(f), GameMessage(MessageId::ChainCellTaken, {CellText(CellX(cell), CellY(cell))}));
    EXPECT_EQ(f.Game().Board(), before.board);
    EXPECT_EQ(f.Game().Stock(), before.stock);
    // A refused step withdraws the whole chain: the button goes, though later steps were never
    // tried.
    EXPECT_FALSE(f.Button9.Visible);
    EXPECT_FALSE(f.Button9.Enabled);
}

TEST(Evaluation, ADepthBelowOneRunsNoSearch) {
    // Each of these reads as an integer below one, including the leading blank and the "$" of
    // Pascal hexadecimal. None may raise the conversion error that "ab" or "1." does in
    // ANonNumericDepthEndsTheClickAfterItsFirstSteps.
    for (const char* depth : {"0", "00", "-1", "-9", " 0", "$0"}) {
        // A fresh game for each depth, since a chain left by an earlier round would be offered
        // again and show the button.
        Game game;
        SetPosition(game, FourLifted());
        game.Play(std::string("depth ") + depth);
        game.Play("evaluate; board 0 5");
        const TForm1& f = game.form;
        EXPECT_TRUE(game.platform.log.empty()) << depth;
        EXPECT_EQ(StatusOf(f).Id, MessageId::StatusMoveAfterClick) << depth;
        EXPECT_EQ(f.Label106.Caption, "0") << depth;
        EXPECT_EQ(f.ResultLabels[5].Caption, "") << depth;
        EXPECT_EQ(CellIndex(GameProbe::CurX(f.Game()), GameProbe::CurY(f.Game())), 5) << depth;
        EXPECT_EQ(GameProbe::HintChips(f.Game()), OfferOf(f, 5)) << depth;
        EXPECT_FALSE(f.Button9.Visible) << depth;  // no chain was ever computed
    }
}

TEST(Evaluation, AStaleChainStopsWithoutLayingAnything) {
    // One way to spoil a chain between evaluation and replay. The three cases each break one
    // condition of a step: its cell is empty, its chip is free, and the chip fits its neighbours.
    struct Stale {
        const char* name;
        // Changes the position after the evaluation, given the chain's first cell and chip.
        std::function<void(Game&, int cell, int chip)> change;
        // A function and not a finished message, because the cell and chip it names are known only
        // after the evaluation has run.
        std::function<GameMessage(int cell, int chip)> message;
    };
    // The message functions below capture this by reference, so it has to stay alive as long as
    // the cases are used.
    const auto cellText = [](int cell) { return CellText(CellX(cell), CellY(cell)); };
    const Stale cases[] = {
        {"the cell was taken",
         [](Game& g, int cell, int chip) {
             // Another free chip is laid on the chain's cell.
             for (int k = 0; k < 64; ++k)
                 if (k != chip && g.form.Game().Stock()[k] != UsedChip) {
                     // Only a free chip other than the chain's own will do, so that the taken cell
                     // is the sole reason to refuse. Whether it fits there is not asked.
                     g.Put(CellX(cell), CellY(cell), ChipCode(k));
                     return;
                 }
         },
         [&](int cell, int) { return GameMessage(MessageId::ChainCellTaken, {cellText(cell)}); }},
        {"the chip was laid elsewhere",
         [](Game& g, int, int chip) {
             // Cell 0 is not among the lifted ones, so it is emptied before the chain's chip goes
             // there. The chain's own cell stays empty.
             g.Put(0, 0, 0);
             g.Put(0, 0, ChipCode(chip));
         },
         [](int, int chip) { return GameMessage(MessageId::ChainChipUsed, {std::to_string(ChipCode(chip))}); }},
        {"a neighbour no longer fits",
         [](Game& g, int cell, int chip) {
             // A chip far from the chain's chip in every digit changes places
             // with the chip beside the chain's cell.
             const int x = CellX(cell), y = CellY(cell);
             // Takes the neighbour on the left, or on the right in column 0, so the index stays on
             // the board. For cell 61, which is 7, 5, it is the taken cell 6, 5.
             const int nx = x > 0 ? x - 1 : x + 1;
             const int code = ChipCode(chip);
             // Digits 1 and 2 become 4, digits 3 and 4 become 1, so each differs by at least two.
             // Code 123 gives 441.
             const int far = (code / 100 <= 2 ? 400 : 100) + (code / 10 % 10 <= 2 ? 40 : 10) + (code % 10 <= 2 ? 4 : 1);
             const std::int32_t beside = Cell(g.form.Game().Board(), nx, y);
             for (int q = 0; q < 64; ++q)
                 if (Cell(g.Board(), CellX(q), CellY(q)) == far) {
                     // Swapping two laid chips keeps each on the board once and leaves the stock
                     // correct, so only the fit is disturbed.
                     Cell(g.Board(), CellX(q), CellY(q)) = beside;
                     Cell(g.Board(), nx, y) = far;
                     return;
                 }
             // Reached only when the far chip is not on the board. It then replaces the neighbour,
             // whose cell is cleared first.
             g.Put(nx, y, 0);
             g.Put(nx, y, far);
         },
         [&](int cell, int chip) {
             return GameMessage(MessageId::ChainChipMisfits, {std::to_string(ChipCode(chip)), cellText(cell)});
         }},
    };
    for (const Stale& c : cases) {
        Game game;
        SetPosition(game, FourLifted());
        game.Play("evaluate; board 2 4");
        ASSERT_TRUE(game.form.Button9.Visible);
        const int cell = GameProbe::ChainCells(game.form.Game())[1],
                  chip = LowestChip(GameProbe::ChainSets(game.form.Game())[1]);
        c.change(game, cell, chip);
        // Taken after the change, so that the comparison below covers only what the refused press
        // did.
        const Snapshot before(game.form);
        game.Play("replay");
        EXPECT_EQ(VerdictOf(game.form), c.message(cell, chip)) << c.name;
        EXPECT_EQ(game.form.Game().Board(), before.board) << c.name;
        EXPECT_EQ(game.form.Game().Stock(), before.stock) << c.name;
        EXPECT_FALSE(game.form.Button9.Visible) << c.name;
    }
}

// Without a laid chip no search begins: the box is the only platform call, with no repaint before
// it. The click still counts as a move click, remembering its cell and showing its offer.
TEST(Evaluation, AnEmptyBoardAsksForAFirstMove) {
    Game game;
    game.Play("evaluate; board 3 3");
    const TForm1& f = game.form;
    EXPECT_EQ(game.platform.Names(), std::vector<std::string>{"ShowMessage"});
    EXPECT_EQ(game.platform.log[0].message.Id, MessageId::FirstMoveFirst);
    EXPECT_EQ(StatusOf(f).Id, MessageId::StatusMoveAfterClick);
    EXPECT_EQ(GameProbe::CurX(f.Game()), 3);
    EXPECT_EQ(GameProbe::CurY(f.Game()), 3);
    EXPECT_EQ(GameProbe::HintChips(f.Game()), OfferOf(f, CellIndex(3, 3)));
    EXPECT_FALSE(f.Button9.Visible);
    EXPECT_EQ(f.Label106.Caption, "0");
    EXPECT_EQ(f.ResultLabels[0].Caption, "");
}

TEST(Evaluation, ANonNumericDepthEndsTheClickAfterItsFirstSteps) {
    for (const char* depth : {"ab", "1.", "-", "x5"}) {
        Game game;
        game.Play("take 111; board 0 0; take 112; hint; board 1 0; evaluate");
        game.Play(std::string("depth ") + depth);
        const Snapshot before(game.form);
        try {
            game.Play("board 4 4");
            // Reached only if the click did not throw.
            ADD_FAILURE() << depth;
        } catch (const PlatformError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(depth) + "' is not a valid integer value");
        }
        // The click had already shown "Режим  хода" and remembered its cell.
        EXPECT_EQ(StatusOf(game.form).Id, MessageId::StatusMoveAfterClick);
        EXPECT_EQ(GameProbe::CurX(game.form.Game()), 4);
        EXPECT_EQ(GameProbe::CurY(game.form.Game()), 4);
        Snapshot expected = before;
        // The expected state is the earlier one with three edits: the remembered column and row,
        // and the status label. Differences then reports whatever else the failed click touched.
        expected.fields[1] = expected.fields[2] = 4;
        expected.captions[2] = RussianText({MessageId::StatusMoveAfterClick});
        EXPECT_EQ(expected.Differences(Snapshot(game.form)), "") << depth;
        EXPECT_TRUE(game.platform.log.empty());
    }
}

TEST(Evaluation, CancelInTheConfirmationLeavesEveryResultX) {
    Game game;
    game.Play("take 111; board 0 0; depth 4; evaluate");
    // The answer must be queued before the click, since the question comes up while Play is still
    // running.
    game.platform.confirmAnswers.push_back(false);
    game.Play("board 4 4");
    const TForm1& f = game.form;
    ASSERT_EQ(game.platform.Count("ConfirmWarning"), 1);
    // Either question may interrupt the search, so both are accepted.
    const MessageId question = LastBoxOf(game.platform, "ConfirmWarning").Id;
    EXPECT_TRUE(question == MessageId::ChainFoundGoOn || question == MessageId::ManyVariantsGoOn)
        << static_cast<int>(question);
    EXPECT_EQ(game.platform.Names(), (std::vector<std::string>{"RepaintWindow", "ConfirmWarning"}));
    for (const TLabel& l : f.ResultLabels) EXPECT_EQ(l.Caption, "x");
    // Cancelling clears the grades but not the count of variants, and the chain with its button
    // remains on offer.
    EXPECT_GT(std::stoll(f.Label106.Caption), 0);
    EXPECT_EQ(f.Label1.Caption, "5:5");
    EXPECT_EQ(StatusOf(f).Id, MessageId::StatusEvaluation);
    EXPECT_EQ(GameProbe::ChainCells(f.Game())[1], CellIndex(4, 4));
    EXPECT_TRUE(f.Button9.Visible);
    EXPECT_GT(f.ProgressBar1.Position, 0);
    // Names() leaves progress repaints out: they were made, yet the exact list above does not show
    // them.
    EXPECT_GT(game.platform.Count("RepaintProgress"), 0);
}

// Going on adds a second window repaint after the question. Beep and box follow only when the
// search reaches its end, so they are missing from the cancelled run.
TEST(Evaluation, OkInTheConfirmationRepaintsAndGoesOn) {
    Game game;
    game.Play("take 111; board 0 0; depth 4; evaluate");
    game.platform.confirmAnswers.push_back(true);
    game.Play("board 4 4");
    const TForm1& f = game.form;
    EXPECT_EQ(game.platform.Names(),
              (std::vector<std::string>{"RepaintWindow", "ConfirmWarning", "RepaintWindow", "Beep", "ShowMessage"}));
    EXPECT_EQ(game.platform.log.back().message.Id, MessageId::EvaluationDone);
    const auto results = Results(f);
    // At least one chip must have earned a grade, in contrast to the cancelled search, where all
    // labels read "x".
    EXPECT_GT(std::count_if(results.begin(), results.end(), [](const std::string& t) { return t != "x" && t != "No"; }),
              0);
    EXPECT_EQ(f.Label1.Caption, "5:5");
    EXPECT_TRUE(f.Button9.Visible);
}

// With no empty cell there is neither a chip to grade nor a chain to replay, yet the search still
// reports its end.
TEST(Evaluation, AFullBoardHasNothingToPropose) {
    Game game;
    SetPosition(game, CompleteBoard(4));
    game.Play("stock 0");  // the redraw that finds the board filled
    game.Play("evaluate; board 6 1");
    const TForm1& f = game.form;
    for (const TLabel& l : f.ResultLabels) EXPECT_EQ(l.Caption, "x");
    EXPECT_EQ(f.Label106.Caption, "0");
    EXPECT_EQ(f.Label1.Caption, "7:2");  // the clicked cell stays the remembered one
    EXPECT_EQ(GameProbe::CurX(f.Game()), 6);
    EXPECT_EQ(GameProbe::CurY(f.Game()), 1);
    EXPECT_FALSE(f.Button9.Visible);
    EXPECT_EQ(game.platform.log.back().message.Id, MessageId::EvaluationDone);
}

TEST(Evaluation, AReplayPressAfterTheEndPlaysNothing) {
    Game game;
    SetPosition(game, FourLifted());
    game.Play("evaluate; board 2 4");
    ReplayToTheEnd(game);
    const Snapshot done(game.form);
    // The front end hides the button, but a stray press must not index past
    // the chain or lay anything.
    for (int i = 0; i < 70; ++i) game.form.Button9Click();
    // The replay ended at step 4. Seventy more presses would carry an unchecked counter to 74,
    // beyond the 64 moves a board can hold.
    EXPECT_EQ(game.form.Game().Board(), done.board);
    EXPECT_EQ(game.form.Game().Stock(), done.stock);
    EXPECT_FALSE(game.form.Button9.Visible);
}

}  // namespace
}  // namespace kvadrilon::testing

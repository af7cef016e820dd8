// The main window as a form: its controls with their designer names (plain
// state, toolkit/controls.h) and its handlers with theirs.  The handlers turn
// clicks into commands of the game, and the controls follow the game's
// notifications; the window front end mirrors the controls onto widgets
// after every handler and forwards its events here.  A handler that fails
// throws PlatformError; the front end shows it in the error box and the
// program goes on.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "session/game.h"
#include "messages/game_message.h"
#include "puzzle/daily_puzzle.h"
#include "toolkit/controls.h"
#include "toolkit/platform.h"
#include "ui/drawing.h"

namespace kvadrilon {

enum class TMouseButton { Left, Right, Middle };

// The counter's text: the chips laid of the cells that can hold one, and a
// puzzle's type, difficulty and number.
GameMessage CounterMessage(const Game& game);

class TForm1 : private GameListener {
public:
    // The folder both file dialogs open in.
    explicit TForm1(TPlatform& platform, std::string positionFolder = {});

    // The game the form shows; commands go through the handlers below.
    const kvadrilon::Game& Game() const { return game_; }
    kvadrilon::Game& Game() { return game_; }

    // --- controls ---------------------------------------------------------
    // The menus, menu items and buttons take their captions and shortcuts
    // from the table of commands (form/commands.h), which names their
    // handlers too.
    std::string Caption;
    TImage Image1, Image2, Image3;  // board, stock, hint board
    TLabel Label1, Label3, Label72, Label103, Label104, Label105, Label106, Label107, Label109;
    // Below the variant count: whether the position can still be completed.
    TLabel Label108;
    // The counter of the chips laid, with a puzzle's identity.
    TLabel Label110;
    // The result grid: ResultLabels[k] is the label of chip k (Label2, Label4,
    // Label5, Label6 ... Label66).
    std::array<TLabel, 64> ResultLabels;
    TEdit Edit1;
    TButton Button3, Button4, Button7, Button8, Button9;
    // "Прервать оценку", or "Прервать поиск" for a solve: shown only while a
    // search runs.
    TButton Button10;
    TProgressBar ProgressBar1;
    TMenuItem N1, N2, N3, N4, N5, N6, N7, N8, N9, tip4, tip6, tip8;
    // In "Файл" after "Заново": "Новая задача…".
    TMenuItem N19;
    // In "Файл" after "Новая задача…": "Начать задачу заново", enabled while
    // a puzzle is in play.
    TMenuItem N41;
    // In "Файл": "Пауза", checked while the player has paused the game.
    TMenuItem N42;
    // "Правка" with "Отменить", "Повторить" and "Вернуться к решаемой позиции".
    TMenuItem N10, N11, N12, N16;
    // "Анализ" with "Найти решение", "Следующий шаг" and "Проверять решаемость".
    TMenuItem N13, N14, N21, N15;
    // In "Файл" after "Новая задача…": "Задача дня".
    TMenuItem N22;
    // Today's date for "Задача дня"; by default the date of the system clock
    // in UTC, and the window's own local date once it sets it.
    std::function<CivilDate()> Today;
    // In "Опции": "Спрашивать перед долгой оценкой", "Сообщать о завершении оценки".
    TMenuItem N17, N18;
    // In "Помощь": "Статистика", the player's records.
    TMenuItem N20;
    // In "Опции": "Чёткие цифры", the images drawn with legible digits.
    TMenuItem N23;
    std::string PositionFolder;
    // Keeps the game for the next run as the window closes: true when it is
    // kept, and quitting then loses nothing and asks nothing.  Empty: the
    // game is not kept.
    std::function<bool()> KeepGame;
    // How the three images are drawn; the window may set it from its
    // settings before FormCreate.
    DrawingStyle Style;
    // By chip index: how the window marks the chips the hint board offers,
    // over the image (the image itself stays as the rule draws it).
    std::array<HintMark, 64> Image3Marks{};
    // The chips of the hint board the player has struck out for its cell
    // (pencil marks), drawn greyed over the image, which stays as drawn.
    TChipSet Image3Struck = 0;
    // The cell of the move that lost the game, framed over the board; -1
    // for none.
    int Image1LosingCell = -1;

    // The designer name of the result label of chip k ("Label2", "Label4", ...).
    static std::string ResultLabelName(int k);

    // A search or solve runs; the window keeps only the commands that leave
    // the game as it is enabled meanwhile (WhileSearching, form/commands.h).
    bool Searching() const { return game_.Searching(); }
    // The window polls while this holds.
    bool Polling() const { return game_.Polling(); }
    void Poll() { game_.Poll(); }

    // --- handlers ---------------------------------------------------------
    void FormCreate();
    void FormClick();
    void Button8Click();   // "Ход"
    void Button3Click();   // "Удаление"
    void Button4Click();   // "Подсказка"
    void Button7Click();   // "Оценка"
    void Button9Click();   // "Сделать оценёный ход"
    void Button10Click();  // "Прервать оценку", and Esc: stops the search at once
    void N14Click();       // "Найти решение": a completion of the position, on the worker
    void N15Click();       // "Проверять решаемость": the live check on or off
    void N17Click();       // "Спрашивать перед долгой оценкой"
    void N18Click();       // "Сообщать о завершении оценки"
    void N23Click();       // "Чёткие цифры": the images drawn anew in the other style
    void N3Click();        // "Запись"
    void N4Click();        // "Загрузка"
    // "Загрузка" of a file named without the dialog (the game's command
    // line); a file that does not load throws GameError and changes nothing.
    void OpenPosition(const std::string& path);
    void N5Click();  // "Выход"
    void N6Click();  // "Заново"
    // "Новая задача…": the dialog proposes the type chosen, the level chosen
    // last and a random number; its choice starts that numbered puzzle.
    void N19Click();
    // "Задача дня": the numbered puzzle of today's date (Today).
    void N22Click();
    // "Следующий шаг" in "Анализ".
    void N21Click();
    // A numbered puzzle from its start, after offering to save a changed
    // position: the puzzle dialog's choice, or one solved before that the
    // records' list opens again.
    void OpenPuzzle(const PuzzleIdentity& identity);
    // "Начать задачу заново": the puzzle in play from its start, after
    // offering to save a changed position.
    void N41Click();
    // "Пауза": stops the game's clock, or lets it go on.
    void N42Click();
    // The window is minimised or the program is not in front: the clock
    // stops as for "Пауза" until the player is back.
    void SetAway(bool away);
    // The clock stands for either reason; the window hides the boards.
    bool Paused() const { return game_.Paused(); }
    void N7Click();   // help
    void N20Click();  // "Статистика"
    void N11Click();  // "Отменить": takes the last step of the position back
    void N12Click();  // "Повторить": lays a step taken back again
    void N16Click();  // "Вернуться к решаемой позиции"
    void tip4Click();
    void tip6Click();
    void tip8Click();
    void Image1MouseDown(TMouseButton button, int shift, int x, int y);
    void Image2MouseDown(TMouseButton button, int shift, int x, int y);
    void Image3MouseDown(TMouseButton button, int shift, int x, int y);
    void Button7MouseMove();
    void Button8MouseMove();
    void Button3MouseMove();
    void Button4MouseMove();
    void Button9MouseMove();
    void Label103MouseMove();
    void Label104MouseMove();
    void Label107MouseMove();
    void Label72MouseMove();

    // Asked before the window closes: true to close.  With the position
    // changed since the game was started, saved or loaded, and not kept for
    // the next run (KeepGame), the player is asked whether to save it first;
    // a cancelled or failed save keeps the window.
    bool FormCloseQuery();
    bool PositionUnsaved() const { return game_.Unsaved(); }

    // A message of the game as the form words it: in Russian unless the
    // window gives the form its language's words.
    std::string Text(const GameMessage& message) const;
    void SetTextMaker(std::function<std::string(const GameMessage&)> maker) { textMaker_ = std::move(maker); }
    // Words anew what the labels show of the game, after a change of language.
    void RetranslateTexts();

private:
    // GameListener: the controls follow the game.
    void PositionChanged() override;
    void TakenChipChanged() override;
    void TypeChosen() override;
    void HintBoardChanged() override;
    void ReplayOffered() override;
    void ReplayWithdrawn() override;
    void VerdictChanged() override;
    void StatusChanged() override;
    void ResultsChanged() override;
    void HistoryChanged() override;
    void WorkChanged() override;
    void SolvabilityChanged() override;
    void HintMarksChanged() override;
    void PencilMarksChanged() override;
    void LosingMoveChanged() override;
    void StepShown() override;
    void Progress(int position) override;
    void Message(const GameMessage& message) override;
    bool Confirm(const GameMessage& question) override;
    void Beep() override;
    void RepaintNow() override;

    // Saves through the save dialog; false when the player cancels it.
    bool SavePosition();
    // Before the position is left behind for good: with it unsaved, asks
    // the question whether to save it first.  True to go on (saved or not
    // wanted), false to stay; a failed save throws.
    bool OfferToSave(MessageId question);

    bool away_ = false;
    void DrawHintBoard();
    // What the hint board shows, as it was offered.
    HintBoardView hintView_{0, true};
    TStock hintStock_{};

    // The level the puzzle dialog proposes: the one chosen last.
    int puzzleLevel_ = 1;
    // The numbers the puzzle dialog proposes; any number will do, so they
    // need not come out the same anywhere.
    std::mt19937 puzzleNumbers_{std::random_device{}()};

    TPlatform& platform_;
    std::function<std::string(const GameMessage&)> textMaker_;
    // The labels show a message of the game rather than their designer caption.
    bool verdictShown_ = false, statusShown_ = false, takenChipShown_ = false;
    kvadrilon::Game game_;
};

}  // namespace kvadrilon

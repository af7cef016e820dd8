// «Статистика» in «Помощь»: the player's records as the settings keep them,
// a row for each type and kind of game, the days of «Задача дня» solved and
// the current run of days, the puzzles solved, newest first, with «Открыть
// задачу» to play one again, «Сбросить» (asked first) and «Закрыть».
#pragma once

#include <QDialog>
#include <optional>

#include "puzzle/daily_puzzle.h"
#include "puzzle/game_statistics.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace kvadrilon::qt {

class StatisticsDialog : public QDialog {
    Q_OBJECT
public:
    // Reads the records from the settings; the run of days ends today or
    // yesterday, today being the given day (by default the local date).
    explicit StatisticsDialog(QWidget* parent = nullptr, std::optional<CivilDate> today = std::nullopt);

    QTableWidget* Table() const { return table_; }
    QTableWidget* SolvedTable() const { return solved_; }
    // «Задач дня решено: 12, подряд: 3 дня».
    QLabel* DailyLine() const { return daily_; }
    QPushButton* OpenButton() const { return open_; }
    QPushButton* ResetButton() const { return reset_; }
    QPushButton* CloseButton() const { return close_; }
    // The puzzle to open again, once the dialog is accepted.
    const std::optional<PuzzleIdentity>& Chosen() const { return chosen_; }

private:
    void Fill(const GameStatistics& statistics);
    void FillSolved(const GameStatistics& statistics);
    void FillDaily(const GameStatistics& statistics);
    // The selected row of the puzzles solved is opened.
    void OpenChosen();
    // Asks first; on yes the settings and the table lose every record.
    void Reset();

    QTableWidget* table_ = nullptr;
    CivilDate today_;
    QLabel* daily_ = nullptr;
    QLabel* solvedTitle_ = nullptr;
    QTableWidget* solved_ = nullptr;
    std::vector<PuzzleIdentity> solvedRows_;
    QPushButton* open_ = nullptr;
    QPushButton* reset_ = nullptr;
    QPushButton* close_ = nullptr;
    std::optional<PuzzleIdentity> chosen_;
};

// The dialog, modal over the parent, in the language in force, with today's
// date as the window has it; the puzzle the player chose to open again, if
// any.
std::optional<PuzzleIdentity> ShowStatisticsDialog(QWidget* parent, std::optional<CivilDate> today = std::nullopt);

}  // namespace kvadrilon::qt

// «Статистика» in «Помощь»: the player's records as the settings keep them,
// a row for each type and kind of game, with «Сбросить» (asked first) and
// «Закрыть».
#pragma once

#include <QDialog>

#include "puzzle/game_statistics.h"

class QPushButton;
class QTableWidget;

namespace kvadrilon::qt {

class StatisticsDialog : public QDialog {
    Q_OBJECT
public:
    // Reads the records from the settings.
    explicit StatisticsDialog(QWidget* parent = nullptr);

    QTableWidget* Table() const { return table_; }
    QPushButton* ResetButton() const { return reset_; }
    QPushButton* CloseButton() const { return close_; }

private:
    void Fill(const GameStatistics& statistics);
    // Asks first; on yes the settings and the table lose every record.
    void Reset();

    QTableWidget* table_ = nullptr;
    QPushButton* reset_ = nullptr;
    QPushButton* close_ = nullptr;
};

// The dialog, modal over the parent, in the language in force.
void ShowStatisticsDialog(QWidget* parent);

}  // namespace kvadrilon::qt

/*
 * Shows the player's records in two tables and a line of text, and lets a solved puzzle be chosen
 * to play again. The constructor builds the widgets, then reads the statistics once and hands the
 * same copy to Fill, FillDaily and FillSolved; Reset stores empty statistics and runs the three
 * again. FillSolved keeps the puzzles' identities in the order of the table's rows, and OpenChosen
 * uses the selected row as an index into them before it accepts the dialog. ShowStatisticsDialog
 * runs it modally and turns the outcome into a puzzle or nothing.
 */
#include "qt/statistics_dialog.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

#include "i18n/game_texts.h"
#include "messages/time_text.h"
#include "model/neighbourhood.h"
#include "qt/message_boxes.h"
#include "qt/statistics_settings.h"

namespace kvadrilon::qt {

namespace {

QString Tr(const char* russian) { return QCoreApplication::translate("Statistics", russian); }

// The columns: the type, the kind of game, then the record's figures.
enum Column {
    TypeColumn,
    KindColumn,
    StartedColumn,
    FinishedColumn,
    TimeColumn,
    HintsColumn,
    UndosColumn,
    CleanColumn,
    CleanTimeColumn,
    // Has to stay last: its value, 9, is the number of columns and the size of the arrays of
    // texts.
    Columns
};

// Stands in the order of Column, since the position is the column. The marks only show the words
// to the translation tools; the constructor translates them, so the language in force at that
// moment counts.
const char* const Headers[Columns] = {
    QT_TRANSLATE_NOOP("Statistics", "Тип"),
    QT_TRANSLATE_NOOP("Statistics", "Игра"),
    QT_TRANSLATE_NOOP("Statistics", "Начато"),
    QT_TRANSLATE_NOOP("Statistics", "Завершено"),
    QT_TRANSLATE_NOOP("Statistics", "Лучшее время"),
    QT_TRANSLATE_NOOP("Statistics", "Меньше подсказок"),
    QT_TRANSLATE_NOOP("Statistics", "Меньше отмен"),
    QT_TRANSLATE_NOOP("Statistics", "Без подсказок"),
    QT_TRANSLATE_NOOP("Statistics", "Лучшее без подсказок"),
};

// The puzzles solved: which one, and its first finish.
enum SolvedColumn { SolvedType, SolvedLevel, SolvedNumber, SolvedTime, SolvedHints, SolvedColumns };

const char* const SolvedHeaders[SolvedColumns] = {
    QT_TRANSLATE_NOOP("Statistics", "Тип"),       QT_TRANSLATE_NOOP("Statistics", "Уровень"),
    QT_TRANSLATE_NOOP("Statistics", "Номер"),     QT_TRANSLATE_NOOP("Statistics", "Время"),
    QT_TRANSLATE_NOOP("Statistics", "Подсказок"),
};

// The rows of the list that show at once; more scroll.
constexpr int SolvedRowsShown = 8;

QString TimeOf(std::int64_t seconds) { return QString::fromStdString(TimeText(static_cast<double>(seconds))); }

// An empty difficulty means a free game, not an unknown level.
QString KindText(const std::optional<Difficulty>& difficulty) {
    if (!difficulty) return Tr(QT_TRANSLATE_NOOP("Statistics", "Свободная игра"));
    switch (*difficulty) {
        case Difficulty::Easy: return Tr(QT_TRANSLATE_NOOP("Statistics", "Лёгкая"));
        case Difficulty::Medium: return Tr(QT_TRANSLATE_NOOP("Statistics", "Средняя"));
        case Difficulty::Hard: return Tr(QT_TRANSLATE_NOOP("Statistics", "Трудная"));
        case Difficulty::Expert: return Tr(QT_TRANSLATE_NOOP("Statistics", "Мастер"));
    }
    // Reached only by a value outside the four levels. Without a default case a compiler can warn
    // when a new level is not handled above.
    return {};
}

// A best not set yet.
const QString NoValue = QStringLiteral("—");

// A best of 0 shows as "0"; only an empty value shows the dash.
template <typename T>
QString Figure(const std::optional<T>& value) {
    return value ? QString::number(*value) : NoValue;
}

// The caller has to put the item into a table, which then owns it.
QTableWidgetItem* Item(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    // Leaves out selecting and editing; FillSolved sets wider flags on its own items.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

CivilDate LocalDate() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

}  // namespace

// The day is settled once, here: a dialog left open past midnight still counts the run of days by
// the day it opened with.
StatisticsDialog::StatisticsDialog(QWidget* parent, std::optional<CivilDate> today)
    : QDialog(parent), today_(today.value_or(LocalDate())) {
    setObjectName(QStringLiteral("StatisticsDialog"));
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("Statistics", "Статистика")));

    // The number of rows is set only here. Fill goes through StatisticsKeys again and relies on
    // getting a list of the same length.
    table_ = new QTableWidget(static_cast<int>(StatisticsKeys().size()), Columns, this);
    table_->setObjectName(QStringLiteral("StatisticsTable"));
    QStringList headers;
    for (const char* header : Headers) headers << Tr(header);
    table_->setHorizontalHeaderLabels(headers);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->horizontalHeader()->setSectionsClickable(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // No scroll bar is needed because Fill gives the table the exact size of its contents.
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    daily_ = new QLabel(this);
    daily_->setObjectName(QStringLiteral("DailyLine"));
    solvedTitle_ = new QLabel(this);
    solvedTitle_->setObjectName(QStringLiteral("SolvedTitle"));
    solved_ = new QTableWidget(0, SolvedColumns, this);
    solved_->setObjectName(QStringLiteral("SolvedTable"));
    QStringList solvedHeaders;
    for (const char* header : SolvedHeaders) solvedHeaders << Tr(header);
    solved_->setHorizontalHeaderLabels(solvedHeaders);
    solved_->verticalHeader()->hide();
    solved_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    solved_->setSelectionMode(QAbstractItemView::SingleSelection);
    solved_->setSelectionBehavior(QAbstractItemView::SelectRows);
    solved_->horizontalHeader()->setSectionsClickable(false);
    solved_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    solved_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    solved_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    solved_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // open_ is made further down. The table has no rows until FillSolved runs, so no selection can
    // change before the button exists.
    connect(solved_, &QTableWidget::itemSelectionChanged, this,
            [this] { open_->setEnabled(!solved_->selectedItems().isEmpty()); });
    connect(solved_, &QTableWidget::cellDoubleClicked, this, [this] { OpenChosen(); });

    auto* buttons = new QDialogButtonBox(this);
    // The box's accepted signal is left unconnected: the dialog is accepted only through
    // OpenChosen, which sets chosen_ first.
    open_ = buttons->addButton(Tr(QT_TRANSLATE_NOOP("Statistics", "Открыть задачу")), QDialogButtonBox::AcceptRole);
    open_->setObjectName(QStringLiteral("OpenSolvedPuzzle"));
    open_->setEnabled(false);
    connect(open_, &QPushButton::clicked, this, &StatisticsDialog::OpenChosen);
    reset_ = buttons->addButton(Tr(QT_TRANSLATE_NOOP("Statistics", "Сбросить")), QDialogButtonBox::ResetRole);
    reset_->setObjectName(QStringLiteral("ResetStatistics"));
    close_ = buttons->addButton(Tr(QT_TRANSLATE_NOOP("Statistics", "Закрыть")), QDialogButtonBox::RejectRole);
    close_->setObjectName(QStringLiteral("CloseStatistics"));
    // With no default named, the button box would pick its first button of the accept role, which
    // is open_.
    close_->setDefault(true);
    connect(reset_, &QPushButton::clicked, this, &StatisticsDialog::Reset);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(daily_);
    layout->addWidget(solvedTitle_);
    layout->addWidget(solved_);
    layout->addWidget(buttons);
    // The dialog takes the table's natural size and keeps it: every text
    // shows in full and nothing needs a scroll bar.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Has to follow the building of the widgets, as the three calls write into them and FillSolved
    // also touches open_.
    const GameStatistics statistics = StatisticsSetting();
    Fill(statistics);
    FillDaily(statistics);
    FillSolved(statistics);
}

void StatisticsDialog::FillDaily(const GameStatistics& statistics) {
    const auto solved = static_cast<std::int64_t>(statistics.DaysSolved().size());
    daily_->setText(i18n::GameText(
        GameMessage(MessageId::DailyPuzzlesSolved, {std::to_string(solved)}, statistics.RunOfDays(today_))));
}

// Runs again after a reset. The table deletes an item when another takes its cell, so only the
// spans have to be cleared beforehand.
void StatisticsDialog::Fill(const GameStatistics& statistics) {
    const std::vector<StatisticsKey> keys = StatisticsKeys();
    table_->clearSpans();
    for (int row = 0; row < static_cast<int>(keys.size()); ++row) {
        const StatisticsKey& key = keys[row];
        const GameRecord record = statistics.Record(key);
        const std::optional<QString> time =
            record.bestSeconds
                ? std::optional(QString::fromStdString(TimeText(static_cast<double>(*record.bestSeconds))))
                : std::nullopt;
        // The texts stand in the order of Column; a column added there needs its text at the same
        // position here.
        const QString texts[Columns] = {QString::fromLatin1(Describe(key.type).name),
                                        KindText(key.difficulty),
                                        QString::number(record.started),
                                        QString::number(record.finished),
                                        time.value_or(NoValue),
                                        Figure(record.fewestHints),
                                        Figure(record.fewestUndos),
                                        QString::number(record.clean),
                                        record.bestCleanSeconds ? TimeOf(*record.bestCleanSeconds) : NoValue};
        for (int column = 0; column < Columns; ++column)
            table_->setItem(row, column, Item(texts[column], column == KindColumn ? Qt::AlignLeft : Qt::AlignHCenter));
        // The type once for its rows: the free games and the levels it has.
        if (!key.difficulty) {
            // Relies on the keys of a type standing together with the free game first. For a free
            // game followed by three levels the span grows from 1 to 4, and the type's cell covers
            // four rows; the names set in the lower three are hidden beneath it.
            int span = 1;
            while (row + span < static_cast<int>(keys.size()) && keys[row + span].type == key.type) ++span;
            table_->setSpan(row, TypeColumn, span, 1);
        }
    }
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    // A little air on either side of a column's widest text.
    const int air = table_->fontMetrics().averageCharWidth() * 2;
    // The widths were measured afresh just above, so the air is not added twice when the table is
    // filled again.
    for (int column = 0; column < Columns; ++column) table_->setColumnWidth(column, table_->columnWidth(column) + air);
    const int frame = 2 * table_->frameWidth();
    // Has to come after the widths are final, since length() is the sum of the sections. Columns
    // of 700 pixels in all with a frame of 1 make a table 702 wide.
    table_->setFixedSize(table_->horizontalHeader()->length() + frame,
                         table_->horizontalHeader()->height() + table_->verticalHeader()->length() + frame);
}

void StatisticsDialog::FillSolved(const GameStatistics& statistics) {
    const std::vector<PuzzleRecord> puzzles = statistics.SolvedPuzzles();
    // Emptied together with the table, so that no identity of the former list stays behind a new
    // row.
    solvedRows_.clear();
    solved_->clearContents();
    solved_->setRowCount(static_cast<int>(puzzles.size()));
    for (int row = 0; row < static_cast<int>(puzzles.size()); ++row) {
        const PuzzleRecord& p = puzzles[row];
        // Pushed once for each row, so index and row agree. This holds only while the table is not
        // sorted by itself.
        solvedRows_.push_back(p.identity);
        const QString texts[SolvedColumns] = {QString::fromLatin1(Describe(p.identity.type).name),
                                              KindText(p.identity.difficulty), QString::number(p.identity.number),
                                              TimeOf(p.firstSeconds), QString::number(p.firstHints)};
        for (int column = 0; column < SolvedColumns; ++column) {
            QTableWidgetItem* item = Item(texts[column], column == SolvedLevel ? Qt::AlignLeft : Qt::AlignHCenter);
            // Replaces the flags set by Item: these rows can be selected, but still not edited.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            solved_->setItem(row, column, item);
        }
    }
    solvedTitle_->setText(puzzles.empty() ? Tr(QT_TRANSLATE_NOOP("Statistics", "Решённых задач пока нет"))
                                          : Tr(QT_TRANSLATE_NOOP("Statistics", "Решённые задачи, последняя первой:")));
    solved_->setVisible(!puzzles.empty());
    // Nothing is chosen in the new list yet; the button waits for the next change of selection.
    open_->setEnabled(false);
    solved_->resizeColumnsToContents();
    solved_->resizeRowsToContents();
    const int air = solved_->fontMetrics().averageCharWidth() * 2;
    for (int column = 0; column < SolvedColumns; ++column)
        solved_->setColumnWidth(column, solved_->columnWidth(column) + air);
    const int frame = 2 * solved_->frameWidth();
    // With 3 puzzles the table is 3 rows high, with 8 it is 8, both without a scroll bar; with 12
    // it stays at 8 rows and is widened by the bar.
    const int rows = std::min(static_cast<int>(puzzles.size()), SolvedRowsShown);
    // An empty list has no row 0 to measure. Otherwise the first row's height stands for the
    // others, which hold one line of text as well.
    const int rowHeight = puzzles.empty() ? 0 : solved_->rowHeight(0);
    // Room for the scroll bar when the list is longer than it shows.
    const int bar = static_cast<int>(puzzles.size()) > SolvedRowsShown
                        ? solved_->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                        : 0;
    solved_->setFixedSize(solved_->horizontalHeader()->length() + frame + bar,
                          solved_->horizontalHeader()->height() + rows * rowHeight + frame);
}

// Serves both the button and the double-click. A selected row brings an item for each of its
// cells, and the first is enough to tell the row.
void StatisticsDialog::OpenChosen() {
    const QList<QTableWidgetItem*> selected = solved_->selectedItems();
    if (selected.isEmpty()) return;
    const int row = selected.front()->row();
    if (row < 0 || row >= static_cast<int>(solvedRows_.size())) return;
    // Has to be set before accept(), because the caller reads Chosen() as soon as the dialog has
    // ended as accepted.
    chosen_ = solvedRows_[row];
    accept();
}

// A refusal changes nothing. After a yes the empty statistics are stored first and then shown; the
// dialog stays open, and the first table keeps its rows, since they come from StatisticsKeys and
// not from the records.
void StatisticsDialog::Reset() {
    if (!AskQuestion(this, Tr(QT_TRANSLATE_NOOP("Statistics", "Сбросить всю статистику?")), QMessageBox::No)) return;
    SetStatisticsSetting(GameStatistics{});
    Fill(GameStatistics{});
    FillDaily(GameStatistics{});
    FillSolved(GameStatistics{});
}

// Closing the dialog in any way but OpenChosen gives nothing. The choice is copied into the result
// before the dialog, which holds it, is destroyed.
std::optional<PuzzleIdentity> ShowStatisticsDialog(QWidget* parent, std::optional<CivilDate> today) {
    StatisticsDialog dialog(parent, today);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Chosen();
}

}  // namespace kvadrilon::qt

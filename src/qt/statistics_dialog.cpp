#include "qt/statistics_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

#include "control/time_text.h"
#include "qt/message_boxes.h"
#include "qt/statistics_settings.h"

namespace kvadrilon::qt {

namespace {

QString Tr(const char* russian) { return QCoreApplication::translate("Statistics", russian); }

// The columns: the type, the kind of game, then the record's figures.
enum Column { TypeColumn, KindColumn, StartedColumn, FinishedColumn, TimeColumn, HintsColumn, UndosColumn, Columns };

const char* const Headers[Columns] = {
    QT_TRANSLATE_NOOP("Statistics", "Тип"),          QT_TRANSLATE_NOOP("Statistics", "Игра"),
    QT_TRANSLATE_NOOP("Statistics", "Начато"),       QT_TRANSLATE_NOOP("Statistics", "Завершено"),
    QT_TRANSLATE_NOOP("Statistics", "Лучшее время"), QT_TRANSLATE_NOOP("Statistics", "Меньше подсказок"),
    QT_TRANSLATE_NOOP("Statistics", "Меньше отмен"),
};

QString KindText(const std::optional<Difficulty>& difficulty) {
    if (!difficulty) return Tr(QT_TRANSLATE_NOOP("Statistics", "Свободная игра"));
    switch (*difficulty) {
        case Difficulty::Easy: return Tr(QT_TRANSLATE_NOOP("Statistics", "Лёгкая"));
        case Difficulty::Medium: return Tr(QT_TRANSLATE_NOOP("Statistics", "Средняя"));
        case Difficulty::Hard: return Tr(QT_TRANSLATE_NOOP("Statistics", "Трудная"));
        case Difficulty::Expert: return Tr(QT_TRANSLATE_NOOP("Statistics", "Мастер"));
    }
    return {};
}

// A best not set yet.
const QString NoValue = QStringLiteral("—");

template <typename T>
QString Figure(const std::optional<T>& value) {
    return value ? QString::number(*value) : NoValue;
}

QTableWidgetItem* Item(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

}  // namespace

StatisticsDialog::StatisticsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StatisticsDialog"));
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("Statistics", "Статистика")));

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
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* buttons = new QDialogButtonBox(this);
    reset_ = buttons->addButton(Tr(QT_TRANSLATE_NOOP("Statistics", "Сбросить")), QDialogButtonBox::ResetRole);
    reset_->setObjectName(QStringLiteral("ResetStatistics"));
    close_ = buttons->addButton(Tr(QT_TRANSLATE_NOOP("Statistics", "Закрыть")), QDialogButtonBox::RejectRole);
    close_->setObjectName(QStringLiteral("CloseStatistics"));
    close_->setDefault(true);
    connect(reset_, &QPushButton::clicked, this, &StatisticsDialog::Reset);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    // The dialog takes the table's natural size and keeps it: every text
    // shows in full and nothing needs a scroll bar.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Fill(StatisticsSetting());
}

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
        const QString texts[Columns] = {QString::number(key.type),       KindText(key.difficulty),
                                        QString::number(record.started), QString::number(record.finished),
                                        time.value_or(NoValue),          Figure(record.fewestHints),
                                        Figure(record.fewestUndos)};
        for (int column = 0; column < Columns; ++column)
            table_->setItem(row, column, Item(texts[column], column == KindColumn ? Qt::AlignLeft : Qt::AlignHCenter));
        // The type once for its rows: the free games and the levels it has.
        if (!key.difficulty) {
            int span = 1;
            while (row + span < static_cast<int>(keys.size()) && keys[row + span].type == key.type) ++span;
            table_->setSpan(row, TypeColumn, span, 1);
        }
    }
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    // A little air on either side of a column's widest text.
    const int air = table_->fontMetrics().averageCharWidth() * 2;
    for (int column = 0; column < Columns; ++column) table_->setColumnWidth(column, table_->columnWidth(column) + air);
    const int frame = 2 * table_->frameWidth();
    table_->setFixedSize(table_->horizontalHeader()->length() + frame,
                         table_->horizontalHeader()->height() + table_->verticalHeader()->length() + frame);
}

void StatisticsDialog::Reset() {
    if (!AskQuestion(this, Tr(QT_TRANSLATE_NOOP("Statistics", "Сбросить всю статистику?")), QMessageBox::No)) return;
    SetStatisticsSetting(GameStatistics{});
    Fill(GameStatistics{});
}

void ShowStatisticsDialog(QWidget* parent) {
    StatisticsDialog dialog(parent);
    dialog.exec();
}

}  // namespace kvadrilon::qt

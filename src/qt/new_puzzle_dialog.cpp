/*
 * Asks for a puzzle's type, level and number, starting from a proposed choice, and returns the new
 * choice or nothing if the dialog is dismissed. The constructor builds the controls, gives them
 * their captions and fits the levels to the type; after that, each change of type fits them again.
 * The controls themselves hold the state, and the choice is read from them once the dialog has
 * been accepted.
 */
#include "qt/new_puzzle_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "model/neighbourhood.h"
#include "qt/menu_access_keys.h"

namespace kvadrilon::qt {

namespace {

// The Russian text is the lookup key, so callers wrap their literals in QT_TRANSLATE_NOOP for the
// translation tools to find them.
QString Tr(const char* russian) { return QCoreApplication::translate("NewPuzzle", russian); }

constexpr int FirstNumber = 1;
constexpr int LastNumber = 999999;
// The level that type 8 has not.
constexpr int ExpertLevel = 3;

}  // namespace

NewPuzzleDialog::NewPuzzleDialog(const PuzzleChoice& proposed, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("NewPuzzle"));
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("NewPuzzle", "Новая задача")));

    type_ = new QComboBox(this);
    type_->setObjectName(QStringLiteral("Type"));
    // The key is stored as item data, so the choice does not depend on a row's position in the
    // box.
    for (const NeighbourhoodRow& row : NeighbourhoodRows) type_->addItem(QString::fromLatin1(row.name), row.key);
    // findData gives -1 for an unknown type, and max turns that into the first row.
    type_->setCurrentIndex(std::max(0, type_->findData(proposed.Type)));

    level_ = new QComboBox(this);
    level_->setObjectName(QStringLiteral("Level"));
    // The position in this list is the level's number in PuzzleChoice, so the order must stay.
    for (const char* level : {QT_TRANSLATE_NOOP("NewPuzzle", "Лёгкая"), QT_TRANSLATE_NOOP("NewPuzzle", "Средняя"),
                              QT_TRANSLATE_NOOP("NewPuzzle", "Трудная"), QT_TRANSLATE_NOOP("NewPuzzle", "Мастер")})
        level_->addItem(Tr(level));
    level_->setCurrentIndex(proposed.Level >= 0 && proposed.Level < level_->count() ? proposed.Level : 0);
    noExpert_ = new QLabel(
        Tr(QT_TRANSLATE_NOOP("NewPuzzle", "У типа 8 нет уровня «Мастер»: его задачи решаются без хода вперёд.")),
        this);
    noExpert_->setObjectName(QStringLiteral("NoExpertLevel"));
    noExpert_->setWordWrap(true);
    // Connected only after the boxes are filled and the note exists, because the slot uses all
    // three; the constructor calls it once itself at the end.
    connect(type_, &QComboBox::currentIndexChanged, this, &NewPuzzleDialog::OfferTheTypesLevels);

    number_ = new QSpinBox(this);
    number_->setObjectName(QStringLiteral("Number"));
    // The range must come before the value: a spin box starts with 0 to 99 and would cut a
    // proposed 500 to 99. A proposal outside the new range is brought to its nearest end.
    number_->setRange(FirstNumber, LastNumber);
    number_->setValue(proposed.Number);
    number_->setAccelerated(true);
    auto* another = new QPushButton(this);
    another->setObjectName(QStringLiteral("AnotherNumber"));
    // With this off, Enter still presses the default button when this one has the focus.
    another->setAutoDefault(false);
    connect(another, &QPushButton::clicked, this, &NewPuzzleDialog::ProposeAnotherNumber);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(number_, 1);
    numberRow->addWidget(another);

    auto* buttons = new QDialogButtonBox(this);
    // Both buttons start without text, since their captions are marked later together with the
    // others so that no letter repeats.
    QPushButton* start = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    start->setObjectName(QStringLiteral("Start"));
    start->setDefault(true);
    QPushButton* cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Every label and button gets an access key of its own, in whatever
    // language the texts are.
    const QStringList marked = MarkAccessKeys(
        {Tr(QT_TRANSLATE_NOOP("NewPuzzle", "Тип соседства:")), Tr(QT_TRANSLATE_NOOP("NewPuzzle", "Сложность:")),
         Tr(QT_TRANSLATE_NOOP("NewPuzzle", "Номер задачи:")), Tr(QT_TRANSLATE_NOOP("NewPuzzle", "Другой номер")),
         Tr(QT_TRANSLATE_NOOP("NewPuzzle", "Начать")), QCoreApplication::translate("Window", "Отмена")});
    // The buddy is what receives the focus when the label's access key is pressed.
    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* made = new QLabel(text, this);
        made->setBuddy(buddy);
        return made;
    };
    auto* form = new QFormLayout;
    form->addRow(label(marked[0], type_), type_);
    form->addRow(label(marked[1], level_), level_);
    form->addRow(label(marked[2], number_), numberRow);
    another->setText(marked[3]);
    start->setText(marked[4]);
    cancel->setText(marked[5]);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(noExpert_);
    layout->addWidget(buttons);
    // Done before the dialog is shown, so a proposed level that the type lacks is already
    // corrected.
    OfferTheTypesLevels();
    // The dialog keeps to its layout's preferred size, so it grows or shrinks as the note about
    // the missing level appears or goes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Typing at once replaces the proposed number.
    number_->setFocus();
    number_->selectAll();
}

PuzzleChoice NewPuzzleDialog::Choice() const {
    // A number still being typed counts as it stands, within the box's range.
    number_->interpretText();
    return {type_->currentData().toInt(), level_->currentIndex(), number_->value()};
}

// With `levels` at 3, items 0 to 2 are enabled, item 3 is greyed, a selected 3 drops to 2 and the
// note shows. With 4, all the items are enabled and the note is hidden.
void NewPuzzleDialog::OfferTheTypesLevels() {
    const int levels = Describe(TypeOfKeyOrFirst(type_->currentData().toInt())).puzzleLevels;
    if (auto* model = qobject_cast<QStandardItemModel*>(level_->model()))
        for (int level = 0; level < model->rowCount(); ++level) model->item(level)->setEnabled(level < levels);
    // Disabling an item does not deselect it, so the selection has to be moved explicitly.
    if (level_->currentIndex() >= levels) level_->setCurrentIndex(levels - 1);
    noExpert_->setVisible(levels <= ExpertLevel);
}

void NewPuzzleDialog::ProposeAnotherNumber() {
    const int current = number_->value();
    // Starting from the current number makes the loop draw at least once, and it draws again until
    // the number differs. The upper bound of bounded() is exclusive, so LastNumber + 1 lets 999999
    // come up too.
    int next = current;
    while (next == current) next = static_cast<int>(QRandomGenerator::global()->bounded(FirstNumber, LastNumber + 1));
    number_->setValue(next);
    number_->selectAll();
}

std::optional<PuzzleChoice> RunNewPuzzleDialog(QWidget* parent, const PuzzleChoice& proposed) {
    NewPuzzleDialog dialog(proposed, parent);
    // Cancel, Escape and closing the window all end here with no choice.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choice();
}

}  // namespace kvadrilon::qt

#include "qt/help_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>

#include "i18n/language.h"
#include "qt/message_boxes.h"
#include "qt/window_style.h"

namespace kvadrilon::qt {

using namespace kvadrilon::i18n;

namespace {

// The help text's own undo and redo keys: in the help window they are the
// text's, which cannot change, and never reach the game's menu.
bool IsTextUndoKey(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo)) return true;
    const QKeySequence pressed(key.keyCombination());
    for (const QKeySequence& undo : {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                     QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (pressed.matches(undo) == QKeySequence::ExactMatch) return true;
    return false;
}

QString HelpTitle() { return QCoreApplication::translate("Window", "Помощь"); }

}  // namespace

TForm2::TForm2(QStringList folders, QWidget* parent)
    : QWidget(parent, Qt::Window), folders_(std::move(folders)), memo1_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(HelpTitle());
    setFont(WindowFont());
    setAttribute(Qt::WA_QuitOnClose, false);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setGeometry(0, 0, 689, 457);
    memo1_->setPlainText(QStringLiteral("Memo1"));
    memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The instructions are read, selected and copied, never edited: an
    // emptied text would stay empty until the next start.  The keyboard
    // moves through it and selects as the mouse does.
    memo1_->setReadOnly(true);
    memo1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    PlaceWindow(*this, QRect(195, 205, 717, 498));
    // Esc closes it as it closes a dialog; closing only hides it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    FormCreate();
}

void TForm2::FitMemo() {
    memo1_->resize(memo1_->width(), height());
    memo1_->resize(width(), memo1_->height());
}

void TForm2::FormCreate() {
    FitMemo();
    memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LoadInstructions(true);
}

void TForm2::LoadInstructions(bool reportMissing) {
    // The instructions in the interface's language where they exist, the
    // Russian ones otherwise.
    std::optional<QByteArray> bytes;
    if (CurrentLanguage() != Language::Russian)
        bytes =
            ReadInstructionFile(FindInstructionFile(folders_, TranslatedInstructionFileName(CurrentLanguage().Code())));
    if (!bytes) bytes = ReadInstructionFile(FindInstructionFile(folders_));
    if (!bytes) {
        if (reportMissing)
            ShowErrorBox(nullptr, QStringLiteral("Cannot open file %1.").arg(QString::fromLatin1(InstructionFileName)));
        return;
    }
    memo1_->setPlainText(DecodeInstructionText(*bytes));
}

void TForm2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(HelpTitle());
        LoadInstructions(false);
    }
    QWidget::changeEvent(event);
}

bool TForm2::event(QEvent* event) {
    // Taken here, the key goes to the text as a plain key press, which a
    // read-only text ignores, instead of to the game's shortcuts.
    if (event->type() == QEvent::ShortcutOverride && IsTextUndoKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TForm2::FormResize() { FitMemo(); }

void TForm2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

}  // namespace kvadrilon::qt

#include "qt/help_window.h"

#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "i18n/language.h"
#include "qt/message_boxes.h"
#include "qt/window_style.h"

namespace kvadrilon::qt {

using namespace kvadrilon::i18n;

namespace {

// The text box of the help window.  Under X, when no program owns the
// selection (or the clipboard), Qt 6.4 hands a paste data without a single
// format, and its own paste code takes the first format of that empty list
// and crashes: a middle click, Ctrl+V or Shift+Insert would end the game.
// Such a paste inserts nothing here; every other one goes on as usual.
class SafePasteEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override {
        if (source == nullptr || source->formats().isEmpty()) return;
        QPlainTextEdit::insertFromMimeData(source);
    }
};

}  // namespace

TForm2::TForm2(QStringList folders, QWidget* parent)
    : QWidget(parent, Qt::Window), folders_(std::move(folders)), memo1_(new SafePasteEdit(this)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Help"));
    setFont(WindowFont());
    setAttribute(Qt::WA_QuitOnClose, false);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setGeometry(0, 0, 689, 457);
    memo1_->setPlainText(QStringLiteral("Memo1"));
    memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    PlaceWindow(*this, QRect(195, 205, 717, 498));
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
        bytes = ReadInstructionFile(FindInstructionFile(folders_, TranslatedInstructionFileName(CurrentLanguage().Code())));
    if (!bytes) bytes = ReadInstructionFile(FindInstructionFile(folders_));
    if (!bytes) {
        if (reportMissing)
            ShowErrorBox(nullptr, QStringLiteral("Cannot open file %1.").arg(QString::fromLatin1(InstructionFileName)));
        return;
    }
    memo1_->setPlainText(DecodeInstructionText(*bytes));
}

void TForm2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) LoadInstructions(false);
    QWidget::changeEvent(event);
}

void TForm2::FormResize() { FitMemo(); }

void TForm2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

}  // namespace kvadrilon::qt

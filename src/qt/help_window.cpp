#include "qt/help_window.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "qt/message_boxes.h"
#include "qt/window_style.h"

namespace kvadrilon::qt {

TForm2::TForm2(QStringList folders, QWidget* parent)
    : QWidget(parent, Qt::Window), folders_(std::move(folders)), memo1_(new QPlainTextEdit(this)) {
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
    const QString path = FindInstructionFile(folders_);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        ShowErrorBox(nullptr, QStringLiteral("Cannot open file %1.").arg(QString::fromLatin1(InstructionFileName)));
        return;
    }
    memo1_->setPlainText(DecodeInstructionText(file.readAll()));
}

void TForm2::FormResize() { FitMemo(); }

void TForm2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

}  // namespace kvadrilon::qt

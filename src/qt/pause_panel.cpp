/*
 * Builds the panel that stands over the boards during a pause: a title, a wrapped line of text and
 * a button whose click leaves as the panel's own goOnClicked signal. The constructor makes the
 * widgets without words and lets Retranslate fill them, so a change of language needs only another
 * call of it.
 */
#include "qt/pause_panel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvadrilon::qt {

namespace {

// The context has to match the one in the QT_TRANSLATE_NOOP marks, or the lookup fails and the
// Russian text comes back.
QString Tr(const char* russian) { return QCoreApplication::translate("Window", russian); }

}  // namespace

PausePanel::PausePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PausePanel"));
    // The window's own silver, so that the panel reads as an empty surface.
    setAutoFillBackground(true);
    setCursor(Qt::ArrowCursor);

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("PauseTitle"));
    QFont big = font();
    // The window's font is set in pixels.
    if (big.pixelSize() > 0) big.setPixelSize(big.pixelSize() * 2);
    else big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    title_->setFont(big);
    title_->setAlignment(Qt::AlignCenter);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("PauseText"));
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    goOn_ = new QPushButton(this);
    goOn_->setObjectName(QStringLiteral("PauseGoOn"));
    goOn_->setAutoDefault(false);
    connect(goOn_, &QPushButton::clicked, this, &PausePanel::goOnClicked);

    auto* layout = new QVBoxLayout(this);
    // Equal stretches here and at the end keep the group halfway up.
    layout->addStretch();
    layout->addWidget(title_);
    layout->addSpacing(8);
    layout->addWidget(text_);
    layout->addSpacing(8);
    layout->addWidget(goOn_, 0, Qt::AlignHCenter);
    layout->addStretch();
    Retranslate();
}

void PausePanel::Retranslate() {
    title_->setText(Tr(QT_TRANSLATE_NOOP("Window", "Пауза")));
    text_->setText(Tr(QT_TRANSLATE_NOOP("Window", "Время игры остановлено, доски скрыты.")));
    goOn_->setText(Tr(QT_TRANSLATE_NOOP("Window", "Продолжить")));
}

}  // namespace kvadrilon::qt

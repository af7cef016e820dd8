// What covers the boards while the game is paused: a plain panel with the
// word «Пауза» and a button to go on, so that a pause shows nothing to think
// over while the clock stands.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace kvadrilon::qt {

class PausePanel : public QWidget {
    Q_OBJECT
public:
    explicit PausePanel(QWidget* parent);

    QPushButton* GoOnButton() const { return goOn_; }
    // The texts in the language in force.
    void Retranslate();

signals:
    void goOnClicked();

private:
    QLabel* title_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* goOn_ = nullptr;
};

}  // namespace kvadrilon::qt

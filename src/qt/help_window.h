// The help window «Помощь» ("Help" in English): the instructions from
// "instruction.txt" in a read-only text box that fills the window.  Closing
// it only hides it.
#pragma once

#include <QStringList>
#include <QWidget>

#include "qt/instruction_file.h"

class QPlainTextEdit;

namespace kvadrilon::qt {

class TForm2 : public QWidget {
    Q_OBJECT
public:
    // Created hidden; loads the instructions from the first of `folders` that
    // holds them, or reports the missing file in the error box.
    explicit TForm2(QStringList folders = InstructionFolders(), QWidget* parent = nullptr);

    QPlainTextEdit* Memo1() const { return memo1_; }

    void FormCreate();
    void FormResize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A new language brings the title and the instructions in that language.
    void changeEvent(QEvent* event) override;
    // The text's undo and redo keys stay in the help window.
    bool event(QEvent* event) override;

private:
    void FitMemo();
    // The instructions of the interface's language; a missing file is
    // reported only when the window is made.
    void LoadInstructions(bool reportMissing);

    QStringList folders_;
    QPlainTextEdit* memo1_;
};

}  // namespace kvadrilon::qt

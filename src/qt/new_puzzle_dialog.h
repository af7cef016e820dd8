// «Новая задача»: the neighbourhood type, the difficulty and the number of
// the numbered puzzle to start.  The number box takes no number outside
// 1–999999, so no choice out of range leaves the dialog.
#pragma once

#include <QDialog>
#include <optional>

#include "toolkit/platform.h"

class QComboBox;
class QLabel;
class QSpinBox;

namespace kvadrilon::qt {

class NewPuzzleDialog : public QDialog {
    Q_OBJECT
public:
    // Opens with the proposed choice; a type or level it does not offer
    // shows its first one.
    NewPuzzleDialog(const PuzzleChoice& proposed, QWidget* parent);

    PuzzleChoice Choice() const;

private:
    void ProposeAnotherNumber();
    // Type 8 has no «Мастер»: the level is not offered, and the dialog says why.
    void OfferTheTypesLevels();

    QComboBox* type_ = nullptr;
    QComboBox* level_ = nullptr;
    QSpinBox* number_ = nullptr;
    QLabel* noExpert_ = nullptr;
};

// The choice made, or nothing when the dialog is cancelled.
std::optional<PuzzleChoice> RunNewPuzzleDialog(QWidget* parent, const PuzzleChoice& proposed);

}  // namespace kvadrilon::qt

/*
 * Turns a technique into its name for the player through one switch, with Tr giving the text in
 * the run's language.
 */
#include "cli/technique_text.h"

#include <QCoreApplication>

#include "cli/command_line.h"

namespace kvadrilon::cli {

QString TechniqueText(Technique technique) {
    switch (technique) {
        case Technique::SingleCell: return Tr(QT_TRANSLATE_NOOP("Cli", "единственная фишка клетки"));
        case Technique::SinglePlace: return Tr(QT_TRANSLATE_NOOP("Cli", "единственная клетка фишки"));
        case Technique::Partner: return Tr(QT_TRANSLATE_NOOP("Cli", "пара соседа"));
        case Technique::Subsets: return Tr(QT_TRANSLATE_NOOP("Cli", "группы"));
        case Technique::OneMoveAhead: return Tr(QT_TRANSLATE_NOOP("Cli", "ход вперёд"));
    }
    // Reached only by a value that no case lists; the caller then gets an empty text.
    return {};
}

}  // namespace kvadrilon::cli

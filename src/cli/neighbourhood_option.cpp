/*
 * Builds and reads the option from one table, NeighbourhoodRows: its first row supplies the
 * default, and a text is accepted when it equals the key of a row.
 */
#include "cli/neighbourhood_option.h"

#include "cli/command_line.h"
#include "cli/file_names.h"
#include "model/neighbourhood.h"

namespace kvadrilon::cli {

namespace {

const QString Name = QStringLiteral("neighbourhood");
const QString Description = QStringLiteral("Neighbourhood type: 4, 6 or 8.");
const QString ValueName = QStringLiteral("type");

}  // namespace

QCommandLineOption NeighbourhoodOption() { return QCommandLineOption(Name, Description, ValueName); }

QCommandLineOption NeighbourhoodOptionWithDefault() {
    return QCommandLineOption(Name, Description, ValueName, QString::number(NeighbourhoodRows[0].key));
}

std::optional<NeighbourhoodType> ParseNeighbourhood(const QString& text) {
    // Texts are compared, not numbers, so "04" or "+4" matches no row and gives nullopt.
    for (const NeighbourhoodRow& row : NeighbourhoodRows)
        if (text == QString::number(row.key)) return row.type;
    return std::nullopt;
}

QString NeighbourhoodProblem(const QString& text) {
    return Tr(QT_TRANSLATE_NOOP("Cli", "тип соседства — 4, 6 или 8, а не «%1»")).arg(ShownName(text));
}

}  // namespace kvadrilon::cli

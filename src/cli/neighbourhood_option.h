// The --neighbourhood option that the commands share: its value is the key
// of a neighbourhood type as files keep it (4, 6 or 8), written as digits.
#pragma once

#include <QCommandLineOption>
#include <QString>
#include <optional>

#include "model/neighbourhood.h"

namespace kvadrilon::cli {

// The option; with a default, the first type's key.
QCommandLineOption NeighbourhoodOption();
QCommandLineOption NeighbourhoodOptionWithDefault();

// The key written in text; none for any other text.
std::optional<NeighbourhoodType> ParseNeighbourhood(const QString& text);

// "тип соседства — 4, 6 или 8, а не «…»", with the text as given, shown as
// every other echo of what was typed is (ShownName).
QString NeighbourhoodProblem(const QString& text);

}  // namespace kvadrilon::cli

// The neighbourhood types: which cells count as neighbours, and everything
// that follows from that choice.  Each type is one row of NeighbourhoodRows;
// the rule's tables, the solver's and the puzzles' symmetries, the stored
// keys and the names shown all read that row, so one more type is one more
// row (and the data tables kept for it).
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <optional>

namespace kvadrilon {

enum class NeighbourhoodType : std::uint8_t { Four, Six, Eight };

// A step from a cell to one of its neighbours.
struct NeighbourStep {
    int dx = 0;
    int dy = 0;
};

struct NeighbourhoodRow {
    NeighbourhoodType type;
    // The form kept in position files, the remembered game, the settings,
    // the statistics keys and JSON, and the number the command line takes.
    int key;
    // The type as the menu, the dialogs and the statistics name it.
    const char* name;
    // How many puzzle levels the type has, from the easiest: type 8 has no
    // master level, its puzzles all give way without a move ahead.
    int puzzleLevels;
    int stepCount;
    std::array<NeighbourStep, 8> steps;
};

// The order of the rows is the order in which the types are listed
// everywhere; a row's place is the value of its type.
inline constexpr NeighbourhoodRow NeighbourhoodRows[] = {
    {NeighbourhoodType::Four, 4, "4", 4, 4, {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}},
    // The one diagonal runs from lower left to upper right.
    {NeighbourhoodType::Six, 6, "6", 4, 6, {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {-1, 1}}}},
    {NeighbourhoodType::Eight, 8, "8", 3, 8, {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, -1}}}},
};
inline constexpr int NeighbourhoodTypeCount = static_cast<int>(std::size(NeighbourhoodRows));

constexpr int TypeSlot(NeighbourhoodType type) { return static_cast<int>(type); }
constexpr const NeighbourhoodRow& Describe(NeighbourhoodType type) { return NeighbourhoodRows[TypeSlot(type)]; }

static_assert(
    [] {
        for (int k = 0; k < NeighbourhoodTypeCount; ++k)
            if (TypeSlot(NeighbourhoodRows[k].type) != k) return false;
        return true;
    }(),
    "each row stands at the place of its type's value");

// Whether the value names one of the rows: a value cast from elsewhere may not.
constexpr bool IsNeighbourhoodType(NeighbourhoodType type) {
    return TypeSlot(type) >= 0 && TypeSlot(type) < NeighbourhoodTypeCount;
}

constexpr int KeyOf(NeighbourhoodType type) { return Describe(type).key; }

// The type kept under the key; none for any other number.
constexpr std::optional<NeighbourhoodType> TypeOfKey(std::int64_t key) {
    for (const NeighbourhoodRow& row : NeighbourhoodRows)
        if (row.key == key) return row.type;
    return std::nullopt;
}

// The routines that take a type as its key treat any other number as the
// first type, so a broken value can never index past the tables.
constexpr NeighbourhoodType TypeOfKeyOrFirst(std::int64_t key) {
    return TypeOfKey(key).value_or(NeighbourhoodRows[0].type);
}
constexpr int KnownKey(std::int64_t key) { return KeyOf(TypeOfKeyOrFirst(key)); }
constexpr bool IsNeighbourhoodKey(std::int64_t key) { return TypeOfKey(key).has_value(); }

// The name of the type kept under the key (a known key).
constexpr const char* NameOfKey(std::int64_t key) { return Describe(TypeOfKeyOrFirst(key)).name; }

// The eight symmetries of the square board, each as a cell map: bit 0
// mirrors the column, bit 1 the row, and bit 2 then swaps column and row.
constexpr NeighbourStep TurnedStep(int symmetry, NeighbourStep step) {
    if (symmetry & 1) step.dx = -step.dx;
    if (symmetry & 2) step.dy = -step.dy;
    if (symmetry & 4) return {step.dy, step.dx};
    return step;
}

namespace neighbourhood {

constexpr bool HasStep(const NeighbourhoodRow& row, NeighbourStep step) {
    for (int k = 0; k < row.stepCount; ++k)
        if (row.steps[k].dx == step.dx && row.steps[k].dy == step.dy) return true;
    return false;
}

struct Symmetries {
    int count = 0;
    std::array<int, 8> square{};
};

// The square's symmetries that take the type's steps onto themselves, in the
// order of their numbers: the order in which puzzles draw them and the
// solver turns its kept boards.
constexpr Symmetries SymmetriesOf(const NeighbourhoodRow& row) {
    Symmetries found;
    for (int s = 0; s < 8; ++s) {
        bool keeps = true;
        for (int k = 0; k < row.stepCount; ++k) keeps = keeps && HasStep(row, TurnedStep(s, row.steps[k]));
        if (keeps) found.square[found.count++] = s;
    }
    return found;
}

inline constexpr std::array<Symmetries, NeighbourhoodTypeCount> SymmetryTable = [] {
    std::array<Symmetries, NeighbourhoodTypeCount> table{};
    for (int k = 0; k < NeighbourhoodTypeCount; ++k) table[k] = SymmetriesOf(NeighbourhoodRows[k]);
    return table;
}();

}  // namespace neighbourhood

// The board symmetries that keep the neighbourhood of the type: the 8 of the
// square for types 4 and 8, the 4 that keep the one diagonal for type 6.
constexpr int BoardSymmetryCount(NeighbourhoodType type) { return neighbourhood::SymmetryTable[TypeSlot(type)].count; }

// Cell index (8 * column + row) of the cell that the type's symmetry number
// `symmetry` (0 to BoardSymmetryCount - 1) takes cell to.
constexpr int TurnCell(NeighbourhoodType type, int symmetry, int cell) {
    const int s = neighbourhood::SymmetryTable[TypeSlot(type)].square[symmetry];
    int x = cell / 8, y = cell % 8;
    if (s & 1) x = 7 - x;
    if (s & 2) y = 7 - y;
    if (s & 4) return 8 * y + x;
    return 8 * x + y;
}

// The same for a type given as its key.
constexpr int BoardSymmetryCount(std::int64_t key) { return BoardSymmetryCount(TypeOfKeyOrFirst(key)); }
constexpr int TurnCell(std::int64_t key, int symmetry, int cell) {
    return TurnCell(TypeOfKeyOrFirst(key), symmetry, cell);
}

static_assert(BoardSymmetryCount(NeighbourhoodType::Four) == 8);
static_assert(BoardSymmetryCount(NeighbourhoodType::Six) == 4);
static_assert(BoardSymmetryCount(NeighbourhoodType::Eight) == 8);

}  // namespace kvadrilon

// The neighbourhood types' row: keys, symmetries, and the finished-board test
// that reads the type.
#include <gtest/gtest.h>

#include <set>

#include "model/full_board.h"
#include "model/neighbourhood.h"
#include "model/relations.h"
#include "neighbourhood_types.h"
#include "test_positions.h"

namespace kvadrilon {
namespace {

TEST(Neighbourhood, KeysAreTheStoredNumbersAndNoOthers) {
    EXPECT_EQ(TypeKeys, (std::array<int, 3>{4, 6, 8}));
    for (const int key : TypeKeys) {
        ASSERT_TRUE(TypeOfKey(key)) << key;
        EXPECT_EQ(KeyOf(*TypeOfKey(key)), key);
        EXPECT_EQ(NameOfKey(key), std::to_string(key));
        EXPECT_EQ(std::popcount(NeighbourCells(TypeOfKeyOrFirst(key), CellIndex(3, 3))),
                  Describe(*TypeOfKey(key)).stepCount)
            << key;
    }
    for (const long long other : {0LL, 1LL, 5LL, 7LL, 9LL, -4LL, 44LL, 4LL + (1LL << 32)}) {
        EXPECT_FALSE(TypeOfKey(other)) << other;
        EXPECT_EQ(NeighbourSlot(static_cast<int>(other)), 0) << other;
    }
}

// A board symmetry of a type moves every cell to another and keeps who is
// whose neighbour; the square's others break it.
TEST(Neighbourhood, BoardSymmetriesKeepTheNeighbours) {
    for (const int type : TypeKeys) {
        std::set<std::array<int, 64>> maps;
        for (int s = 0; s < BoardSymmetryCount(type); ++s) {
            std::array<int, 64> map{};
            std::set<int> images;
            for (int c = 0; c < 64; ++c) images.insert(map[c] = TurnCell(type, s, c));
            EXPECT_EQ(images.size(), 64u) << type << " " << s;
            for (int a = 0; a < 64; ++a)
                for (int b = 0; b < 64; ++b)
                    ASSERT_EQ((NeighbourCells(TypeOfKeyOrFirst(type), a) & CellSetOf(b)) != 0,
                              (NeighbourCells(TypeOfKeyOrFirst(type), map[a]) & CellSetOf(map[b])) != 0)
                        << type << " " << s << " " << a << " " << b;
            maps.insert(map);
        }
        EXPECT_EQ(static_cast<int>(maps.size()), BoardSymmetryCount(type)) << type;
    }
    EXPECT_EQ(BoardSymmetryCount(6), 4);
    // Mirroring the columns takes the one diagonal of type 6 onto the other.
    EXPECT_EQ(TurnCell(6, 1, CellIndex(0, 0)), CellIndex(7, 7));
}

TEST(FullBoard, IsFullOfChipsOnceEachThatFitTheirNeighbours) {
    for (const int type : TypeKeys) {
        const TBoard full = testing::CompleteBoard(type).board;
        EXPECT_TRUE(IsFullAndFitting(TypeOfKeyOrFirst(type), full)) << type;
        struct Case {
            const char* what;
            int x, y;
            std::int32_t value;
            bool finished;
        };
        for (const Case& c :
             {Case{"an empty cell", 3, 4, 0, false}, Case{"a NeutralCell", 3, 4, NeutralCell, true},
              Case{"no chip code", 3, 4, 5, false}, Case{"a chip twice", 0, 0, Cell(full, 7, 7), false}}) {
            TBoard board = full;
            Cell(board, c.x, c.y) = c.value;
            EXPECT_EQ(IsFullAndFitting(TypeOfKeyOrFirst(type), board), c.finished) << type << ": " << c.what;
        }
        TBoard swapped = full;
        std::swap(Cell(swapped, 0, 0), Cell(swapped, 7, 7));
        EXPECT_FALSE(IsFullAndFitting(TypeOfKeyOrFirst(type), swapped)) << type << ": two far chips swapped";
    }
    // Only the diagonals of type 8 see that this board of type 4 is broken.
    EXPECT_FALSE(IsFullAndFitting(NeighbourhoodType::Eight, testing::CompleteBoard(4).board));
}

}  // namespace
}  // namespace kvadrilon

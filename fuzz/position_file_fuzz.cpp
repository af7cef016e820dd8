// The position-file reader on arbitrary bytes.  It may refuse a file, but a
// position it returns must keep the invariants, and writing that position
// and reading it back must give the same position.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "files/position_file.h"
#include "model/position_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvadrilon;
    const LoadResult loaded = DecodePosition(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto* position = std::get_if<Position>(&loaded);
    if (position == nullptr) {
        if (std::get<FileError>(loaded).problem == FileProblem::None) {
            std::fputs("a refused file came without its problem\n", stderr);
            std::abort();
        }
        return 0;
    }
    if (const PositionFault fault = CheckPosition(position->board, position->stock)) {
        std::fprintf(stderr, "loaded position breaks an invariant of kind %d\n", static_cast<int>(fault.kind));
        std::abort();
    }
    const std::string written = EncodePosition(position->board, position->stock);
    const LoadResult again = DecodePosition(written);
    const auto* reread = std::get_if<Position>(&again);
    if (written.size() != PositionFileSize || reread == nullptr || reread->board != position->board ||
        reread->stock != position->stock) {
        std::fputs("a loaded position does not survive being written and read again\n", stderr);
        std::abort();
    }
    return 0;
}

// kvadrilon-cli render: the board and stock images of a position file, as
// DrawBoards paints them, written as 240 by 240 PNG files.
#include <QBuffer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QImage>
#include <QTextStream>

#include <sys/stat.h>

#include <string>
#include <variant>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/file_names.h"
#include "cli/neighbourhood_option.h"
#include "messages/core_messages.h"
#include "messages/message_texts.h"
#include "files/file_system.h"
#include "files/position_file.h"
#include "i18n/game_texts.h"
#include "image/canvas_image.h"
#include "ui/drawing.h"

namespace kvadrilon::cli {

using i18n::GameText;

// The macro only marks the text for translation and leaves the literal as it is; the language is
// chosen at run time, after this constant exists.
const char RenderHelp[] = QT_TRANSLATE_NOOP(
    "Cli",
    "kvadrilon-cli render FILE.pos [--neighbourhood 4|6|8] [--legible] --board OUT.png --stock OUT.png\n"
    "\n"
    "Рисует доску и запас позиции из FILE.pos так, как их показывает окно, в два файла PNG 240 на 240.\n"
    "Каждый файл записывается целиком или остаётся прежним.\n"
    "  --neighbourhood 4|6|8  тип соседства (4)\n"
    "  --legible              чёткие цифры: чёрные или белые, толщиной в два пикселя\n"
    "  --board OUT.png        файл для доски\n"
    "  --stock OUT.png        файл для запаса\n"
    "  --help, --version      справка, версия\n");

namespace {

// Binds the command's name and help, so that a refusal of the arguments below needs only its
// problem text.
int RenderUsage(const QString& problem) { return UsageError("render", problem, RenderHelp); }

// Whether two names are the same file: the same name, or, when both exist,
// the same file on the same device (a link, another spelling of the path).
bool SameFile(const std::string& a, const std::string& b) {
    // Equal names are settled without the disk. This matters for two outputs that do not exist
    // yet, where stat fails and could not tell that they are one file.
    if (a == b) return true;
    struct stat sa {
    }, sb{};
    // If either stat fails the answer is false. Inode numbers are unique only within one device,
    // so both numbers must agree; stat follows symbolic links, so a link counts as its target.
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace

int RenderCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    // Thanks to the default, value() gives a key even when the option is absent, and the parsing
    // below needs no separate case for that.
    const QCommandLineOption neighbourhoodOption = NeighbourhoodOptionWithDefault();
    const QCommandLineOption boardOption(QStringLiteral("board"), QStringLiteral("PNG file for the board."),
                                         QStringLiteral("file"));
    const QCommandLineOption stockOption(QStringLiteral("stock"), QStringLiteral("PNG file for the stock."),
                                         QStringLiteral("file"));
    const QCommandLineOption legibleOption(QStringLiteral("legible"), QStringLiteral("Legible digits."));
    parser.addOption(neighbourhoodOption);
    parser.addOption(legibleOption);
    parser.addOption(boardOption);
    parser.addOption(stockOption);
    AddStandardOptions(parser);
    parser.addPositionalArgument(QStringLiteral("FILE.pos"), QStringLiteral("The position file."));
    // parse() reports a failure to its caller, where process() would end the program itself; the
    // command can so return its own status.
    if (!parser.parse(arguments)) return RenderUsage(parser.errorText());
    // Comes before the checks of required arguments, so that --help alone is answered rather than
    // refused for want of a file.
    if (const auto answered = AnswerStandardOptions(parser, RenderHelp)) return *answered;
    if (parser.positionalArguments().size() != 1)
        return RenderUsage(Tr(QT_TRANSLATE_NOOP("Cli", "нужен один файл позиции")));
    if (!parser.isSet(boardOption) || !parser.isSet(stockOption))
        return RenderUsage(Tr(QT_TRANSLATE_NOOP("Cli", "нужны оба параметра, --board и --stock")));
    const auto type = ParseNeighbourhood(parser.value(neighbourhoodOption));
    if (!type) return RenderUsage(NeighbourhoodProblem(parser.value(neighbourhoodOption)));
    const QString boardName = parser.value(boardOption), stockName = parser.value(stockOption);
    // An option can be set and still be empty, as in --board=, so the isSet test above is not
    // enough.
    if (boardName.isEmpty() || stockName.isEmpty())
        return RenderUsage(Tr(QT_TRANSLATE_NOOP("Cli", "имя файла для картинки пусто")));
    const std::string input = LocalPath(parser.positionalArguments().first());
    const std::string boardPath = LocalPath(boardName), stockPath = LocalPath(stockName);
    // Tested before anything is loaded or painted: the write at the end replaces its target whole,
    // and the position would be lost.
    if (SameFile(boardPath, input) || SameFile(stockPath, input))
        return RenderUsage(Tr(QT_TRANSLATE_NOOP("Cli", "картинка записалась бы на место файла позиции %1"))
                               .arg(ShownName(parser.positionalArguments().first())));
    // Without this the stock, written second, would replace the board just written, and the
    // command would still return 0.
    if (SameFile(boardPath, stockPath))
        return RenderUsage(Tr(QT_TRANSLATE_NOOP("Cli", "доска и запас не могут быть записаны в один файл %1"))
                               .arg(ShownName(boardName)));

    const LoadResult loaded = LoadPositionFile(input);
    if (const auto* error = std::get_if<FileError>(&loaded))
        return LoadError("render", parser.positionalArguments().first(), GameText(FileMessage(*error)));
    // Refers into loaded, which must therefore stay alive until the painting is done.
    const Position& position = std::get<Position>(loaded);

    TCanvas board, stock;
    DrawingStyle style;
    style.LegibleDigits = parser.isSet(legibleOption);
    DrawBoards(board, stock, *type, position.board, position.stock, style);
    // Both images are made before either file is touched; each file is then
    // replaced whole or left as it was.
    QByteArray images[2];
    for (int k = 0; k < 2; ++k) {
        // The buffer writes into images[k] and does not own it, so the PNG bytes remain after the
        // buffer goes at the end of each pass.
        QBuffer buffer(&images[k]);
        if (!buffer.open(QIODevice::WriteOnly) || !image::CanvasImage(k == 0 ? board : stock).save(&buffer, "PNG")) {
            QTextStream(stderr) << "kvadrilon-cli render: "
                                << Tr(QT_TRANSLATE_NOOP("Cli", "не удалось построить картинку PNG")) << "\n";
            return 1;
        }
    }
    // Holds references to the locals above, not copies: path is what is written to, name is what a
    // message shows.
    const struct {
        const std::string& path;
        const QString& name;
        const QByteArray& bytes;
    } outputs[] = {{boardPath, boardName, images[0]}, {stockPath, stockName, images[1]}};
    // A replacement is whole for each file, not for the pair: if the stock fails, the new board
    // image stays and the status is 1.
    for (const auto& output : outputs) {
        // The size is passed explicitly because PNG data contains zero bytes, at which a view made
        // from the pointer alone would end. The result is 0 or a system error number.
        const int err = WriteFileAtomically(
            output.path, std::string_view(output.bytes.constData(), static_cast<std::size_t>(output.bytes.size())));
        if (err != 0) {
            QTextStream(stderr) << "kvadrilon-cli render: "
                                << Tr(QT_TRANSLATE_NOOP("Cli", "не удалось записать %1: %2"))
                                       .arg(ShownName(output.name), GameText(FileMessage(SystemFileError(err))))
                                << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace kvadrilon::cli

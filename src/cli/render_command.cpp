// kvadrilon-cli render: the board and stock images of a position file, as
// DrawBoards paints them, written as 240 by 240 PNG files.
#include <QCommandLineParser>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <variant>

#include "cli/commands.h"
#include "files/position_file.h"
#include "ui/drawing.h"

namespace kvadrilon::cli {
namespace {

int RenderUsage(const QString& problem) {
    QTextStream err(stderr);
    if (!problem.isEmpty()) err << "kvadrilon-cli render: " << problem << "\n";
    err << "usage: kvadrilon-cli render FILE.pos [--neighbourhood 4|6|8] --board OUT.png --stock OUT.png\n";
    return 2;
}

// One canvas pixel per image pixel; COLORREF keeps red in its low byte.
QImage ToImage(const TCanvas& canvas) {
    QImage image(TCanvas::Width, TCanvas::Height, QImage::Format_RGB32);
    for (int y = 0; y < TCanvas::Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < TCanvas::Width; ++x) {
            const TColor c = canvas.Pixel(x, y);
            line[x] = qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                           static_cast<int>((c >> 16) & 0xFF));
        }
    }
    return image;
}

}  // namespace

int RenderCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption neighbourhoodOption(QStringLiteral("neighbourhood"),
                                                 QStringLiteral("Neighbourhood type: 4, 6 or 8."),
                                                 QStringLiteral("type"), QStringLiteral("4"));
    const QCommandLineOption boardOption(QStringLiteral("board"), QStringLiteral("PNG file for the board."),
                                         QStringLiteral("file"));
    const QCommandLineOption stockOption(QStringLiteral("stock"), QStringLiteral("PNG file for the stock."),
                                         QStringLiteral("file"));
    parser.addOption(neighbourhoodOption);
    parser.addOption(boardOption);
    parser.addOption(stockOption);
    parser.addPositionalArgument(QStringLiteral("FILE.pos"), QStringLiteral("The position file."));
    if (!parser.parse(arguments)) return RenderUsage(parser.errorText());
    if (parser.positionalArguments().size() != 1) return RenderUsage(QStringLiteral("one position file is needed"));
    if (!parser.isSet(boardOption) || !parser.isSet(stockOption))
        return RenderUsage(QStringLiteral("both --board and --stock are needed"));
    const QString type = parser.value(neighbourhoodOption);
    if (type != QLatin1String("4") && type != QLatin1String("6") && type != QLatin1String("8"))
        return RenderUsage(QStringLiteral("the neighbourhood type is 4, 6 or 8, not \"%1\"").arg(type));
    const QString boardPath = parser.value(boardOption), stockPath = parser.value(stockOption);
    if (boardPath.isEmpty() || stockPath.isEmpty()) return RenderUsage(QStringLiteral("an output file name is empty"));

    const LoadResult loaded = LoadPositionFile(QFile::encodeName(parser.positionalArguments().first()).toStdString());
    if (const auto* error = std::get_if<FileError>(&loaded)) {
        QTextStream(stderr) << QString::fromStdString(error->text) << "\n";
        return 1;
    }
    const Position& position = std::get<Position>(loaded);

    TCanvas board, stock;
    DrawBoards(board, stock, type.toInt(), position.board, position.stock);
    for (const auto& [canvas, path] : {std::pair{&board, boardPath}, std::pair{&stock, stockPath}}) {
        if (!ToImage(*canvas).save(path, "PNG")) {
            QTextStream(stderr) << "kvadrilon-cli render: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace kvadrilon::cli

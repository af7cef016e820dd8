#include <QCoreApplication>
#include <QTextStream>

#include "cli/commands.h"

namespace {

int Usage() {
    QTextStream(stderr) << "usage: kvadrilon-cli render FILE.pos [--neighbourhood 4|6|8] --board OUT.png --stock OUT.png\n"
                           "       kvadrilon-cli evaluate FILE.pos --cell C:R [--depth N] [--neighbourhood 4|6|8]\n"
                           "                     [--confirm continue|cancel] [--repeat K] [--json]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kvadrilon-cli"));
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) return Usage();
    const QString command = arguments.at(1);
    // Each command parses its own options; the program name stays first.
    arguments.removeAt(1);
    if (command == QLatin1String("render")) return kvadrilon::cli::RenderCommand(arguments);
    if (command == QLatin1String("evaluate")) return kvadrilon::cli::EvaluateCommand(arguments);
    return Usage();
}

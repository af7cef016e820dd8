#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel placeholder(QStringLiteral("«Квадрилон»: главное окно ещё строится."));
    placeholder.resize(420, 80);
    placeholder.show();
    return app.exec();
}

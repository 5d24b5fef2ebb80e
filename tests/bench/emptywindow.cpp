// The floor of scripts/bench's startup figures: an empty main window of the same
// Qt, started the way the editor starts. With --label it shows one line of text,
// which a second, informative figure compares with: the cost of drawing any text
// at all (loading the system's fonts) is then on both sides.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0)
        window.setCentralWidget(new QLabel(QStringLiteral("Quorvane I Save State Editor")));
    window.show();
    return app.exec();
}

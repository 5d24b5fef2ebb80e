// The floors of scripts/bench's startup figures: main windows of the same Qt,
// started the way the editor starts. Empty, it draws no text at all; with --label
// it shows one line of text, so it loads the system's fonts as any window with
// text must (on a machine with many fonts, most of the time to a shown window);
// with --menu it also has a menu bar with a File menu, the least a desktop editor
// shows, and the floor that the targets are set against.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    const bool menu = argc > 1 && std::strcmp(argv[1], "--menu") == 0;
    if (menu || (argc > 1 && std::strcmp(argv[1], "--label") == 0))
        window.setCentralWidget(new QLabel(QStringLiteral("Quorvane I Save State Editor")));
    if (menu)
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Load"));
    window.show();
    return app.exec();
}

#include "editor/frmeditor.h"
#include "state/statefile.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Process::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    // Lets the desktop match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVANE_APP_ID));
    frmEditor window;
    window.show();
    return app.exec();
}

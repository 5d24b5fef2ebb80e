#include "editor/commandline.h"
#include "editor/editorsettings.h"
#include "editor/frmeditor.h"
#include "editor/translations.h"
#include "state/statefile.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    SaveStates::IgnoreFileSizeSignal();
    answerHelpOrVersion(argc, argv);
    QApplication app(argc, argv);
    Translations::install(); // before any window: each takes its texts when it is made
    EditorSettings::nameApplication();
    // Lets the desktop match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVANE_APP_ID));
    QStringList arguments = QApplication::arguments();
    const std::optional<quint16> retroArchPort = takeRetroArchPort(arguments);
    const QString stateFile = stateFileFromCommandLine(arguments);
    frmEditor window;
    window.show();
    if (!stateFile.isEmpty())
        window.loadFile(stateFile);
    if (retroArchPort) // the same way as File > Connect to RetroArch
        window.connectToRetroArch(*retroArchPort);
    return app.exec();
}

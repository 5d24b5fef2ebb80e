// Starts the editor: the command line, the language, the settings and the window.
#include "forms/statefile.h"
#include "openstate/editorsettings.h"
#include "window/commandline.h"
#include "window/frmeditor.h"
#include "window/translations.h"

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
    const CommandLine commandLine = readCommandLine(QApplication::arguments());
    frmEditor window;
    window.show();
    if (!commandLine.stateFile.isEmpty())
        window.loadFile(commandLine.stateFile);
    else if (commandLine.retroArchPort) // the same way as File > Connect to RetroArch
        window.connectToRetroArch(*commandLine.retroArchPort);
    return app.exec();
}

#include "editor/commandline.h"
#include "editor/frmeditor.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    answerHelpOrVersion(argc, argv);
    QApplication app(argc, argv);
    const QString stateFile = stateFileFromCommandLine(QApplication::arguments());
    frmEditor window;
    window.show();
    if (!stateFile.isEmpty())
        window.loadFile(stateFile);
    return app.exec();
}

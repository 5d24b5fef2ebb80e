#include "editor/frmeditor.h"
#include "state/statefile.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Process::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    frmEditor window;
    window.show();
    return app.exec();
}

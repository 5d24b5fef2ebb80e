// The one name under which the editor keeps its settings and data.
#include "openstate/editorsettings.h"

#include <QCoreApplication>

namespace EditorSettings {

namespace {

const QString ProgramName = QStringLiteral("quorvane-editor");

} // namespace

QSettings open()
{
    return QSettings(ProgramName, ProgramName);
}

void nameApplication()
{
    QCoreApplication::setApplicationName(ProgramName);
}

} // namespace EditorSettings

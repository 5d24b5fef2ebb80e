#include "editor/recentfiles.h"

#include <QSettings>

namespace RecentFiles {

namespace {

const QString Key = QStringLiteral("recentStates");

// Named here rather than taken from the application object, so that the list is
// the same whatever program or test opens it.
QSettings settings()
{
    return QSettings(QStringLiteral("quorvane-editor"), QStringLiteral("quorvane-editor"));
}

void store(QSettings& settings, QStringList paths)
{
    if (paths.size() > Capacity)
        paths.resize(Capacity);
    settings.setValue(Key, paths);
}

} // namespace

QStringList list()
{
    QStringList paths = settings().value(Key).toStringList();
    paths.removeAll(QString());
    if (paths.size() > Capacity)
        paths.resize(Capacity);
    return paths;
}

void add(const QString& path)
{
    QSettings s = settings();
    QStringList paths = s.value(Key).toStringList();
    paths.removeAll(path);
    paths.prepend(path);
    store(s, paths);
}

void remove(const QString& path)
{
    QSettings s = settings();
    QStringList paths = s.value(Key).toStringList();
    paths.removeAll(path);
    store(s, paths);
}

} // namespace RecentFiles

// The list of states loaded last, kept in the settings.
#include "openstate/recentfiles.h"

#include "openstate/editorsettings.h"

namespace RecentFiles {

namespace {

const QString Key = QStringLiteral("recentStates");

// Trims to Capacity as it writes, so add's prepend drops the oldest: with eight stored, adding a
// ninth leaves it first and the former eighth gone.
void store(QSettings& settings, QStringList paths)
{
    if (paths.size() > Capacity)
        paths.resize(Capacity);
    settings.setValue(Key, paths);
}

} // namespace

QStringList list()
{
    QStringList paths = EditorSettings::open().value(Key).toStringList();
    paths.removeAll(QString());
    // Trimmed here too, so the caller never gets more than Capacity whatever the settings hold.
    if (paths.size() > Capacity)
        paths.resize(Capacity);
    return paths;
}

void add(const QString& path)
{
    QSettings s = EditorSettings::open();
    QStringList paths = s.value(Key).toStringList();
    paths.removeAll(path);
    paths.prepend(path);
    store(s, paths);
}

void remove(const QString& path)
{
    QSettings s = EditorSettings::open();
    QStringList paths = s.value(Key).toStringList();
    paths.removeAll(path);
    store(s, paths);
}

} // namespace RecentFiles

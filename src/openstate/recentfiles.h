// The list of states loaded last (File menu).
#pragma once

#include <QStringList>

// The states loaded last, most recent first, kept in the user's settings so that
// the list outlives the program and is shared by every editor window.
namespace RecentFiles {

inline constexpr int Capacity = 8;

QStringList list();

// Puts path first; a path already listed moves up rather than showing twice.
void add(const QString& path);

void remove(const QString& path);

} // namespace RecentFiles

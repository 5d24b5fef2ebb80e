// Where the editor keeps what outlives a session.
#pragma once

#include <QSettings>

// Where the editor keeps what outlives a session, named the same whatever program
// or test opens it: its settings in ~/.config/quorvane-editor/quorvane-editor.conf,
// its data (the backups) in ~/.local/share/quorvane-editor/.
namespace EditorSettings {

// The recent states and the backup settings.
QSettings open();

// Names the application after the program rather than after the executable file,
// which decides the data folder. Called once the application object exists.
void nameApplication();

} // namespace EditorSettings

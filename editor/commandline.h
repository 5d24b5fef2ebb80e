#pragma once

#include <QString>
#include <QStringList>

// Reads the editor's command line: quorvane-editor [FILE], --help, --version.
// --help and --version print their text and end the program, and so do a wrong
// option and more than one file, with a message on the error output, as
// command-line programs do. Returns the state file to open as an absolute path,
// or an empty string when none was given. Needs the application object.
QString stateFileFromCommandLine(const QStringList& arguments);

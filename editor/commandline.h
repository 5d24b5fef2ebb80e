#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The editor's command line: quorvane-editor [FILE], --retroarch [PORT], --help, --version.

// Answers --help and --version before the application object exists, so that they
// work without a display: prints the text and ends the program. Does nothing for
// any other command line.
void answerHelpOrVersion(int& argc, char* argv[]);

// The text --help prints, in the language of the translations installed.
QString commandLineHelp();

// Reads the command line once the application object exists. A wrong option or
// more than one file prints a message on the error output and ends the program,
// as command-line programs do. Returns the state file to open as an absolute
// path, or an empty string when none was given.
QString stateFileFromCommandLine(const QStringList& arguments);

// Takes --retroarch [PORT] out of arguments, before they are read for the rest: the
// port of RetroArch's network commands to connect to (55355 when none follows), or
// none when the option is not given. A port that is not 1 to 65535 prints a
// message on the error output and ends the program.
std::optional<quint16> takeRetroArchPort(QStringList& arguments);

#pragma once

#include <QString>
#include <QStringList>

// The editor's command line: quorvane-editor [FILE], --help, --version.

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

// The editor's command line: what to open at start, --help and --version.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// The editor's command line: quorvane-editor [FILE], quorvane-editor --retroarch
// [PORT], --help, --version.

// Answers --help and --version before the application object exists, so that they
// work without a display: prints the text and ends the program. Does nothing for
// any other command line.
void answerHelpOrVersion(int& argc, char* argv[]);

// The text --help prints, in the language of the translations installed.
QString commandLineHelp();

// What the command line asks the editor to open.
struct CommandLine
{
    QString stateFile; // a state file as an absolute path, or empty
    // --retroarch [PORT]: the game running in RetroArch on this computer, whose
    // network commands listen on this port.
    std::optional<quint16> retroArchPort;

    friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

// Reads the command line once the application object exists. A wrong option, more
// than one file, or a port that is not one prints a message on the error output and
// ends the program, as command-line programs do.
CommandLine readCommandLine(const QStringList& arguments);

// Reading the editor's command line and answering --help and --version.
#include "window/commandline.h"

#include "about/version.h"
#include "forms/emulators.h"
#include "live/commandclient.h"
#include "window/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

struct EditorOptions
{
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption retroArch;
};

// Prints a message about the command line on the error output and ends the program.
[[noreturn]] void refuse(const QString& message)
{
    std::fputs(qPrintable(message + u'\n'), stderr);
    std::exit(EXIT_FAILURE);
}

// A port as the command line gives it: decimal digits only, from 1 to 65535.
std::optional<quint16> portFrom(const QString& text)
{
    if (text.isEmpty() || !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return {};
    bool ok = false;
    const uint port = text.toUInt(&ok);
    if (!ok || port < 1 || port > 65535)
        return {};
    return quint16(port);
}

EditorOptions describe(QCommandLineParser& parser)
{
    QCoreApplication::setApplicationVersion(QString::fromUtf8(Version::Text));
    QString description = QCoreApplication::translate(
        "CommandLine", "Quorvane I Save State Editor: edits the party in a save state of Quorvane I, as these "
                       "emulators write it:");
    for (const SaveStates::Emulator& emulator : SaveStates::Emulators())
        description += QStringLiteral("\n  %1: %2").arg(SaveStates::EmulatorTitle(emulator), emulator.slotNames);
    parser.setApplicationDescription(description);
    EditorOptions options{parser.addHelpOption(), parser.addVersionOption(),
                          QCommandLineOption(QStringLiteral("retroarch"))};
    //: --help's line for --retroarch, which takes its port where the file would be:
    //: quorvane-editor --retroarch [PORT]. %1 is the port RetroArch uses unless told otherwise.
    options.retroArch.setDescription(
        QCoreApplication::translate("CommandLine",
                                    "Open the game running in RetroArch on this computer instead of a save state: "
                                    "--retroarch [port], the port of RetroArch's network commands, %1 when none "
                                    "is given.")
            .arg(Live::DefaultPort));
    parser.addOption(options.retroArch);
    //: --help's line for the file argument.
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QCoreApplication::translate("CommandLine", "The save state to open."),
                                 QStringLiteral("[file]"));
    return options;
}

} // namespace

void answerHelpOrVersion(int& argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const EditorOptions options = describe(parser);
    // Errors are left to the full reading: Qt's own options, such as -platform,
    // are known only once the application object has taken them.
    parser.parse(arguments);
    if (!parser.isSet(options.version) && !parser.isSet(options.help))
        return;
    QCoreApplication textOnly(argc, argv); // the help text needs one; no window does
    if (parser.isSet(options.version))
        parser.showVersion();
    Translations::install();
    std::fputs(qPrintable(commandLineHelp()), stdout);
    std::exit(EXIT_SUCCESS);
}

QString commandLineHelp()
{
    // Described again: the texts are translated when they are made.
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    const EditorOptions options = describe(parser);
    // --retroarch=PORT is --retroarch PORT: an option's value cannot be left out, so
    // the port is given where the file would be.
    QStringList split;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--"_s) {
            split << arguments.mid(i);
            break;
        }
        if (argument.startsWith(u"--retroarch="_s))
            split << u"--retroarch"_s << argument.mid(argument.indexOf(u'=') + 1);
        else
            split << argument;
    }
    parser.process(split);

    const QStringList positional = parser.positionalArguments();
    const QString program = QCoreApplication::applicationName();
    CommandLine commandLine;
    if (parser.isSet(options.retroArch)) {
        if (positional.size() > 1)
            //: %1 is the program's name, as on the command line.
            refuse(QCoreApplication::translate("CommandLine", "%1: --retroarch takes one port at most.").arg(program));
        commandLine.retroArchPort = Live::DefaultPort;
        if (!positional.isEmpty()) {
            commandLine.retroArchPort = portFrom(positional.constFirst());
            if (!commandLine.retroArchPort)
                //: %1 is the program's name, %2 what was given as the port, %3 the port taken
                //: when none is given.
                refuse(QCoreApplication::translate("CommandLine",
                                                   "%1: \"%2\" is not a port: --retroarch takes a number from 1 "
                                                   "to 65535, or none for %3, and no save state.")
                           .arg(program, positional.constFirst())
                           .arg(Live::DefaultPort));
        }
        return commandLine;
    }
    if (positional.size() > 1)
        //: %1 is the program's name, as on the command line.
        refuse(QCoreApplication::translate("CommandLine",
                                           "%1: give one save state at most; the editor opens one at a time.")
                   .arg(program));
    if (!positional.isEmpty() && !positional.constFirst().isEmpty())
        commandLine.stateFile = QDir::cleanPath(QFileInfo(positional.constFirst()).absoluteFilePath());
    return commandLine;
}

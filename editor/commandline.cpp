#include "editor/commandline.h"

#include "live/commandclient.h"

#include "about/version.h"
#include "editor/translations.h"
#include "state/emulators.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace {

struct EditorOptions
{
    QCommandLineOption help;
    QCommandLineOption version;
};

EditorOptions describe(QCommandLineParser& parser)
{
    QCoreApplication::setApplicationVersion(QString::fromUtf8(Version::Text));
    QString description = QCoreApplication::translate(
        "CommandLine", "Quorvane I Save State Editor: edits the party in a save state of Quorvane I, as these "
                       "emulators write it:");
    for (const SaveStates::Emulator& emulator : SaveStates::Emulators())
        description += QStringLiteral("\n  %1: %2").arg(SaveStates::EmulatorTitle(emulator), emulator.slotNames);
    parser.setApplicationDescription(description);
    EditorOptions options{parser.addHelpOption(), parser.addVersionOption()};
    // Shown by --help; read by takeRetroArchPort, since its port may be left out.
    //: --help's line for --retroarch; 55355 is RetroArch's own default port.
    parser.addOption(QCommandLineOption(QStringLiteral("retroarch"),
                                        QCoreApplication::translate("CommandLine",
                                                                    "Edit the game running in RetroArch on this "
                                                                    "computer, through its network commands on PORT "
                                                                    "(55355 unless given).")));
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

QString stateFileFromCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    describe(parser);
    parser.process(arguments);

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        //: %1 is the program's name, as on the command line.
        std::fputs(qPrintable(QCoreApplication::translate("CommandLine",
                                                          "%1: give one save state at most; the editor opens one "
                                                          "at a time.")
                                  .arg(QCoreApplication::applicationName())
                              + u'\n'),
                   stderr);
        std::exit(EXIT_FAILURE);
    }
    if (files.isEmpty() || files.constFirst().isEmpty())
        return {};
    return QDir::cleanPath(QFileInfo(files.constFirst()).absoluteFilePath());
}

std::optional<quint16> takeRetroArchPort(QStringList& arguments)
{
    const QString option = QStringLiteral("--retroarch");
    const qsizetype at = arguments.indexOf(option);
    if (at < 1)
        return std::nullopt;
    arguments.removeAt(at);
    quint16 port = Live::DefaultPort;
    if (at < arguments.size() && !arguments.at(at).isEmpty() && arguments.at(at).front().isDigit()) {
        bool ok = false;
        const uint given = arguments.at(at).toUInt(&ok);
        if (!ok || given < 1 || given > 65535) {
            //: %1 is the program's name, %2 what was given as the port.
            std::fputs(qPrintable(QCoreApplication::translate("CommandLine",
                                                              "%1: --retroarch takes a port from 1 to 65535, not %2.")
                                      .arg(QCoreApplication::applicationName(), arguments.at(at))
                                  + u'\n'),
                       stderr);
            std::exit(EXIT_FAILURE);
        }
        port = quint16(given);
        arguments.removeAt(at);
    }
    return port;
}

#include "editor/commandline.h"

#include "about/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

QString stateFileFromCommandLine(const QStringList& arguments)
{
    QCoreApplication::setApplicationVersion(QString::fromUtf8(Version::Text));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Quorvane I Save State Editor: edits the party in a ZSNES save state of Quorvane I."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("The save state to open, such as Game.zst or Game.zs1."),
                                 QStringLiteral("[file]"));
    parser.process(arguments);

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs(qPrintable(QStringLiteral("%1: give one save state at most; the editor opens one at a time.\n")
                                  .arg(QCoreApplication::applicationName())),
                   stderr);
        std::exit(EXIT_FAILURE);
    }
    if (files.isEmpty() || files.constFirst().isEmpty())
        return {};
    return QFileInfo(files.constFirst()).absoluteFilePath();
}

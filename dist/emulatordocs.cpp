// Writes what the documentation says about each emulator from the editor's own
// table of emulators, so that the manual page, README and the file type never
// tell a different story from the program:
//
//   emulator-docs man TEMPLATE OUTPUT     the manual page, its FILES entries put in
//   emulator-docs mime TEMPLATE OUTPUT    the MIME package, its file name globs put in
//   emulator-docs readme README [--check] README's table put in (or, with --check,
//                                         only compared; exit code 1 when it differs)
#include "forms/emulators.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

using SaveStates::Emulator;

const QString ManMarker = QStringLiteral(".\\\" the emulators and their files");
const QString MimeMarker = QStringLiteral("<!-- globs of the states that have this type -->");
const QString ReadmeStart = QStringLiteral("<!-- emulators: written by scripts/emulator-docs from the editor's table -->");
const QString ReadmeEnd = QStringLiteral("<!-- end of emulators -->");

// File names in a sentence ("Game.zst, Game.zs1 to ..."), each put between
// before and after.
QString markNames(const QString& text, const QString& before, const QString& after)
{
    // Matches from a word that begins with "Game" up to the next blank or comma. With backticks,
    // "Game.zst, Game.zs1" becomes "`Game.zst`, `Game.zs1`".
    static const QRegularExpression name(QStringLiteral("(\\bGame[^ ,]*)"));
    QString marked = text;
    marked.replace(name, before + QStringLiteral("\\1") + after);
    return marked;
}

QString folderText(const QString& folder)
{
    QString text = folder;
    // Shown in the home-folder form, with a slash after it: "$XDG_CONFIG_HOME/x" becomes
    // "~/.config/x/".
    text.replace(QStringLiteral("$XDG_CONFIG_HOME/"), QStringLiteral("~/.config/"));
    return text + u'/';
}

QString readmeTable()
{
    QStringList lines{QStringLiteral("| Emulator | Versions | Where the states are | Slot files |"),
                      QStringLiteral("|---|---|---|---|")};
    for (const Emulator& emulator : SaveStates::Emulators()) {
        QStringList folders;
        for (const QString& folder : emulator.folders)
            folders << QStringLiteral("`%1`").arg(folderText(folder));
        QString where = folders.join(QStringLiteral(" or "));
        if (!emulator.foldersNote.isEmpty())
            where += QStringLiteral(" (%1)").arg(emulator.foldersNote);
        lines << QStringLiteral("| %1 | %2 | %3 | %4 |")
                     .arg(SaveStates::EmulatorTitle(emulator), emulator.versions, where,
                          markNames(emulator.slotNames, QStringLiteral("`"), QStringLiteral("`")));
    }
    // No newline after the last row: readme adds the newlines around the table.
    return lines.join(u'\n');
}

QString manEntries()
{
    QStringList lines;
    for (const Emulator& emulator : SaveStates::Emulators()) {
        QStringList folders;
        for (const QString& folder : emulator.folders)
            folders << folderText(folder);
        // Each emulator is one tagged paragraph: ".TP", then its title in bold.
        lines << QStringLiteral(".TP") << QStringLiteral(".B %1").arg(SaveStates::EmulatorTitle(emulator));
        QString text = markNames(emulator.slotNames, QStringLiteral("\\fI"), QStringLiteral("\\fR"));
        // Each folder is in italics with the "or" between them in roman: two folders A and B give
        // ", in \fIA/\fR or \fIB/\fR".
        text += QStringLiteral(", in \\fI%1\\fR").arg(folders.join(QStringLiteral("\\fR or \\fI")));
        if (!emulator.foldersNote.isEmpty())
            text += QStringLiteral(" (%1)").arg(emulator.foldersNote);
        lines << text + u'.';
    }
    return lines.join(u'\n');
}

QString mimeGlobs()
{
    QStringList lines;
    // Only emulators with their own file type give globs, one line each, indented four spaces for
    // the package's XML. With none, the marker line becomes an empty line.
    for (const Emulator& emulator : SaveStates::Emulators())
        if (emulator.ownFileType)
            for (const QString& pattern : emulator.slotPatterns)
                lines << QStringLiteral("    <glob pattern=\"%1\"/>").arg(pattern);
    return lines.join(u'\n');
}

bool readText(const QString& path, QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The whole file is read as UTF-8; no line endings are changed.
    text = QString::fromUtf8(file.readAll());
    return true;
}

bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    // Fails when the file cannot be opened, written or flushed. Truncate drops any longer old
    // content.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0 && file.flush();
}

int fail(const QString& message)
{
    std::fputs(qPrintable(QStringLiteral("emulator-docs: %1\n").arg(message)), stderr);
    // Exit code 2 for every error, apart from readme --check's 1 for a table that differs.
    return 2;
}

// Puts lines in the place of the line that is the marker (indented or not).
int fill(const QString& templatePath, const QString& outputPath, const QString& marker, const QString& lines)
{
    QString text;
    if (!readText(templatePath, text))
        return fail(QStringLiteral("cannot read %1").arg(templatePath));
    // Split and joined on '\n' alone, so every line except the marker goes out as it came in, the
    // trailing newline included.
    QStringList all = text.split(u'\n');
    const auto isMarker = [&](const QString& line) { return line.trimmed() == marker; };
    // No marker, or more than one, is an error, so the entries never go into the wrong place or
    // twice.
    if (std::count_if(all.cbegin(), all.cend(), isMarker) != 1)
        return fail(QStringLiteral("%1 must hold the line %2 once").arg(templatePath, marker));
    *std::find_if(all.begin(), all.end(), isMarker) = lines;
    return writeText(outputPath, all.join(u'\n')) ? 0 : fail(QStringLiteral("cannot write %1").arg(outputPath));
}

int readme(const QString& path, bool check)
{
    QString text;
    if (!readText(path, text))
        return fail(QStringLiteral("cannot read %1").arg(path));
    const qsizetype start = text.indexOf(ReadmeStart);
    // If the end marker is missing, end is -1 and fails the end < start test as well.
    const qsizetype end = text.indexOf(ReadmeEnd);
    if (start < 0 || end < start)
        return fail(QStringLiteral("%1 must hold the lines %2 and %3").arg(path, ReadmeStart, ReadmeEnd));
    // The region between the markers is compared and replaced; the markers and the rest of README
    // stay as they are.
    const qsizetype tableAt = start + ReadmeStart.size();
    // The newlines put each marker on its own line around the table.
    const QString table = u'\n' + readmeTable() + u'\n';
    if (text.mid(tableAt, end - tableAt) == table)
        return 0;
    if (check) {
        std::fputs(qPrintable(QStringLiteral("%1: the table of emulators is not the editor's; ./scripts/emulator-docs "
                                             "writes it again. It should read:\n%2")
                                  .arg(path, table)),
                   stderr);
        return 1;
    }
    text.replace(tableAt, end - tableAt, table);
    return writeText(path, text) ? 0 : fail(QStringLiteral("cannot write %1").arg(path));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // Drops the program's own name, so the command is at index 0; value(0) is empty when nothing
    // was given, which leads to the usage message.
    const QStringList arguments = application.arguments().mid(1);
    const QString command = arguments.value(0);
    if (command == u"man" && arguments.size() == 3)
        return fill(arguments[1], arguments[2], ManMarker, manEntries());
    if (command == u"mime" && arguments.size() == 3)
        return fill(arguments[1], arguments[2], MimeMarker, mimeGlobs());
    if (command == u"readme" && (arguments.size() == 2 || (arguments.size() == 3 && arguments[2] == u"--check")))
        return readme(arguments[1], arguments.size() == 3);
    return fail(QStringLiteral("usage: emulator-docs man|mime TEMPLATE OUTPUT, or emulator-docs readme README [--check]"));
}

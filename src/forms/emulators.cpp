// The table of emulators whose states the editor reads.
#include "forms/emulators.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace SaveStates {

// The forms, each defined in its own file under kinds/.
const StateForm& ZsnesStateForm();
// Each of these is declared here rather than in a header. AllStateForms tells forms apart by
// address, so a form that two rows list (GzipForm for Snes9x and Mednafen, Snes9xSnapshotForm for
// RetroArch and Snes9x) must hand back the same object on every call, as the static locals in the
// kinds files do, or it would be listed twice.
const StateForm& RetroArchCompressionForm();
const StateForm& RetroArchContainerForm();
const StateForm& GzipForm();
const StateForm& BsnesMercuryStateForm();
const StateForm& BsnesStateForm();
const StateForm& Snes9xSnapshotForm();
const StateForm& Snes9x2002SnapshotForm(); // in snes9x.cpp: the same walk
const StateForm& MednafenStateForm();
const StateForm& MesenStateForm();
const StateForm& MesenSuperNesStateForm();
const StateForm& MesenSStateForm();
const StateForm& MesenSBodyForm();
const StateForm& SupafaustStateForm();
const StateForm& Snes9x2005StateForm();

namespace {

// The table's texts have a context of their own for translators. The versions and
// the notes on folders are read only in README and the manual page, which are in
// English: they stay untranslated.
struct EmulatorTable
{
    // Gives tr() the context "Emulators", the same one the free functions below pass to
    // QCoreApplication::translate, so translators see all of the table's texts together.
    Q_DECLARE_TR_FUNCTIONS(Emulators)

public:
    // Called only from Emulators(), whose static builds the table once.
    static std::vector<Emulator> make();
};

// The tr() texts are translated when the table is built, that is on the first call to Emulators().
// A translator installed after that call does not reach them.
std::vector<Emulator> EmulatorTable::make()
{
    return {
        {
            .name = QStringLiteral("RetroArch"),
            .cores = {QStringLiteral("bsnes"), QStringLiteral("bsnes 2014"), QStringLiteral("bsnes-hd beta"),
                QStringLiteral("bsnes-mercury"), QStringLiteral("Snes9x"), QStringLiteral("Snes9x 2002"),
                QStringLiteral("Snes9x 2005"), QStringLiteral("Snes9x 2005 Plus"), QStringLiteral("Snes9x 2010"),
                QStringLiteral("Mesen-S"), QStringLiteral("Beetle Supafaust"), QStringLiteral("Beetle bsnes")},
            .versions =
                QStringLiteral("1.14 (Debian 12) and later, with bsnes v115 or 115.1, bsnes-hd beta, bsnes-mercury v094 "
                               "or bsnes 2014 (Accuracy, Balanced or Performance), Snes9x, Snes9x 2002, Snes9x 2010, "
                               "Snes9x 2005 and 2005 Plus (as built for x86-64, AArch64 or 32-bit ARM), Mesen-S 0.4.0, "
                               "Beetle Supafaust or Beetle bsnes; compressed with zlib (version 1) or Zstandard "
                               "(version 2), or plain"),
            .statesTitle = tr("RetroArch states"),
            .slotPatterns = {QStringLiteral("*.state"), QStringLiteral("*.state[1-9]"),
                QStringLiteral("*.state.auto")},
            .slotNames = tr("Game.state, Game.state1 to Game.state9, and Game.state.auto for the automatic state"),
            .folders = {QStringLiteral("$XDG_CONFIG_HOME/retroarch/states"),
                QStringLiteral("~/.var/app/org.libretro.RetroArch/config/retroarch/states")},
            .foldersNote =
                QStringLiteral("since 1.16 in a folder per core inside it; Settings > Directory > Save States says where"),
            .coreFolders = {QStringLiteral("bsnes*"), QStringLiteral("Snes9x*"), QStringLiteral("Mesen-S"),
                QStringLiteral("Supafaust"), QStringLiteral("Mednafen bSNES")},
            .ownFileType = false,
            .forms = {&RetroArchCompressionForm(), &RetroArchContainerForm(), &BsnesStateForm(),
                &BsnesMercuryStateForm(), &Snes9xSnapshotForm(), &Snes9x2002SnapshotForm(), &MesenSStateForm(),
                &MesenSBodyForm(), &SupafaustStateForm(), &MednafenStateForm(), &Snes9x2005StateForm()},
        },
        {
            .name = QStringLiteral("Snes9x"),
            .cores = {},
            .versions =
                QStringLiteral("snapshots of versions 11 to 14 (GTK, Qt, Unix and Windows versions), gzip-compressed or plain"),
            .statesTitle = tr("Snes9x snapshots"),
            .slotPatterns = {QStringLiteral("*.00[0-9]"), QStringLiteral("*.oops"), QStringLiteral("*.undo")},
            .slotNames = tr("Game.000 to Game.009, and its backups Game.oops and Game.undo"),
            .folders = {QStringLiteral("~/.snes9x/snapshots")},
            .foldersNote =
                QStringLiteral("that is the Unix version's; the others keep them in the snapshot folder set in their preferences"),
            .coreFolders = {},
            .ownFileType = false,
            .forms = {&GzipForm(), &Snes9xSnapshotForm()},
        },
        {
            .name = QStringLiteral("Mednafen"),
            .cores = {},
            .versions =
                QStringLiteral("1.29 (Debian 12), with its snes or snes_faust module; gzip-compressed or plain"),
            .statesTitle = tr("Mednafen states"),
            .slotPatterns = {QStringLiteral("*.mc[0-9]"), QStringLiteral("*.mca")},
            .slotNames = tr("Game.<id>.mc0 to Game.<id>.mc9, and Game.<id>.mca for the state it keeps by itself"),
            .folders = {QStringLiteral("~/.mednafen/mcs")},
            .foldersNote =
                QStringLiteral("or where its setting filesys.path_state points; Mednafen writes Game.<id>.mca again when it quits, "
                "so edit that one while Mednafen is closed"),
            .coreFolders = {},
            .ownFileType = false,
            .forms = {&GzipForm(), &MednafenStateForm()},
        },
        {
            .name = QStringLiteral("Mesen 2"),
            .cores = {},
            .versions = QStringLiteral("2.0 and later (state formats 3 and 4), of Super NES games"),
            .statesTitle = tr("Mesen 2 states"),
            .slotPatterns = {QStringLiteral("*.mss")},
            .slotNames = tr("Game_1.mss to Game_10.mss, and Game_11.mss for the automatic state"),
            .folders = {QStringLiteral("$XDG_CONFIG_HOME/Mesen2/SaveStates")},
            .foldersNote = QStringLiteral("or the SaveStates folder beside Mesen in its portable setup"),
            .coreFolders = {},
            .ownFileType = false,
            .forms = {&MesenStateForm(), &MesenSuperNesStateForm()},
        },
        {
            .name = QStringLiteral("ZSNES"),
            .cores = {},
            .versions = QStringLiteral("1.51"),
            .statesTitle = tr("ZSNES states"),
            .slotPatterns = {QStringLiteral("*.zst"), QStringLiteral("*.zs[1-9]"), QStringLiteral("*.z[1-9][0-9]")},
            .slotNames = tr("Game.zst, Game.zs1 to Game.zs9, and Game.z10 to Game.z99"),
            .folders = {QStringLiteral("~/.zsnes")},
            .foldersNote =
                QStringLiteral("where its path settings point; by default states go next to the game's ROM file"),
            .coreFolders = {},
            .ownFileType = true,
            .forms = {&ZsnesStateForm()},
        },
    };
}

// Expands only a leading "~/" or "$XDG_CONFIG_HOME/"; any other folder comes back as it is. For
// example, "~/.zsnes" with home "/home/p" gives "/home/p/.zsnes". "$XDG_CONFIG_HOME/" is 17
// characters long, so "$XDG_CONFIG_HOME/retroarch/states" keeps "retroarch/states" and joins it to
// configHome.
QString resolved(const QString& folder, const QString& home, const QString& configHome)
{
    if (folder.startsWith(u"~/"))
        return QDir(home).filePath(folder.mid(2));
    if (folder.startsWith(u"$XDG_CONFIG_HOME/"))
        return QDir(configHome).filePath(folder.mid(17));
    return folder;
}

} // namespace

// The function-local static is built on the first call and lives until the program ends, so the
// reference it returns stays valid and every caller sees the same rows.
const std::vector<Emulator>& Emulators()
{
    static const std::vector<Emulator> table = EmulatorTable::make();
    return table;
}

// An empty list gives an empty string, because value(0) of an empty list is a default QString. A
// single item comes back as it is. With {"a", "b", "c"} and "%1 and %2", the first two items are
// joined with the translated separator into "a, b", and the result is "a, b and c".
QString Listed(const QStringList& items, const QString& lastJoin)
{
    if (items.size() < 2)
        return items.value(0);
    //: Between the items of a list but the last two, which the list's own pattern joins ("a, b and c").
    const QString separator = QCoreApplication::translate("Emulators", ", ");
    // The two-argument arg() fills %1 and %2 in one pass, so a "%" inside an item is not taken for
    // a placeholder.
    return QString(lastJoin).arg(items.first(items.size() - 1).join(separator), items.last());
}

const std::vector<const StateForm*>& AllStateForms()
{
    // The lambda runs once. Forms keep the order of their first appearance, rows first and then
    // outside in within a row, so GzipForm stands where Snes9x's row lists it.
    static const std::vector<const StateForm*> all = [] {
        std::vector<const StateForm*> forms;
        for (const Emulator& emulator : Emulators())
            for (const StateForm* form : emulator.forms)
                if (std::find(forms.cbegin(), forms.cend(), form) == forms.cend())
                    forms.push_back(form);
        return forms;
    }();
    return all;
}

// Only a front end with cores gets the parenthesis. Snes9x gives just "Snes9x", while RetroArch
// gives "RetroArch (bsnes, bsnes 2014, ... or Beetle bsnes core)".
QString EmulatorTitle(const Emulator& emulator)
{
    if (emulator.cores.isEmpty())
        return emulator.name;
    return QCoreApplication::translate("Emulators", "%1 (%2 core)")
        .arg(emulator.name, Listed(emulator.cores, QCoreApplication::translate("Emulators", "%1 or %2")));
}

// Lists every row's title in table order, joined by "and". The cores inside RetroArch's title are
// joined by "or", so the two joins never mix.
QString WhatTheEditorReads()
{
    QStringList names;
    for (const Emulator& emulator : Emulators())
        names << EmulatorTitle(emulator);
    return QCoreApplication::translate("Emulators", "the editor reads states of %1")
        .arg(Listed(names, QCoreApplication::translate("Emulators", "%1 and %2")));
}

// Looks in each resolved folder only if it exists, so a computer without some emulator installed
// adds nothing for it. Core folders are looked for only under a folder that exists, and only for
// rows that give patterns.
QStringList ExistingStateFolders(const QString& home, const QString& configHome)
{
    QStringList existing;
    for (const Emulator& emulator : Emulators()) {
        for (const QString& folder : emulator.folders) {
            const QDir dir(resolved(folder, home, configHome));
            if (!dir.exists())
                continue;
            existing << dir.absolutePath();
            if (emulator.coreFolders.isEmpty())
                continue;
            // Only subfolders matching the row's patterns are listed, sorted by name and without
            // "." and "..", each right after the folder that holds them.
            for (const QString& core : dir.entryList(emulator.coreFolders, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
                existing << dir.absoluteFilePath(core);
        }
    }
    // Keeps the first place of any path that two entries resolve to, so the list the open dialog
    // gets names each folder once.
    existing.removeDuplicates();
    return existing;
}

// On Linux, GenericConfigLocation is $XDG_CONFIG_HOME, or ~/.config when that variable is not set.
// This is what "$XDG_CONFIG_HOME/" in the table stands for.
QStringList ExistingStateFolders()
{
    return ExistingStateFolders(QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

} // namespace SaveStates

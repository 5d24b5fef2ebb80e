// What each backup holds, for the player to choose one to restore.
#pragma once

#include "backups/backups.h"
#include "party/editorstate.h"

#include <QList>
#include <QString>

namespace Backups {

// What a backup holds, for the player to choose by: the names and levels of its
// party, or why it cannot be restored.
struct Summary
{
    Backup backup;
    bool restorable = false;
    QString text; // "ALEX Lv 1, BORA Lv 2, CYD Lv 3, (no name) Lv 4", or a sentence saying why not
};

// Reads and checks each backup, in the order given. A backup that was damaged since
// it was kept, or that holds no state the editor reads, cannot be restored; nor can
// one that cannot be read at all, running out of memory included.
QList<Summary> summarise(const QList<Backup>& backups);

// A party as the list of backups shows it: each member's name and level.
QString PartyText(const SaveStates::EditorState& state);

} // namespace Backups

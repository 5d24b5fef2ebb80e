// What each backup holds, read for the player to choose one to restore.
#include "backups/backupsummaries.h"

#include "files/guarded.h"
#include "forms/statefile.h"
#include "party/namecodec.h"
#include "party/overloaded.h"

#include <QCoreApplication>
#include <QStringList>

#include <variant>

namespace Backups {

namespace {

// The words a player reads, in a context of their own for translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(BackupSummaries)
};

} // namespace

QString PartyText(const SaveStates::EditorState& state)
{
    QStringList members;
    for (int member = 1; member <= SaveStates::MemberCount; ++member) {
        const SaveStates::PartyMember& record = state.Party(member);
        const QString name = SaveStates::ShownName(record.Name);
        //: A member of a backup's party in the list of backups: the name, then the level.
        //: "Lv" is the game's own word, as the member page keeps "Level".
        const QString entry = Text::tr("%1 Lv %2");
        //: In the list of backups, a member whose name is all blanks.
        members << entry.arg(name.isEmpty() ? Text::tr("(no name)") : name).arg(record.Level);
    }
    //: Between the members of a party in the list of backups.
    return members.join(Text::tr(", "));
}

namespace {

// A reason, which is a clause, as a sentence of its own.
QString sentence(QString clause)
{
    if (!clause.isEmpty())
        clause[0] = clause[0].toUpper();
    //: Why a backup cannot be restored, as a sentence: the reason, then the sentence's end.
    return Text::tr("%1.").arg(clause);
}

Summary summary(const Backup& backup)
{
    return std::visit(
        Overloaded{
            [](Summary made) { return made; },
            [&](const SaveStates::FileProblem& problem) {
                return Summary{backup, false, SaveStates::Describe(SaveStates::FileCommand::ReadBackup, backup.path, problem)};
            },
        },
        SaveStates::Guarded([&] {
            const ReadResult read = Backups::read(backup.path);
            if (!read.ok())
                return Summary{backup, false, read.message()};
            SaveStates::EditorState state;
            if (const std::optional<SaveStates::FileProblem> problem = SaveStates::ReadPartyFromBytes(read.bytes, state))
                return Summary{backup, false, sentence(SaveStates::Reason(*problem))};
            return Summary{backup, true, PartyText(state)};
        }));
}

} // namespace

QList<Summary> summarise(const QList<Backup>& backups)
{
    QList<Summary> summaries;
    summaries.reserve(backups.size());
    for (const Backup& backup : backups)
        summaries.append(summary(backup));
    return summaries;
}

} // namespace Backups

// The backup store's settings, and keeping a backup: refused, found already kept, or written, published and trimmed.
#include "backups/backups.h"

#include "backups/publish.h"
#include "backups/readback.h"
#include "backups/storefolder.h"
#include "backups/trim.h"
#include "backups/unnamedwrite.h"

#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <optional>
#include <utility>
#include <ctime>

namespace Backups {

using namespace Internal;

namespace {

// What keeps nothing before anything is opened: a path without a file name, more
// bytes than a backup is read back with, no place for the program's data.
std::optional<FileProblem> refusal(const Settings& settings, const QByteArray& absolutePath, const QByteArray& bytes)
{
    if (fileNameOf(absolutePath).isEmpty())
        return Problems::NoFileName{};
    if (bytes.size() > MaxBackupSize)
        return Problems::BackupTooLarge{bytes.size(), MaxBackupSize};
    if (settings.folder.isEmpty())
        return Problems::NoDataFolder{};
    return {};
}

// The name of the newest backup of the state when it holds exactly bytes. One that
// cannot be read back is no reason to skip the new one.
std::optional<QByteArray> sameAsNewest(const Store& store, const QByteArray& bytes)
{
    // newerThan orders newest first, so min_element picks the newest backup. Sizes are compared
    // first, so a backup of a different size is never read. Because of the !, a zero result from
    // readBackup means it read the file. Any read failure just leads to a new backup.
    if (store.backups.isEmpty())
        return {};
    const Entry& newest = *std::min_element(store.backups.cbegin(), store.backups.cend(), newerThan);
    QByteArray held;
    if (newest.size == bytes.size() && !readBackup(store.own.fd.get(), newest.name, held) && held == bytes)
        return newest.name;
    return {};
}

// Splits milliseconds into seconds and nanoseconds. For example, 1700000000123 ms becomes
// 1700000000 s and 123000000 ns.
timespec timespecOf(const QDateTime& time)
{
    const qint64 msecs = time.toMSecsSinceEpoch();
    return {time_t(msecs / 1000), long(msecs % 1000) * 1'000'000};
}

} // namespace

// An empty location gives an empty folder, which refusal later reports as NoDataFolder.
QString defaultFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/backups");
}

Settings readSettings(const QSettings& from)
{
    Settings settings;
    settings.folder = defaultFolder();
    // The value is read as text, trimmed and parsed as a whole number. Text that does not parse
    // gives the fallback; a number is clamped to 1 to most. For example, "0" gives 1 and " 30 "
    // gives 30.
    const auto number = [&](const QString& key, qint64 fallback, qint64 most) {
        bool whole = false;
        const qint64 value = from.value(key).toString().trimmed().toLongLong(&whole);
        return whole ? qBound<qint64>(1, value, most) : fallback;
    };
    // A missing or empty value is not in the list, so backups stay on. " OFF " is trimmed and
    // lowered to "off", which turns them off.
    const QString enabled = from.value(QStringLiteral("Backups/Enabled")).toString().trimmed().toLower();
    settings.enabled = !QStringList{QStringLiteral("false"), QStringLiteral("0"), QStringLiteral("no"),
                                    QStringLiteral("off")}
                            .contains(enabled);
    settings.keptPerState = int(number(QStringLiteral("Backups/KeptPerState"), settings.keptPerState, 1 << 20));
    // The limit is kept in MiB in the settings and in bytes here. The default 256 MiB falls back
    // as 256, and a stored 1 becomes 1 << 20 = 1048576 bytes.
    settings.maxTotalBytes = number(QStringLiteral("Backups/MaxTotalMiB"), settings.maxTotalBytes >> 20, qint64(1) << 30)
        << 20;
    return settings;
}

// The steps run in a fixed order: turned off, refusal, opening the store, matching the newest,
// writing unnamed, publishing, trimming. The first failure returns with outcome still Failed.
// Trimming runs only after the new backup is published, so its notices never undo a successful
// keep.
KeepResult keep(const Settings& settings, const QString& statePath, const QByteArray& bytes, const QDateTime& when)
{
    const QByteArray absolute = absolutePathOf(statePath);
    KeepResult result;
    result.statePath = shown(absolute);
    if (!settings.enabled) {
        result.outcome = KeepOutcome::TurnedOff;
        return result;
    }
    // Leaves outcome at its default, Failed, and records the problem.
    const auto failed = [&](const FileProblem& problem) {
        result.problem = problem;
        return result;
    };
    if (const std::optional<FileProblem> refused = refusal(settings, absolute, bytes))
        return failed(*refused);

    Step<Store> opened = openStore(settings, absolute);
    if (const FileProblem* problem = problemOf(opened))
        return failed(*problem);
    const Store& store = std::get<Store>(opened);
    if (const std::optional<QByteArray> newest = sameAsNewest(store, bytes)) {
        result.outcome = KeepOutcome::SameAsNewest;
        result.backupPath = shown(joined(store.ownPath, *newest));
        return result;
    }

    // An invalid when falls back to the current time. The same moment both names the backup and
    // becomes its modification time.
    const QDateTime at = when.isValid() ? when : QDateTime::currentDateTime();
    const timespec modified = timespecOf(at);
    const auto written = writeUnnamed(store, bytes, modified);
    if (const FileProblem* problem = problemOf(written))
        return failed(*problem);
    const Step<Entry> published = publish(store, *std::get<0>(written), fileNameOf(absolute), bytes, at, modified);
    if (const FileProblem* problem = problemOf(published))
        return failed(*problem);
    const Entry& kept = std::get<Entry>(published);

    // The new entry is passed in so the trim never removes it.
    Trimmed trimmed = trim(settings, store, kept);
    result.outcome = KeepOutcome::Stored;
    result.backupPath = shown(joined(store.ownPath, kept.name));
    // The first notice goes into notice, and the rest go into furtherNotices in their original
    // order.
    if (!trimmed.notices.isEmpty())
        result.notice = trimmed.notices.takeFirst();
    result.furtherNotices = std::move(trimmed.notices);
    result.removed = std::move(trimmed.removed);
    return result;
}

QString KeepResult::message() const
{
    return problem ? SaveStates::Describe(SaveStates::FileCommand::KeepBackup, statePath, *problem) : QString();
}

// Each notice becomes a sentence, and the sentences are joined with single spaces. The result is
// empty when there are none.
QString KeepResult::noticeMessage() const
{
    QStringList sentences;
    if (notice)
        sentences += SaveStates::Reason(*notice);
    for (const FileProblem& further : furtherNotices)
        sentences += SaveStates::Reason(further);
    return sentences.join(u' ');
}

} // namespace Backups

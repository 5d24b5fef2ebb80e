#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Mednafen itself, run on a cartridge without a display or sound (SDL's dummy
// drivers) in a private home in a temporary folder, as a player runs it with
// -autosave 1: at start it loads the state it keeps by itself,
// ~/.mednafen/mcs/<name>.<id>.mca, when there is one, and on SIGTERM it writes it
// again and ends. One object keeps one home for all its runs, one run at a time;
// Mednafen is killed and reaped when the object goes, and dies with the process
// that started it. Every call returns an empty text when it worked, else what
// went wrong, with the end of Mednafen's log.
class MednafenProcess
{
public:
    struct Options
    {
        QString module; // -force_module: "snes" or "snes_faust"
        QByteArray cartridge;
        // The cartridge file is <name>.sfc, so its states are <name>.<id>.mc*.
        QString cartridgeName = QStringLiteral("party");
        bool compressStates = true; // off: filesys.state_comp_level -1
        // The longest any single step may take: Mednafen may share the machine
        // with builds.
        int timeoutMs = 60000;
    };

    explicit MednafenProcess(Options options);
    ~MednafenProcess();
    MednafenProcess(const MednafenProcess&) = delete;
    MednafenProcess& operator=(const MednafenProcess&) = delete;

    // The Mednafen program (Debian puts it in /usr/games), or empty.
    static QString program();

    // Starts Mednafen and waits until it plays the cartridge (having loaded the
    // .mca, if there is one), then lets it run for runMs.
    QString start(int runMs = 500);
    // SIGTERM, then waits until Mednafen has ended with exit code 0, having
    // written its .mca in this run; kills it when it does not end.
    QString stop();

    // The .mca of the cartridge, once Mednafen has written one; else empty.
    QString autoStatePath() const;
    // ~/.mednafen/mcs, where Mednafen keeps its states.
    QString stateFolder() const;
    // What Mednafen printed in its latest run.
    QString log() const;
    bool isRunning() const;

private:
    QString waitUntil(const std::function<bool()>& done, const QString& what);
    QString failure(const QString& what) const;
    QString howItEnded() const;

    Options m_options;
    QTemporaryDir m_folder;
    std::unique_ptr<QProcess> m_process;
    QString m_logPath;
    QDateTime m_startedAt; // of the latest run
    int m_runs = 0;
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// RetroArch itself, started without a window (null video, audio, input and menu
// drivers) on a cartridge, and driven with its network commands: UDP datagrams to
// 127.0.0.1. It gets a private home, configuration and state folder in a
// temporary folder, and is quit, or killed, and reaped when this object goes; it
// also dies with the process that started it. Every call returns an empty text
// when it worked, else what went wrong, with the end of RetroArch's log.
class RetroArchProcess
{
public:
    struct Options
    {
        QString corePath;   // the libretro core, e.g. a bsnes-mercury build
        QByteArray cartridge;
        // The cartridge file is <name>.sfc, so slot 0 is <name>.state.
        QString cartridgeName = QStringLiteral("party");
        bool compressStates = true; // savestate_file_compression
        // Core options as the core announces them ("mesen-s_ramstate", "All 0s");
        // options not given keep the core's defaults.
        QList<QPair<QByteArray, QByteArray>> coreOptions;
        // The longest any single step may take: RetroArch may share the machine
        // with builds.
        int timeoutMs = 60000;
    };

    // Where Debian's packages put the core info files that RetroArch needs before
    // it allows save states.
    static constexpr char CoreInfoFolder[] = "/usr/share/libretro/info";

    RetroArchProcess() = default;
    ~RetroArchProcess();
    RetroArchProcess(const RetroArchProcess&) = delete;
    RetroArchProcess& operator=(const RetroArchProcess&) = delete;

    // The RetroArch program on PATH, or empty.
    static QString program();
    // What gives it a private session bus (dbus-run-session) on PATH, or empty.
    static QString sessionBusProgram();

    // Starts RetroArch and waits until the core runs the cartridge and commands
    // are answered.
    QString start(const Options& options);

    // SAVE_STATE, then waits until the slot file is complete (RetroArch writes it
    // from a thread of its own, in place) and stops changing. A previous slot file
    // is removed first, so that only this save can satisfy the wait.
    QString saveState();
    // LOAD_STATE, then waits until RetroArch has read the file and applied it, or
    // reported that it could not.
    QString loadState();
    // READ_CORE_MEMORY: count bytes from a bus address of the core's memory map
    // (work RAM is 0x7E0000 to 0x7FFFFF on a SNES core).
    QString readMemory(quint32 address, int count, QByteArray& bytes);
    // READ_CORE_RAM: count bytes from an offset into the core's system RAM (work RAM
    // on a SNES core), for cores without a memory map.
    QString readCoreRam(quint32 offset, int count, QByteArray& bytes);
    // Any other command: sends text and, when reply is given, waits for the
    // datagram that answers it.
    QString command(const QByteArray& text, QByteArray* reply = nullptr);
    // QUIT, then waits until RetroArch has left; kills it when it does not.
    QString quit();

    // Slot 0 as RetroArch announced it at start ("Redirecting save state to").
    QString statePath() const { return m_statePath; }
    // savestate_directory, and the private folder around everything.
    QString stateFolder() const;
    QString folder() const;
    // Everything RetroArch printed so far (it runs with --verbose).
    QString log() const;
    bool isRunning() const;
    int port() const { return m_port; }

private:
    QString launch();
    QString waitUntil(const std::function<bool()>& done, const QString& what);
    QString exchange(const QByteArray& text, QByteArray* reply, int timeoutMs);
    QString read(const QByteArray& command, quint32 address, int count, QByteArray& bytes);
    QString failure(const QString& what) const;
    QString howItEnded() const;
    int countInLog(const QString& text) const;
    // Quits or kills RetroArch and reaps it; the folder and socket stay.
    void stop();
    // Kills RetroArch with its session bus.
    void killGroup();

    Options m_options;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QProcess> m_process;
    QString m_logPath;
    QString m_statePath;
    int m_port = 0;
    int m_socket = -1;
};

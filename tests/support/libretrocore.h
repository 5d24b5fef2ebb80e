#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <map>

// A libretro core (an emulator as a shared library) driven directly, without a
// front end: enough to load a cartridge, run frames, look at the core's memory,
// and serialize or restore its state. Every call returns an empty text when it
// worked, else what went wrong. The core runs inside this process: a core that
// crashes on what it is given takes the process with it.
//
// The core calls back through plain C function pointers that carry no context, so
// only one LibretroCore may be open at a time in a process; a second open is
// refused until the first is closed.
class LibretroCore
{
public:
    // The memory kinds of the libretro interface that a SNES core offers.
    enum class Memory : unsigned {
        SaveRam = 0,   // the cartridge's battery RAM
        SystemRam = 2, // the console's work RAM
    };

    LibretroCore() = default;
    ~LibretroCore();
    LibretroCore(const LibretroCore&) = delete;
    LibretroCore& operator=(const LibretroCore&) = delete;

    // Loads the core library and initialises it. workFolder, which must exist,
    // is what the core gets as its system and save folder.
    QString open(const QString& corePath, const QString& workFolder);
    // A core option (key and value as the core announces them, "bsnes_ppu_fast",
    // "OFF") that the core is given when it asks; options never set keep the
    // core's defaults. Set it before loadGame: cores read options there.
    void setOption(const QByteArray& key, const QByteArray& value) { m_options[key] = value; }
    // Hands a cartridge to the core as data; path is the file name the core is
    // told. A core that wants the full path (bsnes) reads the cartridge, and its
    // battery RAM beside it, from there instead: write them first.
    QString loadGame(const QByteArray& rom, const QString& path);
    QString runFrames(int count);

    // A copy of the core's memory of that kind; empty when it has none or no game
    // is loaded.
    QByteArray memory(Memory kind) const;
    // Puts bytes into the core's memory of that kind at offset, as the emulated
    // console would.
    QString writeMemory(Memory kind, qsizetype offset, QByteArrayView bytes);

    // What retro_serialize_size announces; 0 without a game.
    qsizetype serializeSize() const;
    QString serialize(QByteArray& state);
    QString unserialize(QByteArrayView state);

    // What the core calls itself (for bsnes-mercury: "bsnes-mercury",
    // "v094 (Accuracy)").
    QString libraryName() const { return m_libraryName; }
    QString libraryVersion() const { return m_libraryVersion; }
    // Every line the core logged, and a line for each environment call refused.
    QStringList log() const { return m_log; }

    // Unloads the game, deinitialises the core and unloads the library. Safe to
    // call at any time, and again.
    void close();

    bool isOpen() const { return m_library != nullptr; }
    bool hasGame() const { return m_gameLoaded; }

private:
    struct Api;
    struct Callbacks; // what the core calls, routed to the one open LibretroCore

    void* m_library = nullptr;
    Api* m_api = nullptr;
    bool m_initialised = false;
    bool m_gameLoaded = false;
    QByteArray m_workFolder; // kept alive: the core holds on to the pointer
    QByteArray m_gamePath;
    QByteArray m_gameData;
    QString m_corePath;
    QString m_libraryName;
    QString m_libraryVersion;
    QStringList m_log;
    std::map<QByteArray, QByteArray> m_options; // the core holds on to the values' pointers
};

/*
 * Drives a libretro core from a shared library the way a minimal front end would. open loads the
 * library, resolves every entry point into Api, checks the API version, registers the callbacks
 * and initialises the core. loadGame, runFrames, memory, writeMemory and the serialize calls then
 * work on the loaded game, and close or the destructor undoes open in reverse. Callbacks are plain
 * functions with no context argument, so they reach the driving object through one static pointer,
 * which allows a single open core per process. Environment calls other than directories, pixel
 * format, log interface and set options are refused and logged.
 */
#include "tests/support/libretrocore.h"

#include <QFile>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include <dlfcn.h>

namespace {

// The part of the libretro interface these tests use: numbers and layouts as its
// public documentation gives them.
constexpr unsigned ApiVersion = 1;

// Only these calls are answered. environment compares the raw number, so an experimental variant
// carrying the 0x10000 bit is refused even when its base call is listed.
enum EnvironmentCall : unsigned {
    GetSystemDirectory = 9,
    SetPixelFormat = 10,
    GetVariable = 15,
    GetLogInterface = 27,
    GetSaveDirectory = 31,
};
constexpr unsigned ExperimentalCall = 0x10000;

// The three formats the core may ask for; environment accepts any of them because video frames are
// discarded.
enum PixelFormat : int {
    Xrgb1555 = 0,
    Xrgb8888 = 1,
    Rgb565 = 2,
};

enum LogLevel : int {
    LogDebug = 0,
    LogInfo = 1,
    LogWarning = 2,
    LogError = 3,
};

// Passed to the core by pointer, so the field order and types must match the C structs exactly.
struct GameInfo
{
    const char* path;
    const void* data;
    size_t size;
    const char* meta;
};

struct SystemInfo
{
    const char* libraryName;
    const char* libraryVersion;
    const char* validExtensions;
    bool needFullPath;
    bool blockExtract;
};

struct SystemAvInfo
{
    unsigned baseWidth, baseHeight, maxWidth, maxHeight;
    float aspectRatio;
    double framesPerSecond;
    double sampleRate;
};

using LogFunction = void (*)(LogLevel level, const char* format, ...);
// The core fills nothing here: environment stores the address of Callbacks::log for the core to
// call with a printf-style format.
struct LogInterface
{
    LogFunction log;
};

// The core sets key and reads value back; value then points into the stored option text.
struct Variable
{
    const char* key;
    const char* value;
};

// Names of the environment calls a core may make, for the log of refused ones.
QString environmentCallName(unsigned call)
{
    switch (call & ~ExperimentalCall) {
    case 1: return QStringLiteral("SET_ROTATION");
    case 2: return QStringLiteral("GET_OVERSCAN");
    case 3: return QStringLiteral("GET_CAN_DUPE");
    case 6: return QStringLiteral("SET_MESSAGE");
    case 8: return QStringLiteral("SET_PERFORMANCE_LEVEL");
    case 11: return QStringLiteral("SET_INPUT_DESCRIPTORS");
    case 15: return QStringLiteral("GET_VARIABLE");
    case 16: return QStringLiteral("SET_VARIABLES");
    case 17: return QStringLiteral("GET_VARIABLE_UPDATE");
    case 34: return QStringLiteral("SET_SUBSYSTEM_INFO");
    case 35: return QStringLiteral("SET_CONTROLLER_INFO");
    case 36: return QStringLiteral("SET_MEMORY_MAPS");
    default: return QStringLiteral("call %1").arg(call);
    }
}

} // namespace

// Filled by resolve from the library's exported names; every pointer must be found before any is
// called.
struct LibretroCore::Api
{
    void (*setEnvironment)(bool (*)(unsigned, void*));
    void (*setVideoRefresh)(void (*)(const void*, unsigned, unsigned, size_t));
    void (*setAudioSample)(void (*)(int16_t, int16_t));
    void (*setAudioSampleBatch)(size_t (*)(const int16_t*, size_t));
    void (*setInputPoll)(void (*)());
    void (*setInputState)(int16_t (*)(unsigned, unsigned, unsigned, unsigned));
    void (*init)();
    void (*deinit)();
    unsigned (*apiVersion)();
    void (*getSystemInfo)(SystemInfo*);
    void (*getSystemAvInfo)(SystemAvInfo*);
    bool (*loadGame)(const GameInfo*);
    void (*unloadGame)();
    void (*run)();
    size_t (*serializeSize)();
    bool (*serialize)(void*, size_t);
    bool (*unserialize)(const void*, size_t);
    void* (*getMemoryData)(unsigned);
    size_t (*getMemorySize)(unsigned);
};

struct LibretroCore::Callbacks
{
    // Set at the end of a successful open and cleared in close, only when it still points at the
    // closing object; while set, every other object's open is refused.
    static inline LibretroCore* open = nullptr;

    // Returns false without logging when no core is open.
    static bool environment(unsigned call, void* data)
    {
        if (!open)
            return false;
        switch (call) {
        case GetSystemDirectory:
        case GetSaveDirectory:
            *static_cast<const char**>(data) = open->m_workFolder.constData();
            return true;
        case SetPixelFormat: {
            const int format = *static_cast<const int*>(data);
            // Any other format is refused here directly, so it is not logged as a refused call.
            return format == Xrgb1555 || format == Xrgb8888 || format == Rgb565;
        }
        case GetLogInterface:
            static_cast<LogInterface*>(data)->log = &Callbacks::log;
            return true;
        case GetVariable: {
            auto* variable = static_cast<Variable*>(data);
            // A null key is treated like an unset option. The value points into m_options' entry,
            // so it stays valid as long as that entry does.
            const auto option = variable->key ? open->m_options.find(QByteArray(variable->key)) : open->m_options.end();
            if (option == open->m_options.end())
                break; // the core's default
            variable->value = option->second.constData();
            return true;
        }
        default:
            break;
        }
        // Unanswered, a core keeps its defaults: no core options but those set, no
        // overscan, no memory map for anyone.
        open->m_log.append(QStringLiteral("[front end] refused environment %1").arg(environmentCallName(call)));
        return false;
    }

    static void log(LogLevel level, const char* format, ...)
    {
        // Messages are cut to 1023 characters by vsnprintf. The arguments are always consumed and
        // released, even when no core is open to log to.
        char text[1024];
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(text, sizeof text, format, arguments);
        va_end(arguments);
        if (!open)
            return;
        static const char* const levels[] = {"debug", "info", "warning", "error"};
        // A level outside 0–3 is shown as "?" instead of indexing past the table.
        const char* levelName = level >= LogDebug && level <= LogError ? levels[level] : "?";
        open->m_log.append(QStringLiteral("[%1] %2").arg(QLatin1StringView(levelName),
                                                         QString::fromLocal8Bit(text).trimmed()));
    }

    static void videoRefresh(const void*, unsigned, unsigned, size_t) {}
    static void audioSample(int16_t, int16_t) {}
    // Claims every audio frame as played, and inputState reports no button held, so the core runs
    // as if unattended.
    static size_t audioSampleBatch(const int16_t*, size_t frames) { return frames; }
    static void inputPoll() {}
    static int16_t inputState(unsigned, unsigned, unsigned, unsigned) { return 0; }
};

namespace {

// A missing symbol is recorded instead of returned at once, so one message names all the missing
// entry points.
template <typename Function>
void resolve(void* library, const char* name, Function& function, QStringList& missing)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    if (!function)
        missing.append(QString::fromLatin1(name));
}

QString lastDlError()
{
    // dlerror returns the latest error and clears it; when there is none, a fixed text is used.
    const char* error = ::dlerror();
    return error ? QString::fromLocal8Bit(error) : QStringLiteral("no reason given");
}

} // namespace

LibretroCore::~LibretroCore()
{
    close();
}

QString LibretroCore::open(const QString& corePath, const QString& workFolder)
{
    // Either this object already has a core, or another object does; both are refused, so
    // Callbacks::open never changes hands while it is in use.
    if (m_library)
        return QStringLiteral("%1 is already open").arg(m_corePath);
    if (Callbacks::open)
        return QStringLiteral("cannot open %1: %2 is open, and a process can drive one core at a time")
            .arg(corePath, Callbacks::open->m_corePath);

    // The three bsnes-mercury builds export the same names: RTLD_LOCAL keeps each
    // library's symbols to itself.
    void* library = ::dlopen(QFile::encodeName(corePath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return QStringLiteral("cannot load the core %1: %2").arg(corePath, lastDlError());

    // Held by unique_ptr so that each early return frees it; ownership passes to m_api only once
    // the library is accepted, and close deletes it.
    auto api = std::make_unique<Api>();
    QStringList missing;
    resolve(library, "retro_set_environment", api->setEnvironment, missing);
    resolve(library, "retro_set_video_refresh", api->setVideoRefresh, missing);
    resolve(library, "retro_set_audio_sample", api->setAudioSample, missing);
    resolve(library, "retro_set_audio_sample_batch", api->setAudioSampleBatch, missing);
    resolve(library, "retro_set_input_poll", api->setInputPoll, missing);
    resolve(library, "retro_set_input_state", api->setInputState, missing);
    resolve(library, "retro_init", api->init, missing);
    resolve(library, "retro_deinit", api->deinit, missing);
    resolve(library, "retro_api_version", api->apiVersion, missing);
    resolve(library, "retro_get_system_info", api->getSystemInfo, missing);
    resolve(library, "retro_get_system_av_info", api->getSystemAvInfo, missing);
    resolve(library, "retro_load_game", api->loadGame, missing);
    resolve(library, "retro_unload_game", api->unloadGame, missing);
    resolve(library, "retro_run", api->run, missing);
    resolve(library, "retro_serialize_size", api->serializeSize, missing);
    resolve(library, "retro_serialize", api->serialize, missing);
    resolve(library, "retro_unserialize", api->unserialize, missing);
    resolve(library, "retro_get_memory_data", api->getMemoryData, missing);
    resolve(library, "retro_get_memory_size", api->getMemorySize, missing);
    if (!missing.isEmpty()) {
        ::dlclose(library);
        return QStringLiteral("%1 is not a libretro core: it lacks %2").arg(corePath, missing.join(QStringLiteral(", ")));
    }
    // The version is queried before the environment is set, so no callback can run yet.
    if (const unsigned version = api->apiVersion(); version != ApiVersion) {
        ::dlclose(library);
        return QStringLiteral("%1 speaks libretro API version %2, not %3").arg(corePath).arg(version).arg(ApiVersion);
    }

    // Everything the callbacks read is set before setEnvironment, which may already call back for
    // the log or for options.
    m_library = library;
    m_api = api.release();
    m_corePath = corePath;
    m_workFolder = QFile::encodeName(workFolder);
    m_log.clear();
    Callbacks::open = this;

    // The environment comes first: cores ask for their log and announce their
    // options from retro_set_environment already. Then, as RetroArch does, init
    // before the other callbacks: some cores (Mesen-S) make what keeps them in init.
    m_api->setEnvironment(&Callbacks::environment);
    m_api->init();
    // Set right after init, so that close calls deinit on exactly the cores that were initialised.
    m_initialised = true;
    m_api->setVideoRefresh(&Callbacks::videoRefresh);
    m_api->setAudioSample(&Callbacks::audioSample);
    m_api->setAudioSampleBatch(&Callbacks::audioSampleBatch);
    m_api->setInputPoll(&Callbacks::inputPoll);
    m_api->setInputState(&Callbacks::inputState);

    SystemInfo info{};
    // info is zero-filled first, so any field the core leaves unset reads as null or false.
    m_api->getSystemInfo(&info);
    m_libraryName = QString::fromUtf8(info.libraryName);
    m_libraryVersion = QString::fromUtf8(info.libraryVersion);
    return {};
}

QString LibretroCore::loadGame(const QByteArray& rom, const QString& path)
{
    if (!m_library)
        return QStringLiteral("no core is open");
    if (m_gameLoaded)
        return QStringLiteral("%1 already has a game loaded").arg(m_corePath);
    // The ROM and path are kept in members so that the pointers in GameInfo stay valid after this
    // call returns, until close clears the data.
    m_gameData = rom;
    m_gamePath = QFile::encodeName(path);
    const GameInfo game{m_gamePath.constData(), m_gameData.constData(), size_t(m_gameData.size()), nullptr};
    // The failure message includes everything the core logged since open, which usually explains
    // the refusal.
    if (!m_api->loadGame(&game)) {
        return QStringLiteral("%1 refused the cartridge %2 (%3 bytes); it logged: %4")
            .arg(m_corePath, path).arg(rom.size()).arg(m_log.join(QStringLiteral(" / ")));
    }
    m_gameLoaded = true;
    // A front end asks for the timing and geometry after loading; the core settles
    // its pixel format there.
    SystemAvInfo av{};
    // The answer is not kept; the call is made only for its effect on the core.
    m_api->getSystemAvInfo(&av);
    return {};
}

QString LibretroCore::runFrames(int count)
{
    if (!m_gameLoaded)
        return QStringLiteral("no game is loaded");
    // A count of zero or less runs no frames and still succeeds.
    for (int frame = 0; frame < count; ++frame)
        m_api->run();
    return {};
}

// Returns a copy of the core's memory of that kind. It is empty when no game is loaded or the core
// has no memory of that kind (a null pointer or size 0).
QByteArray LibretroCore::memory(Memory kind) const
{
    if (!m_gameLoaded)
        return {};
    const void* data = m_api->getMemoryData(unsigned(kind));
    const size_t size = m_api->getMemorySize(unsigned(kind));
    if (!data || size == 0)
        return {};
    return QByteArray(static_cast<const char*>(data), qsizetype(size));
}

QString LibretroCore::writeMemory(Memory kind, qsizetype offset, QByteArrayView bytes)
{
    if (!m_gameLoaded)
        return QStringLiteral("no game is loaded");
    void* data = m_api->getMemoryData(unsigned(kind));
    const qsizetype size = data ? qsizetype(m_api->getMemorySize(unsigned(kind))) : 0;
    // Written as size − offset so the sum cannot overflow. With 8192 bytes, 3 bytes at 8190 are
    // refused because only 2 remain. A kind the core lacks has size 0, so only an empty write at
    // offset 0 passes.
    if (offset < 0 || offset > size || bytes.size() > size - offset)
        return QStringLiteral("%1 bytes at %2 do not fit the core's %3 bytes of memory %4")
            .arg(bytes.size())
            .arg(offset)
            .arg(size)
            .arg(unsigned(kind));
    // Returning before memcpy keeps an empty write from touching a null data pointer.
    if (bytes.isEmpty())
        return {};
    std::memcpy(static_cast<char*>(data) + offset, bytes.data(), size_t(bytes.size()));
    return {};
}

qsizetype LibretroCore::serializeSize() const
{
    // Zero when no game is loaded, the same as a core that offers no state.
    return m_gameLoaded ? qsizetype(m_api->serializeSize()) : 0;
}

QString LibretroCore::serialize(QByteArray& state)
{
    if (!m_gameLoaded)
        return QStringLiteral("no game is loaded");
    const size_t size = m_api->serializeSize();
    if (size == 0)
        return QStringLiteral("%1 offers no state to serialize").arg(m_corePath);
    // The buffer is sized from the core's own answer; state is replaced only after serialize
    // succeeds, so on failure the caller's bytes are untouched.
    QByteArray bytes(qsizetype(size), '\0');
    if (!m_api->serialize(bytes.data(), size))
        return QStringLiteral("%1 failed to serialize its state into %2 bytes").arg(m_corePath).arg(size);
    state = bytes;
    return {};
}

QString LibretroCore::unserialize(QByteArrayView state)
{
    if (!m_gameLoaded)
        return QStringLiteral("no game is loaded");
    // The view's bytes are passed as they are; whether a size or layout fits is left to the core
    // to decide.
    if (!m_api->unserialize(state.data(), size_t(state.size())))
        return QStringLiteral("%1 refused a state of %2 bytes").arg(m_corePath).arg(state.size());
    return {};
}

void LibretroCore::close()
{
    if (!m_library)
        return;
    // Teardown runs in the reverse order of setup: unload the game, deinit, then unload the
    // library, so no core code runs after dlclose.
    if (m_gameLoaded)
        m_api->unloadGame();
    if (m_initialised)
        m_api->deinit();
    ::dlclose(m_library);
    // Cleared only when this object is the open one, so closing a never-opened or failed object
    // leaves another's registration alone.
    if (Callbacks::open == this)
        Callbacks::open = nullptr;
    delete m_api;
    m_api = nullptr;
    m_library = nullptr;
    m_initialised = false;
    m_gameLoaded = false;
    // The log, core path and work folder are kept; the next successful open replaces them.
    m_gameData.clear();
}

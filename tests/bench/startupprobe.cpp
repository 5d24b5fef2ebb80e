// Loaded into a program by bench-startup (QT_QPA_GENERIC_PLUGINS=startupprobe):
// once the program's first window has been shown and painted, writes the time
// (CLOCK_MONOTONIC, nanoseconds) and the program's peak resident memory (kB) to the
// file descriptor named by QUORVANE_STARTUP_PROBE_FD, and ends the program there.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QMetaObject>
#include <QWindow>

#include <ctime>

#include <unistd.h>

namespace {

long long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

class FirstExposure : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed()
            && !m_seen) {
            m_seen = true;
            // Queued: runs once the exposure has been handled, the window painted.
            QMetaObject::invokeMethod(this, &FirstExposure::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report()
    {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        const QByteArray line = QByteArray::number(qint64(now.tv_sec) * 1000000000 + now.tv_nsec) + ' '
            + QByteArray::number(peakResidentKiB()) + '\n';
        const int fd = qEnvironmentVariableIntValue("QUORVANE_STARTUP_PROBE_FD");
        const bool written = fd > 2 && ::write(fd, line.constData(), size_t(line.size())) == line.size();
        ::_exit(written ? 0 : 3);
    }

    bool m_seen = false;
};

} // namespace

class StartupProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "startupprobe.json")

public:
    QObject* create(const QString&, const QString&) override
    {
        auto* probe = new FirstExposure(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(probe);
        return probe;
    }
};

#include "startupprobe.moc"

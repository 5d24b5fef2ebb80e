/*
 * Runs a fake RetroArch command server on a local UDP port, so that live tests can check what the
 * editor sends and how it copes with the answers. The constructor starts a worker thread, and the
 * socket lives in that thread. Each datagram goes through handle(): the request is logged,
 * defaultTurn() builds the usual answers, the optional script may change them, and apply() changes
 * work RAM or the pause state. The answers are then sent, some after a delay. One mutex guards the
 * state that both the test thread and the worker touch, and close() makes every later request go
 * unanswered.
 */
#include "tests/live/fakeretroarch.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

namespace {

// Work RAM is 128 KiB, and READ_CORE_MEMORY and WRITE_CORE_MEMORY reach it at bus addresses
// 0x7E0000 to 0x7FFFFF.
constexpr qint64 WorkRamSize = 128 * 1024;
constexpr quint32 WorkRamBusAddress = 0x7E0000;

// Each byte becomes a leading space and two upper-case hex digits, so {0x03, 0xFF} gives " 03 FF".
QByteArray hexTokens(const QByteArray& bytes)
{
    QByteArray text;
    for (char byte : bytes)
        text += ' ' + QByteArray::number(quint8(byte), 16).rightJustified(2, '0').toUpper();
    return text;
}

} // namespace

FakeRetroArch::FakeRetroArch()
    : m_workRam(WorkRamSize, '\0')
{
    for (qint64 i = 0; i < WorkRamSize; ++i)
        m_workRam[i] = char((i * 7 + 3) & 0xFF); // not zeros: a fill with zeros shows
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    m_thread.start();
    // The call is blocking, so m_port is set before the constructor returns, and the socket is
    // created in the worker thread, where its readyRead fires.
    QMetaObject::invokeMethod(
        m_worker,
        [this] {
            m_socket = new QUdpSocket(m_worker);
            // Port 0 lets the system choose a free port, which port() then reports.
            m_socket->bind(QHostAddress(QHostAddress::LocalHost), 0);
            m_port = m_socket->localPort();
            QObject::connect(m_socket, &QUdpSocket::readyRead, m_worker, [this] {
                // The m_socket check stops the loop once a queued close has deleted the socket.
                while (m_socket && m_socket->hasPendingDatagrams()) {
                    const QNetworkDatagram datagram = m_socket->receiveDatagram();
                    const QHostAddress sender = datagram.senderAddress();
                    const quint16 senderPort = quint16(datagram.senderPort());
                    for (const Answer& answer : handle(datagram.data(), sender)) {
                        const auto send = [this, answer, sender, senderPort] {
                            // Delayed sends check the socket again, so a timer that fires after
                            // close() sends nothing.
                            if (m_socket)
                                m_socket->writeDatagram(answer.datagram, sender, senderPort);
                        };
                        if (answer.delayMs > 0)
                            QTimer::singleShot(answer.delayMs, m_worker, send);
                        else
                            send();
                    }
                }
            });
        },
        Qt::BlockingQueuedConnection);
}

FakeRetroArch::~FakeRetroArch()
{
    // The socket is deleted before its parent worker, and the worker is deleted in its own thread.
    close();
    QMetaObject::invokeMethod(m_worker, [this] { delete m_worker; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void FakeRetroArch::close()
{
    {
        QMutexLocker lock(&m_mutex);
        m_closed = true;
    }
    const auto closeSocket = [this] {
        delete m_socket;
        m_socket = nullptr;
    };
    // A script calls close() from the worker thread, where a blocking call would deadlock. The
    // deletion is queued instead and runs after the current readyRead handler returns.
    if (QThread::currentThread() == &m_thread)
        QMetaObject::invokeMethod(m_worker, closeSocket, Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(m_worker, closeSocket, Qt::BlockingQueuedConnection);
}

void FakeRetroArch::setScript(Script script)
{
    QMutexLocker lock(&m_mutex);
    m_script = std::move(script);
}

QByteArray FakeRetroArch::workRam() const
{
    QMutexLocker lock(&m_mutex);
    return m_workRam;
}

void FakeRetroArch::setWorkRam(qint64 offset, const QByteArray& bytes)
{
    QMutexLocker lock(&m_mutex);
    m_workRam.replace(offset, bytes.size(), bytes);
}

bool FakeRetroArch::paused() const
{
    QMutexLocker lock(&m_mutex);
    return m_paused;
}

void FakeRetroArch::setPaused(bool paused)
{
    QMutexLocker lock(&m_mutex);
    m_paused = paused;
}

void FakeRetroArch::setStatusReply(const QByteArray& reply)
{
    QMutexLocker lock(&m_mutex);
    m_statusReply = reply;
}

QList<QByteArray> FakeRetroArch::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

QList<QHostAddress> FakeRetroArch::senders() const
{
    QMutexLocker lock(&m_mutex);
    return m_senders;
}

QList<QByteArray> FakeRetroArch::requestsStartingWith(const QByteArray& prefix) const
{
    QList<QByteArray> found;
    for (const QByteArray& request : requests()) {
        if (request.startsWith(prefix))
            found.append(request);
    }
    return found;
}

QByteArray FakeRetroArch::readReply(const QByteArray& command, quint32 address, const QByteArray& bytes)
{
    return command + ' ' + QByteArray::number(address, 16) + hexTokens(bytes) + '\n';
}

// What RetroArch 1.14 answers, for well-formed requests: this fake is not a test of
// RetroArch's own parsing, which the real one gets.
FakeRetroArch::Turn FakeRetroArch::defaultTurn(const QByteArray& request) const
{
    // Unlisted commands, such as PAUSE_TOGGLE, FRAMEADVANCE and WRITE_CORE_RAM, get no answer.
    Turn turn{request, {}, true};
    const QList<QByteArray> words = request.split(' ');
    const QByteArray& name = words.front();
    if (name == "VERSION") {
        turn.answers.append({"1.14.0\n"});
    } else if (name == "GET_STATUS") {
        turn.answers.append({m_statusReply.isEmpty()
                                 ? QByteArray("GET_STATUS ") + (m_paused ? "PAUSED" : "PLAYING")
                                       + " super_nes,party,crc32=1a2b3c4d\n"
                                 : m_statusReply});
    } else if ((name == "READ_CORE_MEMORY" || name == "READ_CORE_RAM") && words.size() == 3) {
        const quint32 address = words[1].toUInt(nullptr, 16);
        // A map read of 0x7e1040 becomes offset 0x1040, while READ_CORE_RAM takes its address as
        // the offset.
        const qint64 offset = name == "READ_CORE_MEMORY" ? qint64(address) - WorkRamBusAddress : address;
        // The count is clamped to the bytes left, so offset 0x1FFFF with a count of 2 returns one
        // byte.
        const qint64 count = qBound<qint64>(0, words[2].toLongLong(), qMax<qint64>(0, WorkRamSize - offset));
        turn.answers.append({readReply(name, address, m_workRam.mid(offset, count))});
    } else if (name == "WRITE_CORE_MEMORY") {
        // The answer echoes the address token and gives the number of byte tokens in decimal.
        turn.answers.append({name + ' ' + words[1] + ' ' + QByteArray::number(words.size() - 2) + '\n'});
    }
    return turn;
}

void FakeRetroArch::apply(const QByteArray& request)
{
    const QList<QByteArray> words = request.split(' ');
    const QByteArray& name = words.front();
    if (name == "PAUSE_TOGGLE") {
        m_paused = !m_paused;
    } else if (name == "WRITE_CORE_MEMORY" || name == "WRITE_CORE_RAM") {
        const quint32 address = words[1].toUInt(nullptr, 16);
        qint64 offset = name == "WRITE_CORE_MEMORY" ? qint64(address) - WorkRamBusAddress : address;
        // The write stops at either end of work RAM, so bytes past 0x1FFFF are dropped.
        for (qsizetype i = 2; i < words.size() && offset >= 0 && offset < WorkRamSize; ++i, ++offset)
            m_workRam[offset] = char(words[i].toUInt(nullptr, 16));
    }
}

QList<FakeRetroArch::Answer> FakeRetroArch::handle(const QByteArray& request, const QHostAddress& sender)
{
    Script script;
    {
        QMutexLocker lock(&m_mutex);
        if (m_closed)
            return {};
        m_requests.append(request);
        m_senders.append(sender);
        // The script is copied and then run without the lock. QMutex is not recursive, so a script
        // that calls workRam() or setPaused() would otherwise deadlock.
        script = m_script;
    }
    Turn turn;
    {
        QMutexLocker lock(&m_mutex);
        turn = defaultTurn(request);
    }
    if (script)
        script(*this, turn);
    QMutexLocker lock(&m_mutex);
    // A script that sets apply to false gets an answer without the change taking effect.
    if (turn.apply)
        apply(request);
    // A script that closed the fake has the last word: nothing more goes out.
    return m_closed ? QList<Answer>() : turn.answers;
}

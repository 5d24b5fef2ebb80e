#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QThread>

#include <functional>

class QUdpSocket;

// A stand-in for RetroArch's network commands on 127.0.0.1, in a thread of its own
// so that it answers while the code under test waits in its own thread. It plays a
// SNES game with 128 KiB of work RAM reached by both routes, and answers as RetroArch
// 1.14 does; a script may change, delay or withhold any answer, and change the game.
class FakeRetroArch
{
public:
    // What the fake does for one request: the datagrams it sends back, each after a
    // delay, and whether it applies a write at all.
    struct Answer
    {
        QByteArray datagram;
        int delayMs = 0;
    };
    struct Turn
    {
        QByteArray request;
        QList<Answer> answers; // as RetroArch would answer; the script may change them
        bool apply = true;     // whether a write, toggle or frame advance takes effect
    };
    // Called in the fake's thread for every request, before it takes effect; it may
    // touch workRam() and the fake's state through the fake.
    using Script = std::function<void(FakeRetroArch& fake, Turn& turn)>;

    FakeRetroArch();
    ~FakeRetroArch();

    quint16 port() const { return m_port; }
    void setScript(Script script);
    // Stops answering and closes the port, as a RetroArch that quits; from a script
    // too, where the port closes once the request at hand is handled.
    void close();

    // Thread-safe copies and changes of what the fake holds.
    QByteArray workRam() const;
    void setWorkRam(qint64 offset, const QByteArray& bytes);
    bool paused() const;
    void setPaused(bool paused);
    void setStatusReply(const QByteArray& reply); // empty: "GET_STATUS PLAYING|PAUSED super_nes,party,crc32=..."
    // Every request received, in order, and the addresses they came from.
    QList<QByteArray> requests() const;
    QList<QHostAddress> senders() const;
    // The requests whose text begins with prefix.
    QList<QByteArray> requestsStartingWith(const QByteArray& prefix) const;

    // The datagram RetroArch 1.14 answers to a READ_CORE_MEMORY of the given bytes.
    static QByteArray readReply(const QByteArray& command, quint32 address, const QByteArray& bytes);

    // Only for the fake's worker: one request and its answers.
    QList<Answer> handle(const QByteArray& request, const QHostAddress& sender);

private:
    Turn defaultTurn(const QByteArray& request) const;
    void apply(const QByteArray& request);

    mutable QMutex m_mutex;
    QThread m_thread;
    QObject* m_worker = nullptr;
    QUdpSocket* m_socket = nullptr;
    quint16 m_port = 0;
    Script m_script;
    QByteArray m_workRam;
    bool m_paused = false;
    bool m_closed = false;
    QByteArray m_statusReply;
    QList<QByteArray> m_requests;
    QList<QHostAddress> m_senders;
};

// Sending RetroArch's network commands on this computer and waiting for each answer.
#include "live/commandclient.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QUdpSocket>

namespace Live {

CommandClient::CommandClient(quint16 port, std::chrono::milliseconds timeout)
    : m_port(port)
    , m_timeout(timeout)
{
}

CommandClient::~CommandClient() = default;

bool CommandClient::open()
{
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
        return true;
    drop();
    auto socket = std::make_unique<QUdpSocket>();
    const QHostAddress loopback(QHostAddress::LocalHost);
    if (!socket->bind(loopback, 0))
        return false;
    // Connected, the socket takes datagrams from RetroArch's port only, and learns
    // at once when nothing listens there.
    socket->connectToHost(loopback, m_port);
    if (!socket->waitForConnected(int(m_timeout.count())))
        return false;
    m_socket = std::move(socket);
    return true;
}

void CommandClient::drop()
{
    if (m_socket) {
        m_socket->abort();
        m_socket.reset();
    }
}

CommandClient::Exchange CommandClient::send(const Request& request)
{
    return send(std::span<const Request>(&request, 1)).front();
}

std::vector<CommandClient::Exchange> CommandClient::send(std::span<const Request> requests)
{
    std::vector<Exchange> exchanges(requests.size());
    if (requests.empty() || !open())
        return exchanges;
    // Whatever came in since the last answer answers nothing that is asked now.
    while (m_socket->hasPendingDatagrams()) {
        if (m_socket->readDatagram(nullptr, 0) < 0)
            break;
    }
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (m_socket->write(requests[i].datagram) != requests[i].datagram.size()) {
            drop();
            return exchanges;
        }
        exchanges[i].sent = true;
    }

    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (!requests[i].hasReply())
            continue;
        const QDeadlineTimer deadline(m_timeout);
        while (!m_socket->hasPendingDatagrams()) {
            if (deadline.hasExpired() || !m_socket->waitForReadyRead(int(deadline.remainingTime()))) {
                drop();
                return exchanges;
            }
        }
        const qint64 size = m_socket->pendingDatagramSize();
        QByteArray datagram(qMax<qint64>(size, 0), Qt::Uninitialized);
        const qint64 read = m_socket->readDatagram(datagram.data(), datagram.size());
        if (read < 0) {
            drop();
            return exchanges;
        }
        datagram.truncate(read);
        exchanges[i].reply = datagram;
    }
    return exchanges;
}

} // namespace Live

// Sending RetroArch's network commands on this computer and waiting for each answer.
#include "live/commandclient.h"

#include <QDeadlineTimer>

#include <cerrno>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Live {

namespace {

// The largest datagram UDP carries: every answer fits.
constexpr qsizetype LargestDatagram = 65535;

sockaddr_in loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

template <typename Call>
auto retryOnInterrupt(Call call)
{
    decltype(call()) result;
    do
        result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

} // namespace

// A UDP socket of the system's own: QtNetwork would bring its proxy and Kerberos
// libraries into every start of the editor, for one loopback socket.
class CommandClient::Socket
{
public:
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // Bound to 127.0.0.1 and connected to RetroArch's port there, the socket takes
    // datagrams from that port only, and learns at once when nothing listens there.
    bool open(quint16 port)
    {
        m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0)
            return false;
        const sockaddr_in local = loopback(0);
        const sockaddr_in remote = loopback(port);
        return ::bind(m_fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0
            && ::connect(m_fd, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) == 0;
    }

    // Reads and drops whatever came in; false when the socket reports an error.
    bool drain()
    {
        char ignored;
        while (true) {
            const ssize_t got = retryOnInterrupt([&] { return ::recv(m_fd, &ignored, 1, MSG_DONTWAIT | MSG_TRUNC); });
            if (got >= 0)
                continue;
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
    }

    bool send(const QByteArray& datagram)
    {
        const ssize_t sent = retryOnInterrupt([&] { return ::send(m_fd, datagram.constData(), datagram.size(), 0); });
        return sent == datagram.size();
    }

    // The next datagram, if one comes before deadline.
    std::optional<QByteArray> receive(const QDeadlineTimer& deadline)
    {
        pollfd waiting{m_fd, POLLIN, 0};
        while (true) {
            const int ready = ::poll(&waiting, 1, int(qMax<qint64>(deadline.remainingTime(), 0)));
            if (ready > 0)
                break;
            if (ready == 0 || errno != EINTR || deadline.hasExpired())
                return {};
        }
        // Its size first, so that it gets exactly the memory it needs.
        const ssize_t size =
            retryOnInterrupt([&] { return ::recv(m_fd, nullptr, 0, MSG_PEEK | MSG_TRUNC | MSG_DONTWAIT); });
        if (size < 0)
            return {}; // nothing listens at the port, or the socket broke
        QByteArray datagram(qMin<qsizetype>(size, LargestDatagram), Qt::Uninitialized);
        const ssize_t got = retryOnInterrupt([&] { return ::recv(m_fd, datagram.data(), datagram.size(), MSG_DONTWAIT); });
        if (got < 0)
            return {};
        datagram.truncate(got);
        return datagram;
    }

private:
    int m_fd = -1;
};

CommandClient::CommandClient(quint16 port, std::chrono::milliseconds timeout)
    : m_port(port)
    , m_timeout(timeout)
{
}

CommandClient::~CommandClient() = default;

bool CommandClient::open()
{
    if (m_socket)
        return true;
    auto socket = std::make_unique<Socket>();
    if (!socket->open(m_port))
        return false;
    m_socket = std::move(socket);
    return true;
}

void CommandClient::drop()
{
    m_socket.reset();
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
    if (!m_socket->drain()) {
        drop();
        if (!open())
            return exchanges;
    }
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (!m_socket->send(requests[i].datagram)) {
            drop();
            return exchanges;
        }
        exchanges[i].sent = true;
    }

    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (!requests[i].hasReply())
            continue;
        std::optional<QByteArray> reply = m_socket->receive(QDeadlineTimer(m_timeout));
        if (!reply) {
            drop();
            return exchanges;
        }
        exchanges[i].reply = std::move(reply);
    }
    return exchanges;
}

} // namespace Live

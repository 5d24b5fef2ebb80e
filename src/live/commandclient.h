// Sends RetroArch's network commands to this computer only and waits, briefly, for each answer.
#pragma once

#include "live/commands.h"

#include <QByteArray>

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Live {

// The port RetroArch listens on unless its settings say otherwise.
inline constexpr quint16 DefaultPort = 55355;
// RetroArch answers within a frame or two while it runs; a window waits no longer.
inline constexpr std::chrono::milliseconds DefaultTimeout{400};

// One request at a time to RetroArch at 127.0.0.1:port, from a socket bound to
// 127.0.0.1 and connected to that port, so that no other sender's datagram is read.
// Every wait ends at the timeout, and blocks the calling thread (the window's too)
// no longer: no event loop runs meanwhile, so nothing else in the window can start
// while a request is under way.
class CommandClient
{
public:
    explicit CommandClient(quint16 port, std::chrono::milliseconds timeout = DefaultTimeout);
    ~CommandClient();
    CommandClient(const CommandClient&) = delete;
    CommandClient& operator=(const CommandClient&) = delete;

    struct Exchange
    {
        bool sent = false;
        std::optional<QByteArray> reply; // for a request with an answer: the datagram, if one came in time
    };
    // Sends request and, when it has an answer, waits for it. After a wait that
    // ended without one, the socket is closed and the next request goes from a new
    // one: an answer arriving late then finds no socket, and cannot pass for the
    // answer to a later request.
    Exchange send(const Request& request);
    // Sends the requests one after another, then waits for the answers of those
    // that have one, taking them in the order they were asked: RetroArch reads every
    // datagram waiting at its port in one turn of its loop and answers them in turn,
    // so a batch costs one turn where single requests cost one each. Each answer
    // gets the timeout from the one before; after a wait that ended without one,
    // the socket is closed as for a single request, and the requests after it have
    // no answer either.
    std::vector<Exchange> send(std::span<const Request> requests);

    quint16 port() const { return m_port; }
    std::chrono::milliseconds timeout() const { return m_timeout; }

private:
    bool open();
    void drop();

    quint16 m_port;
    std::chrono::milliseconds m_timeout;
    class Socket;
    std::unique_ptr<Socket> m_socket;
};

} // namespace Live

// A game running in RetroArch as a source of the open state.
#include "openstate/livesource.h"

LiveSource::LiveSource(const Live::LiveGame::Options& options, QObject* parent)
    : QObject(parent), m_game(options)
{
    m_timer.setInterval(FollowIntervalMs);
    // Coarse: a second give or take is all the following needs, and the system may
    // bunch the wake-ups.
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LiveSource::look);
}

std::optional<Live::LiveProblem> LiveSource::connectAndRead(Live::PartyBytes& party)
{
    if (std::optional<Live::LiveProblem> problem = m_game.connect())
        return problem;
    Live::PartyBytes read;
    if (std::optional<Live::LiveProblem> problem = m_game.readParty(read))
        return problem;
    m_asConnected = read;
    m_connectedAt = QDateTime::currentDateTime();
    party = std::move(read);
    return {};
}

std::optional<Live::LiveProblem> LiveSource::read(Live::PartyBytes& party)
{
    return m_game.readParty(party);
}

std::optional<Live::LiveProblem> LiveSource::save(const Live::PartyBytes& asRead,
                                                  const std::vector<SaveStates::WorkRamPatch>& patches)
{
    return m_game.save(asRead, patches);
}

void LiveSource::follow(const Live::PartyBytes& known)
{
    m_known = known;
    m_following = true;
    updateTimer();
}

void LiveSource::setShown(bool shown)
{
    m_shown = shown;
    updateTimer();
}

void LiveSource::recheck()
{
    if (m_timer.isActive()) {
        m_timer.start(); // the next look a whole interval after this one
        look();
    }
}

void LiveSource::updateTimer()
{
    const bool wanted = m_following && m_shown;
    if (wanted && !m_timer.isActive())
        m_timer.start();
    else if (!wanted)
        m_timer.stop();
}

void LiveSource::look()
{
    Live::PartyBytes now;
    if (std::optional<Live::LiveProblem> problem = m_game.readParty(now)) {
        // Told once: a RetroArch that is gone would otherwise make every look wait
        // its timeout.
        m_following = false;
        updateTimer();
        emit lost(*problem);
        return;
    }
    if (now == m_known)
        return;
    m_known = now;
    emit changed(now);
}

// The busy pointer while the editor works and the player waits.
#pragma once

#include <QCursor>
#include <QGuiApplication>

// Shows the busy pointer for as long as it lives, however the scope is left.
class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Runs work behind the busy pointer and gives back what it returns.
template <typename Work>
auto whileBusy(Work&& work)
{
    const BusyCursor busy;
    return work();
}

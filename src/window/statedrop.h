// Opening a state file by dropping it onto the editor window.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// Takes a drag of one local file over the window it watches, as a copy, and opens
// that file once the drop is over. Anything else a drag may carry (several files,
// a web address, text) is refused. An event filter the window owns.
class StateDrop : public QObject
{
    Q_OBJECT

public:
    // Opens the dropped file as the player asked, asking first what the window asks.
    using OpenFile = std::function<void(const QString& path)>;

    StateDrop(QWidget* window, OpenFile open);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OpenFile m_open;
};

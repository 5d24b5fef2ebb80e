// Opening a state file by dropping it onto the editor window.
#include "window/statedrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

namespace {

// The one local file a drag carries, or an empty string when it carries anything
// else: several files, a web address, text.
QString draggedStateFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    return urls.constFirst().toLocalFile();
}

// Takes a drag of one state file as a copy, never a move: a move would let the
// source delete the file once it is dropped.
bool acceptStateDrag(QDropEvent* event)
{
    if (draggedStateFile(event->mimeData()).isEmpty() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

} // namespace

StateDrop::StateDrop(QWidget* window, OpenFile open) : QObject(window), m_open(std::move(open))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool StateDrop::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        acceptStateDrag(static_cast<QDropEvent*>(event));
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!acceptStateDrag(drop))
            return true;
        // Opened once the drop is over, so that the source is not kept waiting while
        // the editor asks about unsaved edits.
        QTimer::singleShot(0, this, [this, path = draggedStateFile(drop->mimeData())] { m_open(path); });
        return true;
    }
    default: return QObject::eventFilter(watched, event);
    }
}

/*
 * Checks wait in one global queue, in the order they were enqueued, each with a ticket. While the
 * queue is not empty, a single-shot timer runs poll every 10 ms. Each poll looks for a visible
 * modal QDialog and, when it finds one, runs the front check on it and then rejects the dialog if
 * it is still open. The timer only fires while an event loop runs, such as the one inside a
 * dialog's exec(). The RAII classes share their results with their queued lambdas through a
 * shared_ptr, and their destructors cancel by ticket.
 */
#include "tests/support/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>

namespace {

// The ticket lets one owner remove its own check without disturbing the others.
struct Pending
{
    int ticket;
    std::function<void(QDialog*)> check;
};

constexpr int PollMilliseconds = 10;
// 200 tries at 10 ms each gives the roughly two seconds before a check gives up.
constexpr int TriesPerModal = 200;

std::deque<Pending> queue;
int lastTicket = 0;
// Counts down only for the check at the front of the queue, and starts again whenever a new check
// reaches the front.
int triesLeft = TriesPerModal;
// Keeps at most one timer pending, so enqueuing several checks does not multiply the polls.
bool pollScheduled = false;

void schedulePoll();

// Deals with the modal window on screen, if any, for the first check waiting.
void poll()
{
    // Cleared first, so that the schedulePoll at the end can arm the next timer.
    pollScheduled = false;
    if (queue.empty())
        return;
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog && dialog->isVisible()) {
        // Taken off the queue before check runs, so a check that opens or enqueues another modal
        // leaves the next check to deal with it.
        const Pending first = std::move(queue.front());
        queue.pop_front();
        triesLeft = TriesPerModal;
        first.check(dialog);
        // Without this, exec() would block the test for as long as the dialog stayed open.
        if (dialog->isVisible())
            dialog->reject();
    } else if (--triesLeft <= 0) { // it never opened
        queue.pop_front();
        triesLeft = TriesPerModal;
    }
    schedulePoll();
}

void schedulePoll()
{
    if (pollScheduled || queue.empty())
        return;
    pollScheduled = true;
    QTimer::singleShot(PollMilliseconds, poll);
}

int enqueue(std::function<void(QDialog*)> check)
{
    // A cancel may have emptied the queue partway through a count, so the new front starts with a
    // full count.
    if (queue.empty())
        triesLeft = TriesPerModal;
    // Tickets start at 1 and only grow, so a cancel never matches a later check.
    queue.push_back({++lastTicket, std::move(check)});
    schedulePoll();
    return lastTicket;
}

// A check whose owner is gone must not take a later test's window.
void cancel(int ticket)
{
    std::erase_if(queue, [ticket](const Pending& pending) { return pending.ticket == ticket; });
}

void note(QMessageBox* box, SeenMessageBox& seen)
{
    seen.seen = true;
    seen.text = box->text();
    for (QAbstractButton* button : box->buttons())
        seen.buttons << button->text();
    if (box->defaultButton())
        seen.defaultButton = box->defaultButton()->text();
    if (box->escapeButton())
        seen.escapeButton = box->escapeButton()->text();
}

} // namespace

void onNextModal(std::function<void(QDialog*)> check)
{
    enqueue(std::move(check));
}

// m_ran is declared before m_ticket, so it already exists when the lambda copies the shared_ptr.
ModalCheck::ModalCheck(std::function<void(QDialog*)> check)
    : m_ticket(enqueue([ran = m_ran, check = std::move(check)](QDialog* dialog) {
          *ran = true;
          check(dialog);
      }))
{
}

ModalCheck::~ModalCheck()
{
    cancel(m_ticket);
}

MessageBoxCatcher::MessageBoxCatcher()
    : m_ticket(enqueue([seen = m_seen](QDialog* dialog) {
          // Any other dialog is left unnoted with seen still false, and poll then rejects it.
          if (auto* box = qobject_cast<QMessageBox*>(dialog))
              note(box, *seen);
      }))
{
}

MessageBoxCatcher::~MessageBoxCatcher()
{
    cancel(m_ticket);
}

QuestionAnswerer::QuestionAnswerer(const QString& buttonCaption)
    : m_ticket(enqueue([seen = m_seen, buttonCaption](QDialog* dialog) {
          auto* box = qobject_cast<QMessageBox*>(dialog);
          if (!box)
              return;
          note(box, *seen);
          for (QAbstractButton* button : box->buttons()) {
              if (button->text() == buttonCaption) {
                  seen->pressed = buttonCaption;
                  QTest::mouseClick(button, Qt::LeftButton);
                  // False when the click left the box open; poll then rejects it.
                  seen->closedByAnswer = !box->isVisible();
                  return;
              }
          }
      }))
{
}

QuestionAnswerer::QuestionAnswerer(Key)
    : m_ticket(enqueue([seen = m_seen](QDialog* dialog) {
          auto* box = qobject_cast<QMessageBox*>(dialog);
          if (!box)
              return;
          note(box, *seen);
          seen->pressed = QStringLiteral("Escape");
          QTest::keyClick(box, Qt::Key_Escape);
          seen->closedByAnswer = !box->isVisible();
      }))
{
}

QuestionAnswerer::~QuestionAnswerer()
{
    cancel(m_ticket);
}

std::unique_ptr<QuestionAnswerer> answerWith(Answer answer)
{
    // The captions must match button text exactly, access-key ampersands included.
    const auto button = [](const char* caption) { return std::make_unique<QuestionAnswerer>(QString::fromUtf8(caption)); };
    switch (answer) {
    case Answer::Save: return button("&Save");
    case Answer::Discard: return button("&Discard");
    case Answer::Cancel: return button("Cancel");
    case Answer::Overwrite: return button("&Overwrite");
    case Answer::Reload: return button("&Reload");
    case Answer::KeepMyEdits: return button("&Keep My Edits");
    case Answer::SaveWithoutBackup: return button("Save &Without Backup");
    case Answer::Escape: return std::make_unique<QuestionAnswerer>(QuestionAnswerer::EscapeKey);
    }
    Q_UNREACHABLE();
}

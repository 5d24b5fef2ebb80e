#include "tests/support/modal.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

void poll(std::function<void(QDialog*)> check, int triesLeft)
{
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        check(dialog);
        dialog->reject();
        return;
    }
    if (triesLeft > 0)
        QTimer::singleShot(10, [check = std::move(check), triesLeft] { poll(check, triesLeft - 1); });
}

} // namespace

void onNextModal(std::function<void(QDialog*)> check)
{
    QTimer::singleShot(0, [check = std::move(check)] { poll(check, 200); });
}

MessageBoxCatcher::MessageBoxCatcher()
{
    onNextModal([text = m_text, seen = m_seen](QDialog* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            *text = box->text();
            *seen = true;
        }
    });
}

#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

// Runs check on the next modal window that opens (for example a message box shown
// by exec()), then closes it, so that a test can drive a command that waits for
// the user. Gives up after about two seconds.
void onNextModal(std::function<void(QDialog*)> check);

// The text of the next message box, which is then dismissed; call it before the
// command that shows the box. Empty when none opened.
class MessageBoxCatcher
{
public:
    MessageBoxCatcher();
    QString text() const { return *m_text; }
    bool seen() const { return *m_seen; }

private:
    std::shared_ptr<QString> m_text = std::make_shared<QString>();
    std::shared_ptr<bool> m_seen = std::make_shared<bool>(false);
};

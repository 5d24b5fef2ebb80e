#pragma once

#include <QDialog>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Runs check on the next modal window that opens (for example a message box shown
// by exec()), then closes it unless check did, so that a test can drive a command
// that waits for the user. Several calls deal with modal windows in the order they
// were made. Each gives up after about two seconds.
void onNextModal(std::function<void(QDialog*)> check);

// The same for as long as it lives: a check whose window never opened is dropped
// with it, so that it cannot take a later window (or a later test's).
class ModalCheck
{
public:
    explicit ModalCheck(std::function<void(QDialog*)> check);
    ~ModalCheck();
    ModalCheck(const ModalCheck&) = delete;
    ModalCheck& operator=(const ModalCheck&) = delete;

    bool ran() const { return *m_ran; }

private:
    std::shared_ptr<bool> m_ran = std::make_shared<bool>(false);
    int m_ticket;
};

// What a test saw of one message box.
struct SeenMessageBox
{
    bool seen = false;
    QString text;
    QStringList buttons;  // captions, access keys included ("&Save")
    QString defaultButton;
    QString escapeButton;
    QString pressed;      // the caption of the button the test pressed, or "Escape"
    bool closedByAnswer = false; // the box closed at that press, not when the test gave up
};

// The text of the next message box, which is then dismissed; make it before the
// command that shows the box. Empty when none opened; while one lives, it waits
// for its box and no later one.
class MessageBoxCatcher
{
public:
    MessageBoxCatcher();
    ~MessageBoxCatcher();
    MessageBoxCatcher(const MessageBoxCatcher&) = delete;
    MessageBoxCatcher& operator=(const MessageBoxCatcher&) = delete;

    QString text() const { return m_seen->text; }
    bool seen() const { return m_seen->seen; }

private:
    std::shared_ptr<SeenMessageBox> m_seen = std::make_shared<SeenMessageBox>();
    int m_ticket;
};

// Answers the next question (a message box with buttons of its own) as a user
// does: by clicking the button with the given caption, or by pressing Escape.
class QuestionAnswerer
{
public:
    enum Key { EscapeKey };
    explicit QuestionAnswerer(const QString& buttonCaption);
    explicit QuestionAnswerer(Key);
    ~QuestionAnswerer();
    QuestionAnswerer(const QuestionAnswerer&) = delete;
    QuestionAnswerer& operator=(const QuestionAnswerer&) = delete;

    const SeenMessageBox& question() const { return *m_seen; }
    bool asked() const { return m_seen->seen; }

private:
    std::shared_ptr<SeenMessageBox> m_seen = std::make_shared<SeenMessageBox>();
    int m_ticket;
};

// The answers the editor's questions offer, as a test names them.
enum class Answer { Save, Discard, Cancel, Overwrite, SaveWithoutBackup, Reload, KeepMyEdits, Escape };
Q_DECLARE_METATYPE(Answer)

// Answers the next question with answer: its button, or the Escape key.
std::unique_ptr<QuestionAnswerer> answerWith(Answer answer);

#pragma once

#include "window/frmeditor.h"

#include <QAction>
#include <QMimeData>
#include <QTemporaryDir>

#include <memory>

// Answers the Load command's question without a dialog: the next answer is set by
// the test; an empty answer is a cancelled dialog.
class ScriptedChooser : public StateFileChooser
{
public:
    QString chooseStateFile(QWidget*, const QString& startFolder) override
    {
        ++asked;
        lastStartFolder = startFolder;
        return next;
    }
    QString next;
    int asked = 0;
    QString lastStartFolder;
};

// Keeps the settings of every test in a folder of its own, never the user's, and
// starts each test with none.
void useEmptyTestSettings();

// An editor window with a scripted file chooser and a state file of its own.
// The list of recent states starts empty. A set-up step that fails (a file that
// cannot be written) fails the test at once: the test function does not go on
// with a fixture that is not what it says.
struct EditorFixture
{
    EditorFixture();

    template <typename T> T* find(const char* name) const
    {
        return window->findChild<T*>(QString::fromUtf8(name));
    }
    QAction* action(const char* name) const { return find<QAction>(name); }

    // Runs File > Load, the chooser answering path (empty: the dialog cancelled).
    // True when the window then holds that state as the file holds it, nothing
    // edited.
    [[nodiscard]] bool load(const QString& path);
    // Selects a tab as the user does, by clicking it.
    void selectTab(int member);
    // Replaces a box's text by typing, one key at a time.
    void type(const char* box, const QString& text);

    // Drags data over the middle of a widget of the shown window, through the
    // window as the window system delivers a drag, and drops it there when drop is
    // set and the window took the drag. actions are those the source offers; the
    // keys held choose which of them it proposes (Shift: move).
    struct Drag
    {
        bool accepted = false;
        Qt::DropAction action = Qt::IgnoreAction;
    };
    Drag drag(QWidget* over, const QMimeData& data, Qt::DropActions actions, bool drop,
              Qt::KeyboardModifiers keys = Qt::NoModifier);

    // The items of File > Open Recent, as shown, and the one that opens path.
    QStringList recentItems() const;
    QAction* recentItem(const QString& path) const;

    // Another state file in the fixture's folder, different from the first: the
    // random state of the seed (randomStateImage).
    QString makeState(const QString& name, quint32 seed);

    QTemporaryDir dir;
    QString statePath;      // a random state of realistic size
    QByteArray stateImage;  // its bytes as written
    ScriptedChooser* chooser = nullptr;
    std::unique_ptr<frmEditor> window;
};

#pragma once

#include "editor/frmeditor.h"

#include <QAction>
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
// The list of recent states starts empty.
struct EditorFixture
{
    EditorFixture();

    template <typename T> T* find(const char* name) const
    {
        return window->findChild<T*>(QString::fromUtf8(name));
    }
    QAction* action(const char* name) const { return find<QAction>(name); }

    // Runs File > Load, the chooser answering path.
    void load(const QString& path);
    // Selects a tab as the user does, by clicking it.
    void selectTab(int member);
    // Replaces a box's text by typing, one key at a time.
    void type(const char* box, const QString& text);

    QTemporaryDir dir;
    QString statePath;      // a random state of realistic size
    QByteArray stateImage;  // its bytes as written
    ScriptedChooser* chooser = nullptr;
    std::unique_ptr<frmEditor> window;
};

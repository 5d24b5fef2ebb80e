/*
 * Helpers that drive the editor window as a user does: its menus, tabs, boxes and drags. Each
 * EditorFixture redirects the settings, writes a random state into a temporary folder and builds a
 * window whose Load dialog is scripted. Commands go through the window's QAction objects and
 * widgets, looked up by object name, so the tests exercise the same paths as clicks and keys.
 * Set-up steps that fail end the test before anything uses the fixture.
 */
#include "tests/window/editorfixture.h"

#include "forms/statefile.h"
#include "openstate/recentfiles.h"
#include "tests/support/statefixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <stdexcept>

void useEmptyTestSettings()
{
    // The folder and the redirection are static, so one folder serves every test of the process
    // and is set up only once.
    static QTemporaryDir folder;
    static const bool redirected = [] {
        if (!folder.isValid())
            qFatal("No folder for the test settings");
        QStandardPaths::setTestModeEnabled(true);
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
                QSettings::setPath(format, scope, folder.path());
        return true;
    }();
    Q_UNUSED(redirected);
    // Each call still empties the recent-files list, so every fixture starts with none.
    for (const QString& path : RecentFiles::list())
        RecentFiles::remove(path);
}

namespace {

// Fails the running test and leaves it: what follows would only use a fixture
// that is not there (QtTest reports the exception and stops the run).
[[noreturn]] void failSetUp(const QString& what)
{
    // qFail records the failure at this place; the throw keeps the caller from going on.
    QTest::qFail(qPrintable(what), __FILE__, __LINE__);
    throw std::runtime_error(what.toStdString());
}

} // namespace

EditorFixture::EditorFixture()
{
    useEmptyTestSettings();
    if (!dir.isValid())
        failSetUp(QStringLiteral("no folder for the fixture: ") + dir.errorString());
    statePath = dir.filePath(QStringLiteral("game.zs1"));
    stateImage = randomStateImage(31);
    if (!writeFile(statePath, stateImage))
        failSetUp(QStringLiteral("cannot write ") + statePath);
    // The raw pointer is taken before ownership moves into the window; it stays valid as long as
    // the window lives.
    auto scripted = std::make_unique<ScriptedChooser>();
    chooser = scripted.get();
    window = std::make_unique<frmEditor>(std::move(scripted));
}

bool EditorFixture::load(const QString& path)
{
    chooser->next = path;
    action("mnuFileLoad")->trigger();
    SaveStates::EditorState onDisk;
    // An empty path is a cancelled dialog, and a file the state layer cannot read means nothing to
    // compare, so both give false.
    if (path.isEmpty() || !SaveStates::LoadState(path, onDisk).ok())
        return false;
    // The selected member is taken from the window, so that only the state's contents are
    // compared.
    onDisk.CurrentMember = window->editorState().CurrentMember;
    return window->fileName() == path && !window->hasUnsavedEdits() && window->editorState() == onDisk;
}

void EditorFixture::selectTab(int member)
{
    QTabBar* bar = find<QTabWidget>("tbsOptions")->tabBar();
    // Members count from 1, tab indexes from 0.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(member - 1).center());
}

void EditorFixture::type(const char* box, const QString& text)
{
    auto* edit = find<QLineEdit>(box);
    edit->clear();
    for (QChar c : text) {
        // Characters below 128 have a key that keyClick can send.
        if (c.unicode() < 128)
            QTest::keyClick(edit, char(c.unicode()));
        else // no key of its own: sent as the text of a key press
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

EditorFixture::Drag EditorFixture::drag(QWidget* over, const QMimeData& data, Qt::DropActions actions, bool drop,
                                       Qt::KeyboardModifiers keys)
{
    // The events go to the QWindow, as the window system delivers them, with the widget's centre
    // mapped into the window's coordinates.
    QWindow* window = this->window->windowHandle();
    const QPoint at = over->mapTo(this->window.get(), over->rect().center());
    Drag result;

    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(window, &move);
    // A drag counts as taken only when both the enter and the move events are accepted; the action
    // then is the one the move chose.
    result.accepted = enter.isAccepted() && move.isAccepted();
    result.action = result.accepted ? move.dropAction() : Qt::IgnoreAction;
    if (result.accepted && drop) {
        QDropEvent dropped(at, actions, &data, Qt::LeftButton, keys);
        // The drop carries the action the move settled on.
        dropped.setDropAction(result.action);
        QCoreApplication::sendEvent(window, &dropped);
        result.accepted = dropped.isAccepted();
        result.action = dropped.dropAction();
    } else {
        // A drag that is not dropped ends with a leave event, as when the pointer leaves the
        // window.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
    }
    return result;
}

QString EditorFixture::makeState(const QString& name, quint32 seed)
{
    const QString path = dir.filePath(name);
    // A file that cannot be written fails the test at once.
    if (!writeFile(path, randomStateImage(seed)))
        failSetUp(QStringLiteral("cannot write ") + path);
    return path;
}

QStringList EditorFixture::recentItems() const
{
    QStringList shown;
    for (QAction* item : find<QMenu>("mnuFileRecent")->actions())
        shown << item->text();
    return shown;
}

QAction* EditorFixture::recentItem(const QString& path) const
{
    for (QAction* item : find<QMenu>("mnuFileRecent")->actions())
        if (item->toolTip() == QDir::toNativeSeparators(path))
            return item;
    return nullptr;
}

#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Asks the user for a state file to open. The editor's own chooser is the file
// dialog; tests put in one that answers without a dialog.
class StateFileChooser
{
public:
    virtual ~StateFileChooser() = default;
    // The chosen file, or an empty string when the user cancelled. The choice
    // starts in startFolder unless that is empty.
    virtual QString chooseStateFile(QWidget* parent, const QString& startFolder) = 0;
};

// The open dialog's filters, "Name (*.a *.b)", the one of all save states first.
QStringList StateFileFilters();

// The open dialog: existing files, save states shown first.
class DialogStateFileChooser : public StateFileChooser
{
public:
    QString chooseStateFile(QWidget* parent, const QString& startFolder) override;
};

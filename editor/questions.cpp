#include "editor/questions.h"

#include "editor/editorlayout.h"

#include <QFileInfo>
#include <QPushButton>

namespace Questions {

int ask(QWidget* parent, const Question& question)
{
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(EditorLayout::Caption), question.text,
                    QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> buttons;
    for (const Choice& choice : question.choices)
        buttons.push_back(box.addButton(choice.text, choice.role));
    box.setDefaultButton(buttons.at(question.defaultChoice));
    box.setEscapeButton(buttons.at(question.escapeChoice));
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return int(i);
    return question.escapeChoice; // closed some other way
}

SaveChanges askSaveChanges(QWidget* parent, const QString& filePath)
{
    // In the order of SaveChanges.
    const Question question{
        QStringLiteral("Save changes to %1?").arg(QFileInfo(filePath).fileName()),
        {
            {QStringLiteral("&Save"), QMessageBox::AcceptRole},
            {QStringLiteral("&Discard"), QMessageBox::DestructiveRole},
            {QStringLiteral("Cancel"), QMessageBox::RejectRole},
        },
        int(SaveChanges::Save),
        int(SaveChanges::Cancel),
    };
    return SaveChanges(ask(parent, question));
}

ChangedOnDisk askOverwriteChanged(QWidget* parent, const QString& filePath)
{
    // In the order of ChangedOnDisk.
    const Question question{
        QStringLiteral("%1 has changed on disk since it was loaded (the emulator may have saved into this slot).")
            .arg(QFileInfo(filePath).fileName()),
        {
            {QStringLiteral("&Overwrite"), QMessageBox::DestructiveRole},
            {QStringLiteral("Cancel"), QMessageBox::RejectRole},
        },
        int(ChangedOnDisk::Cancel),
        int(ChangedOnDisk::Cancel),
    };
    return ChangedOnDisk(ask(parent, question));
}

NewerOnDisk askReloadNewer(QWidget* parent, const QString& filePath)
{
    // In the order of NewerOnDisk.
    const Question question{
        QStringLiteral("%1 has changed on disk (the emulator saved into this slot).").arg(QFileInfo(filePath).fileName()),
        {
            {QStringLiteral("&Reload"), QMessageBox::DestructiveRole},
            {QStringLiteral("&Keep My Edits"), QMessageBox::RejectRole},
        },
        int(NewerOnDisk::KeepMyEdits),
        int(NewerOnDisk::KeepMyEdits),
    };
    return NewerOnDisk(ask(parent, question));
}

WithoutBackup askWriteWithoutBackup(QWidget* parent, Process::FileCommand command, const QString& filePath,
                                    const QString& why)
{
    const QString name = QFileInfo(filePath).fileName();
    const bool restore = command == Process::FileCommand::Restore;
    // In the order of WithoutBackup.
    const Question question{
        why + QStringLiteral("\n\n")
            + (restore ? QStringLiteral("Restore the backup into %1 without a backup of it as it is now?").arg(name)
                       : QStringLiteral("Save %1 without a backup?").arg(name)),
        {
            {restore ? QStringLiteral("Restore &Without Backup") : QStringLiteral("Save &Without Backup"),
             QMessageBox::DestructiveRole},
            {QStringLiteral("Cancel"), QMessageBox::RejectRole},
        },
        int(WithoutBackup::Cancel),
        int(WithoutBackup::Cancel),
    };
    return WithoutBackup(ask(parent, question));
}

} // namespace Questions

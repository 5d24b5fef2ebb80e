// The questions the editor asks before something that cannot be undone.
#include "window/questions.h"

#include "window/editorlayout.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>

namespace Questions {

namespace {

// The words of the questions, in a context of their own for translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Questions)
};

} // namespace

int ask(QWidget* parent, const Question& question)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("EditorLayout", EditorLayout::Caption), question.text,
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
        //: %1 is the state's file name.
        Text::tr("Save changes to %1?").arg(QFileInfo(filePath).fileName()),
        {
            //: The buttons of the question, with their access keys: Save, Discard, Cancel.
            {Text::tr("&Save"), QMessageBox::AcceptRole},
            {Text::tr("&Discard"), QMessageBox::DestructiveRole},
            {Text::tr("Cancel"), QMessageBox::RejectRole},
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
        //: Asked before a save. %1 is the state's file name; a slot is one of the emulator's numbered states.
        Text::tr("%1 has changed on disk since it was loaded (the emulator may have saved into this slot).")
            .arg(QFileInfo(filePath).fileName()),
        {
            {Text::tr("&Overwrite"), QMessageBox::DestructiveRole},
            {Text::tr("Cancel"), QMessageBox::RejectRole},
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
        //: Asked when the player comes back to the window. %1 is the state's file name.
        Text::tr("%1 has changed on disk (the emulator saved into this slot).").arg(QFileInfo(filePath).fileName()),
        {
            {Text::tr("&Reload"), QMessageBox::DestructiveRole},
            {Text::tr("&Keep My Edits"), QMessageBox::RejectRole},
        },
        int(NewerOnDisk::KeepMyEdits),
        int(NewerOnDisk::KeepMyEdits),
    };
    return NewerOnDisk(ask(parent, question));
}

ChangedOnDisk askOverwriteChangedInGame(QWidget* parent, const QString& gameName)
{
    // In the order of ChangedOnDisk.
    const Question question{
        //: Asked before a save into a game running in RetroArch. %1 is the game's name as RetroArch reports it.
        Text::tr("The party of %1 has changed in the game since the editor read it. Save over it?").arg(gameName),
        {
            {Text::tr("&Overwrite"), QMessageBox::DestructiveRole},
            {Text::tr("Cancel"), QMessageBox::RejectRole},
        },
        int(ChangedOnDisk::Cancel),
        int(ChangedOnDisk::Cancel),
    };
    return ChangedOnDisk(ask(parent, question));
}

NewerOnDisk askReloadNewerInGame(QWidget* parent, const QString& gameName)
{
    // In the order of NewerOnDisk.
    const Question question{
        //: Asked when the player comes back to the window. %1 is the game's name as RetroArch reports it.
        Text::tr("The party of %1 has changed in the game while you edited it.").arg(gameName),
        {
            {Text::tr("&Reload"), QMessageBox::DestructiveRole},
            {Text::tr("&Keep My Edits"), QMessageBox::RejectRole},
        },
        int(NewerOnDisk::KeepMyEdits),
        int(NewerOnDisk::KeepMyEdits),
    };
    return NewerOnDisk(ask(parent, question));
}

bool acknowledgeNote(QWidget* parent, const QString& note)
{
    const Question question{
        note,
        {
            //: The button that acknowledges a note and goes on.
            {Text::tr("OK"), QMessageBox::AcceptRole},
            {Text::tr("Cancel"), QMessageBox::RejectRole},
        },
        0,
        1,
    };
    return ask(parent, question) == 0;
}

WithoutBackup askWriteWithoutBackup(QWidget* parent, SaveStates::FileCommand command, const QString& filePath,
                                    const QString& why)
{
    const QString name = QFileInfo(filePath).fileName();
    const bool restore = command == SaveStates::FileCommand::Restore;
    // In the order of WithoutBackup.
    const Question question{
        why + QStringLiteral("\n\n")
            + (restore ? Text::tr("Restore the backup into %1 without a backup of it as it is now?").arg(name)
                       : Text::tr("Save %1 without a backup?").arg(name)),
        {
            {restore ? Text::tr("Restore &Without Backup") : Text::tr("Save &Without Backup"),
             QMessageBox::DestructiveRole},
            {Text::tr("Cancel"), QMessageBox::RejectRole},
        },
        int(WithoutBackup::Cancel),
        int(WithoutBackup::Cancel),
    };
    return WithoutBackup(ask(parent, question));
}

} // namespace Questions

// The credits window (Help > About).
#pragma once

#include <QDialog>

// The credits window: a title, a picture and the credit text, white on black.
// It is shown modally over the editor and closed with its close box.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget* owner);

    // The credit text, lines ending in CR LF.
    static QString creditText();
};

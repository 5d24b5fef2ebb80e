// The font the whole program uses, with letters for the player's language.
#pragma once

#include <QFont>
#include <QLocale>
#include <QString>

// The face of the whole program. The layout's family has the letters of the
// European languages; a language written with others (Japanese, Chinese, Korean)
// gets a family with them behind it, named so that Qt need not search every
// installed font for each missing letter. Only then: every family more is one
// more font to load before the window shows.
QFont applicationFont(const QString& layoutFamily, qreal pointSize, QLocale::Language language);

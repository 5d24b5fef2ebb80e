// The editor with a made-up party already loaded, for looking at the window and
// for the README's screenshot. Usage: editor-demo [member-tab 1..4] [about]
#include "party/namecodec.h"
#include "party/partymember.h"
#include "tests/support/statefixture.h"
#include "window/frmeditor.h"
#include "window/translations.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

struct DemoMember
{
    const char* name;
    int level, exp, hp, ap, str, vig, wis, agl, mag, luck, atk, def, intel, act, fate;
};

QByteArray demoState()
{
    const DemoMember members[] = {
        {"Aria", 34, 48210, 412, 96, 61, 55, 40, 72, 33, 28, 118, 74, 38, 66, 21},
        {"Bron", 36, 51877, 530, 12, 88, 80, 18, 41, 9, 35, 164, 121, 15, 44, 30},
        {"Cel", 33, 45003, 298, 188, 27, 36, 92, 50, 97, 47, 58, 49, 101, 52, 64},
        {"Dax", 35, 49990, 355, 64, 52, 47, 35, 90, 26, 77, 97, 60, 29, 85, 58},
    };
    QByteArray image = randomStateImage(1);
    for (int i = 0; i < 4; ++i) {
        const DemoMember& d = members[i];
        SaveStates::PartyMember m = SaveStates::PartyMember::fromFileForm(
            QByteArrayView(image).sliced(Layout::ZsnesMemberAt(i + 1), SaveStates::RecordSize));
        const QByteArray name = SaveStates::EncodeName(QString::fromLatin1(d.name));
        std::copy_n(name.cbegin(), 4, m.Name.begin());
        m.Ailments = i == 2 ? 32 : 0;
        m.Level = quint8(d.level);
        m.HPL = m.HPR = qint16(d.hp);
        m.APL = m.APR = qint16(d.ap);
        m.ExpLow = qint16(d.exp & 0xFFFF);
        m.ExpHigh = quint8(d.exp >> 16);
        m.Str = quint8(d.str), m.Vig = quint8(d.vig), m.Wis = quint8(d.wis), m.Agl = quint8(d.agl);
        m.Mag = quint8(d.mag), m.Luck = quint8(d.luck), m.Int = quint8(d.intel), m.Act = quint8(d.act);
        m.Fate = quint8(d.fate);
        m.Atk = qint16(d.atk), m.Def = qint16(d.def);
        patch(image, MemberPosition(i + 1), m.toFileForm());
    }
    constexpr int Gold = 48250; // the party's gold, three bytes least significant first
    patch(image, GoldPosition, bytesOf({Gold & 0xFF, Gold >> 8 & 0xFF, Gold >> 16}));
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // In the desktop's language, as the program starts: LANGUAGE=ja scripts/screenshot.
    Translations::install(QLocale::system(), QStringLiteral(TRANSLATIONS_FOLDER));
    QTemporaryDir dir;
    // The demo's recent states stay out of the user's own list.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    const QString path = dir.filePath(QStringLiteral("Game.zs1"));
    writeFile(path, demoState());

    frmEditor window;
    const int tab = argc > 1 ? qBound(1, QString::fromLocal8Bit(argv[1]).toInt(), 4) : 1;
    window.findChild<QTabWidget*>(QStringLiteral("tbsOptions"))->setCurrentIndex(tab - 1);
    window.loadFile(path);
    window.show();
    if (argc > 2 && QByteArray(argv[2]) == "about") // the About window over the editor
        QTimer::singleShot(0, window.findChild<QAction*>(QStringLiteral("mnuFileAbout")), &QAction::trigger);
    return app.exec();
}

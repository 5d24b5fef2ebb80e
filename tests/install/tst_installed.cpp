// The installed tree as the desktop uses it: the desktop entry, metadata and
// icons point at each other and at files that exist, and a MIME database built
// from the installed package tells states from Zstandard archives.
#include "about/frmabout.h"
#include "forms/emulators.h"
#include "tests/support/statefixture.h"
#include "ui/pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

const QString AppId = QStringLiteral(APP_ID);
const QString StateType = QStringLiteral(STATE_MIME_TYPE);
const QString Program = QStringLiteral("quorvane-editor");

QString installed(const QString& relative)
{
    return QStringLiteral(INSTALLED_TREE "/") + relative;
}

QString shared(const QString& relative)
{
    return installed(QStringLiteral(INSTALLED_DATADIR "/") + relative);
}

QString installedProgram(const QString& name)
{
    return installed(QStringLiteral(INSTALLED_BINDIR "/") + name);
}

QList<int> iconSizes()
{
    QList<int> sizes;
    for (const QString& size : QStringLiteral(ICON_SIZES).split(u','))
        sizes.append(size.toInt());
    return sizes;
}

// The keys of the [Desktop Entry] group.
QMap<QString, QString> readDesktopEntry(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QString> keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inEntry = line == QStringLiteral("[Desktop Entry]");
        else if (inEntry && line.contains(u'='))
            keys.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return keys;
}

// A state begins with its signature; the rest of its header does not matter here.
QByteArray stateBytes()
{
    return QByteArrayLiteral("ZSNES Save State File\x1a\x3c") + QByteArray(256, '\0');
}

bool copyInto(const QString& source, const QString& folder)
{
    return QDir().mkpath(folder) && QFile::copy(source, folder + u'/' + QFileInfo(source).fileName());
}

} // namespace

class TestInstalled : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void desktopEntry();
    void metainfo();
    void icons_data();
    void icons();
    void windowIconIsTheInstalledDrawing();
    void stateFileType_data();
    void stateFileType();
    void projectAddressesAgree_data();
    void projectAddressesAgree();
    void translations_data();
    void translations();

private:
    // Environments of the two MIME database layouts, by name.
    QMap<QString, QProcessEnvironment> m_layouts;
    QTemporaryDir m_work;
};

void TestInstalled::initTestCase()
{
    QVERIFY(m_work.isValid());
    const QString package = shared(QStringLiteral("mime/packages/") + AppId + QStringLiteral(".xml"));
    QVERIFY2(QFileInfo::exists(package), qPrintable(package));
    const QString systemTypes = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                       QStringLiteral("mime/packages/freedesktop.org.xml"));
    QVERIFY2(!systemTypes.isEmpty(), "the system's MIME types (shared-mime-info) are not installed");
    const QString updater = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    QVERIFY(!updater.isEmpty());

    // Each data folder gets a database of its own, as update-mime-database
    // builds it for the packages it finds there.
    const auto buildDatabase = [&](const QString& dataDir, const QStringList& packages) {
        for (const QString& source : packages)
            if (!copyInto(source, dataDir + QStringLiteral("/mime/packages")))
                return false;
        QProcess update;
        update.start(updater, {dataDir + QStringLiteral("/mime")});
        return update.waitForFinished(60000) && update.exitStatus() == QProcess::NormalExit
            && update.exitCode() == 0;
    };
    const auto layout = [](const QString& dataHome, const QString& dataDirs) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), dataDirs);
        return environment;
    };
    const QString root = m_work.path();

    // Installed under /usr: one database holds the system's types and ours.
    QVERIFY(buildDatabase(root + QStringLiteral("/usr"), {systemTypes, package}));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/empty-home")));
    m_layouts.insert(QStringLiteral("beside the system's types"),
                     layout(root + QStringLiteral("/empty-home"), root + QStringLiteral("/usr")));

    // Installed in a home folder (or /usr/local): ours is a database of its own,
    // searched before the system's.
    QVERIFY(buildDatabase(root + QStringLiteral("/system"), {systemTypes}));
    QVERIFY(buildDatabase(root + QStringLiteral("/home"), {package}));
    m_layouts.insert(QStringLiteral("in a home folder"),
                     layout(root + QStringLiteral("/home"), root + QStringLiteral("/system")));

    QVERIFY(QDir().mkpath(root + QStringLiteral("/files")));
}

void TestInstalled::desktopEntry()
{
    // Named after the application id, which is also the window's desktop file name.
    const QString path = shared(QStringLiteral("applications/") + AppId + QStringLiteral(".desktop"));
    const auto entry = readDesktopEntry(path);
    QVERIFY2(!entry.isEmpty(), qPrintable(path));

    // The program takes the file the desktop hands it.
    QCOMPARE(entry.value(QStringLiteral("Exec")), Program + QStringLiteral(" %f"));
    QCOMPARE(entry.value(QStringLiteral("TryExec")), Program);
    const QFileInfo program(installedProgram(Program));
    QVERIFY(program.isFile() && program.isExecutable());

    // X11 desktops match the window to this entry by its class, which Qt takes
    // from the program's name.
    QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), Program);
    QCOMPARE(entry.value(QStringLiteral("Icon")), AppId);
    QVERIFY(entry.value(QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts).contains(StateType));

    // A search for any emulator whose states the editor reads finds it.
    const QStringList keywords = entry.value(QStringLiteral("Keywords")).split(u';', Qt::SkipEmptyParts);
    for (const SaveStates::Emulator& emulator : SaveStates::Emulators()) {
        QVERIFY2(keywords.contains(emulator.name.section(u' ', 0, 0)), qPrintable(emulator.name));
        for (const QString& core : emulator.cores)
            QVERIFY2(keywords.contains(core), qPrintable(core));
    }
}

void TestInstalled::metainfo()
{
    QFile file(shared(QStringLiteral("metainfo/") + AppId + QStringLiteral(".metainfo.xml")));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QString id, launchable, binary, mediaType, newestRelease, description;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"release" && newestRelease.isEmpty())
            newestRelease = xml.attributes().value(QStringLiteral("version")).toString();
        else if (name == u"id")
            id = xml.readElementText();
        else if (name == u"launchable")
            launchable = xml.readElementText();
        else if (name == u"binary")
            binary = xml.readElementText();
        else if (name == u"mediatype")
            mediaType = xml.readElementText();
        else if (name == u"p" && description.isEmpty())
            description = xml.readElementText().simplified();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    QCOMPARE(id, AppId);
    QVERIFY2(QFileInfo::exists(shared(QStringLiteral("applications/") + launchable)), qPrintable(launchable));
    QVERIFY2(QFileInfo(installedProgram(binary)).isExecutable(), qPrintable(binary));
    QCOMPARE(mediaType, StateType);
    // The software centre names every emulator whose states the editor reads.
    for (const SaveStates::Emulator& emulator : SaveStates::Emulators()) {
        QVERIFY2(description.contains(emulator.name), qPrintable(emulator.name));
        for (const QString& core : emulator.cores)
            QVERIFY2(description.contains(core), qPrintable(core));
    }
    // Releases go newest first: the first one is the version being installed.
    QCOMPARE(newestRelease, QStringLiteral(PROJECT_VERSION_TEXT));
}

void TestInstalled::icons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    const QString stateIcon = QString(StateType).replace(u'/', u'-');
    const QList<std::pair<QString, QString>> icons{{QStringLiteral("apps"), AppId},
                                                   {QStringLiteral("mimetypes"), stateIcon}};
    for (const auto& [context, name] : icons) {
        const QString hicolor = shared(QStringLiteral("icons/hicolor/"));
        QTest::addRow("%s scalable", qPrintable(context))
            << hicolor + QStringLiteral("scalable/") + context + u'/' + name + QStringLiteral(".svg") << 0;
        for (int size : iconSizes())
            QTest::addRow("%s %d", qPrintable(context), size)
                << hicolor + QStringLiteral("%1x%1/").arg(size) + context + u'/' + name + QStringLiteral(".png")
                << size;
    }
}

// Every icon is where the theme looks for it, and each PNG is as large as its
// folder says.
void TestInstalled::icons()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    if (size == 0) {
        QFile svg(path);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("<svg"));
        return;
    }
    const QImage image(path);
    QCOMPARE(image.size(), QSize(size, size));
    // Drawn on a transparent ground, not a filled square.
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

// The window shows the same picture as the desktop does, in the sizes window
// systems draw a window icon at; the desktop has every size.
void TestInstalled::windowIconIsTheInstalledDrawing()
{
    const QIcon windowIcon = Pictures::EditorIcon();
    const QList<QSize> expected{{16, 16}, {32, 32}, {48, 48}};
    QCOMPARE(windowIcon.availableSizes(), expected);
    for (const QSize& size : expected) {
        QVERIFY(iconSizes().contains(size.width()));
        const QImage desktop(shared(QStringLiteral("icons/hicolor/%1x%1/apps/").arg(size.width()) + AppId
                                    + QStringLiteral(".png")));
        const QImage window = windowIcon.pixmap(size).toImage();
        QCOMPARE(window.size(), size);
        // A pixmap keeps its pixels premultiplied: compare both that way.
        const auto format = QImage::Format_ARGB32_Premultiplied;
        QVERIFY2(window.convertToFormat(format) == desktop.convertToFormat(format),
                 qPrintable(QStringLiteral("size %1").arg(size.width())));
    }
}

void TestInstalled::stateFileType_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expectedType");
    const QString zstd = QStringLiteral("application/zstd");
    const QString zstdTar = QStringLiteral("application/x-zstd-compressed-tar");
    for (const QString& layout : m_layouts.keys()) {
        const auto row = [&](const char* what) -> QTestData& {
            return QTest::addRow("%s, %s", what, qPrintable(layout)) << layout;
        };
        row("state in slot 0") << QStringLiteral("Game.zst") << stateBytes() << StateType;
        row("state in slot 3") << QStringLiteral("Game.zs3") << stateBytes() << StateType;
        row("state in slot 9") << QStringLiteral("Game.zs9") << stateBytes() << StateType;
        row("state in slot 10") << QStringLiteral("Game.z10") << stateBytes() << StateType;
        row("state in slot 99") << QStringLiteral("Game.z99") << stateBytes() << StateType;
        row("state named in capitals") << QStringLiteral("GAME.ZS1") << stateBytes() << StateType;
        row("state without an extension") << QStringLiteral("party-backup") << stateBytes() << StateType;
        row("Zstandard archive") << QStringLiteral("notes.zst") << zstandardArchive(4096) << zstd;
        row("Zstandard tar archive") << QStringLiteral("photos.tar.zst") << zstandardArchive(4096) << zstdTar;
    }
}

// Qt's MIME database, as the program's dialogs and file managers use it, on a
// database built from the installed package.
void TestInstalled::stateFileType()
{
    QFETCH(QString, layout);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, expectedType);

    const QString path = m_work.filePath(QStringLiteral("files/") + fileName);
    QVERIFY(writeFile(path, content));
    QProcess query;
    query.setProcessEnvironment(m_layouts.value(layout));
    query.start(QStringLiteral(MIME_TYPE_OF), {path});
    QVERIFY(query.waitForFinished(30000));
    QCOMPARE(query.exitCode(), 0);
    const QStringList fields = QString::fromUtf8(query.readAllStandardOutput()).trimmed().split(u'\t');
    QCOMPARE(fields.size(), 3);
    const QString& type = fields[0];
    const QString& description = fields[1];
    const QString& iconName = fields[2];

    QCOMPARE(type, expectedType);
    // A file manager shows a description, not the bare type name.
    QVERIFY2(!description.isEmpty() && description != type, qPrintable(description));
    if (type == StateType) {
        const QString icon = shared(QStringLiteral("icons/hicolor/scalable/mimetypes/") + iconName + QStringLiteral(".svg"));
        QVERIFY2(QFileInfo::exists(icon), qPrintable(icon));
    }
}


// Where players reach the project: every place that names it names the same
// home page and contact, the project's own.
void TestInstalled::projectAddressesAgree_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("text");

    QTest::newRow("About window") << QStringLiteral("About") << frmAbout::creditText();

    QFile metainfo(shared(QStringLiteral("metainfo/") + AppId + QStringLiteral(".metainfo.xml")));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    QTest::newRow("metainfo") << metainfo.fileName() << QString::fromUtf8(metainfo.readAll());

    QProcess gunzip;
    gunzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), shared(QStringLiteral("man/man1/quorvane-editor.1.gz"))});
    QVERIFY(gunzip.waitForFinished(30000) && gunzip.exitCode() == 0);
    QTest::newRow("manual page") << QStringLiteral("quorvane-editor.1") << QString::fromUtf8(gunzip.readAllStandardOutput());

    QFile copyright(shared(QStringLiteral("doc/quorvane-editor/copyright")));
    QVERIFY(copyright.open(QIODevice::ReadOnly));
    QTest::newRow("copyright") << copyright.fileName() << QString::fromUtf8(copyright.readAll());
}

void TestInstalled::projectAddressesAgree()
{
    QFETCH(QString, place);
    QFETCH(QString, text);
    const QString homepage = QStringLiteral(PROJECT_HOMEPAGE);
    const QString contact = QStringLiteral(PROJECT_CONTACT);
    QVERIFY2(text.contains(homepage), qPrintable(place));
    if (QLatin1StringView(QTest::currentDataTag()) != QLatin1StringView("copyright")) // names the source, not a person
        QVERIFY2(text.contains(contact), qPrintable(place));
    // No stand-in left from before the project had addresses of its own.
    QVERIFY2(!text.contains(QStringLiteral("example.")), qPrintable(place));
    QVERIFY2(!text.contains(u'@' + QStringLiteral("PROJECT")), qPrintable(place)); // configured, not raw
}

// Each language the program speaks: its translations lie in the data folder, where
// the installed program finds them from its own place, and the desktop entry and
// the software centre name the program in that language too.
void TestInstalled::translations_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");  // the program's name in that language
    QTest::addColumn<QString>("usage"); // what --help says of the program
    QTest::newRow("German") << u"de"_s << u"Quorvane I Speicherstand-Editor"_s
                            << u"Quorvane I Speicherstand-Editor: bearbeitet die Gruppe"_s;
    QTest::newRow("French") << u"fr"_s << u"Éditeur de sauvegardes d'état Quorvane I"_s
                            << u"modifie le groupe dans une sauvegarde d'état de Quorvane I"_s;
    QTest::newRow("Spanish") << u"es"_s << u"Editor de estados guardados de Quorvane I"_s
                             << u"edita el grupo en un estado guardado de Quorvane I"_s;
    QTest::newRow("Japanese") << u"ja"_s << u"Quorvane I セーブステートエディター"_s
                              << u"Quorvane I のセーブステートのパーティーを編集します"_s;
}

void TestInstalled::translations()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QString, usage);
    const QString translation =
        shared(QStringLiteral("quorvane-editor/translations/quorvane-editor_%1.qm").arg(language));
    QVERIFY2(QFileInfo(translation).isFile(), qPrintable(translation));

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), language);
    program.setProcessEnvironment(environment);
    program.start(installedProgram(Program), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 0);
    const QString help = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(help.contains(usage), qPrintable(help));

    const auto entry = readDesktopEntry(shared(QStringLiteral("applications/") + AppId + QStringLiteral(".desktop")));
    QCOMPARE(entry.value(QStringLiteral("Name[%1]").arg(language)), name);
    for (const char* key : {"GenericName", "Comment", "Keywords"})
        QVERIFY2(!entry.value(QStringLiteral("%1[%2]").arg(QLatin1StringView(key), language)).isEmpty(), key);

    QFile metainfo(shared(QStringLiteral("metainfo/") + AppId + QStringLiteral(".metainfo.xml")));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    QStringList translated; // the elements given in that language
    QString translatedName;
    QXmlStreamReader xml(&metainfo);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement
            || xml.attributes().value(QStringLiteral("xml:lang")) != language)
            continue;
        translated << xml.name().toString();
        if (xml.name() == u"name")
            translatedName = xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(translatedName, name);
    for (const char* element : {"summary", "p", "li", "caption"})
        QVERIFY2(translated.contains(QLatin1StringView(element)), element);
}

QTEST_MAIN(TestInstalled)
#include "tst_installed.moc"

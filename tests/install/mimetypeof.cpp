// Prints "<type>\t<description>\t<icon name>" for each file named on the command
// line, as Qt's MIME database sees it in the caller's environment (XDG_DATA_HOME
// and XDG_DATA_DIRS choose the databases).
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QMimeDatabase database;
    QTextStream out(stdout);
    for (const QString& path : app.arguments().mid(1)) {
        const QMimeType type = database.mimeTypeForFile(path);
        out << type.name() << '\t' << type.comment() << '\t' << type.iconName() << '\n';
    }
    return 0;
}

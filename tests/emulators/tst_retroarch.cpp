#include <QTest>
class TestRetroArch : public QObject
{
    Q_OBJECT
};
QTEST_GUILESS_MAIN(TestRetroArch)
#include "tst_retroarch.moc"

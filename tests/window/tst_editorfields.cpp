// Each numeric box of the member page against the record layout, for every member:
// bytes set by hand show in the right box, an edit of a box changes exactly its
// bytes in the saved file, and each box keeps to its range.
#include "tests/support/editorfacts.h"
#include "tests/support/statefixture.h"
#include "tests/window/editorfixture.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

using namespace SaveStates;

namespace {

// A state in which every numeric field of every member holds a value of its own,
// so that a box showing or writing another field's bytes cannot go unnoticed.
QByteArray distinctState()
{
    QByteArray image = randomStateImage(16);
    for (int member = 1; member <= MemberCount; ++member)
        for (int i = 0; i < int(std::size(MemberFieldLayout)); ++i) {
            const FieldLayout& layout = MemberFieldLayout[i];
            patch(image, MemberPosition(member) + layout.offset, fieldBytes(layout, distinctValue(i, member)));
        }
    return image;
}

// Bytes whose top bit is set, so that they read differently as signed and
// unsigned numbers: 0xFE, then 0xFF for every further byte.
QByteArray topBitSet(const FieldLayout& layout)
{
    return QByteArray(1, '\xFE') + QByteArray(layout.width - 1, '\xFF');
}

QByteArrayView recordOf(const QByteArray& image, int member)
{
    return QByteArrayView(image).sliced(Layout::ZsnesMemberAt(member), RecordSize);
}

void addFieldAndMemberRows()
{
    QTest::addColumn<FieldLayout>("layout");
    QTest::addColumn<int>("member");
    for (const FieldLayout& layout : MemberFieldLayout)
        for (int member = 1; member <= MemberCount; ++member)
            QTest::addRow("%s, P.%d", layout.box, member) << layout << member;
}

} // namespace

class TestEditorFields : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(int(std::size(MemberFieldLayout)), 17); }

    // The field of the row, its bytes set by hand with the top bit on, shows in its
    // box; every other box of the member shows its own field.
    void bytesShowInTheirBox_data() { addFieldAndMemberRows(); }
    void bytesShowInTheirBox()
    {
        QFETCH(FieldLayout, layout);
        QFETCH(int, member);
        EditorFixture f;
        QByteArray image = distinctState();
        patch(image, MemberPosition(member) + layout.offset, topBitSet(layout));
        QVERIFY(writeFile(f.statePath, image));
        QVERIFY(f.window->loadFile(f.statePath));
        f.selectTab(member);
        QCOMPARE(f.window->editorState().CurrentMember, member);

        QStringList shown, expected; // "box: text", so that a failure names the box
        for (const FieldLayout& each : MemberFieldLayout) {
            auto* box = f.find<QLineEdit>(each.box);
            QVERIFY2(box, each.box);
            const QString name = QString::fromUtf8(each.box) + QStringLiteral(": ");
            shown << name + box->text();
            expected << name + QString::number(fieldNumber(each, recordOf(image, member)));
        }
        QCOMPARE(shown, expected);
    }

    // Each box is the one a player and a screen reader know it as, and tells its
    // range.
    void boxNamesAndRanges_data()
    {
        QTest::addColumn<FieldLayout>("layout");
        for (const FieldLayout& layout : MemberFieldLayout)
            QTest::newRow(layout.box) << layout;
    }
    void boxNamesAndRanges()
    {
        QFETCH(FieldLayout, layout);
        EditorFixture f;
        QVERIFY(writeFile(f.statePath, distinctState())); // values that fit their boxes
        QVERIFY(f.window->loadFile(f.statePath));
        auto* box = f.find<QLineEdit>(layout.box);
        QVERIFY(box);
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
                 QString::fromUtf8(layout.accessibleName));
        QCOMPARE(box->toolTip(), QStringLiteral("0 to %1").arg(layout.maximum));

        // On screen: the first box right of its label on the label's line ("Vig:"),
        // the second for the right box of a pair ("HP:" then left, right).
        const QString name = QString::fromUtf8(layout.accessibleName);
        const QString caption = name.section(u',', 0, 0) + u':';
        QLabel* label = nullptr;
        for (auto* each : f.find<QWidget>("picOptions")->findChildren<QLabel*>())
            if (each->text() == caption)
                label = each;
        QVERIFY2(label, qPrintable(caption));
        QList<QLineEdit*> onItsLine;
        for (auto* each : f.find<QWidget>("picOptions")->findChildren<QLineEdit*>())
            if (each->y() == label->y() && each->x() > label->x())
                onItsLine << each;
        std::sort(onItsLine.begin(), onItsLine.end(), [](QLineEdit* a, QLineEdit* b) { return a->x() < b->x(); });
        const int place = name.endsWith(u"right box") ? 1 : 0;
        QVERIFY(onItsLine.size() > place);
        QCOMPARE(onItsLine[place], box);
    }

    // Typing into a box of a member and saving changes that member's bytes of the
    // field and no other byte of the file; the box keeps within 0 to its maximum.
    void editWritesOnlyItsBytes_data()
    {
        QTest::addColumn<FieldLayout>("layout");
        QTest::addColumn<int>("member");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        for (const FieldLayout& layout : MemberFieldLayout) {
            const QString maximum = QString::number(layout.maximum);
            for (int member = 1; member <= MemberCount; ++member) {
                // Near the top, and apart for each member: no field holds it yet.
                const int within = layout.maximum - member;
                QTest::addRow("%s, P.%d, within", layout.box, member)
                    << layout << member << QString::number(within) << QString::number(within) << within;
                QTest::addRow("%s, P.%d, above", layout.box, member)
                    << layout << member << QString::number(layout.maximum + 1) << maximum << layout.maximum;
                QTest::addRow("%s, P.%d, below", layout.box, member)
                    << layout << member << QStringLiteral("-1") << QStringLiteral("0") << 0;
            }
        }
    }
    void editWritesOnlyItsBytes()
    {
        QFETCH(FieldLayout, layout);
        QFETCH(int, member);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        EditorFixture f;
        const QByteArray image = distinctState();
        QVERIFY(writeFile(f.statePath, image));
        QVERIFY(f.window->loadFile(f.statePath));
        f.selectTab(member);

        f.type(layout.box, typed);
        QCOMPARE(f.find<QLineEdit>(layout.box)->text(), shown);
        f.action("mnuFileSave")->trigger();
        QVERIFY(!f.window->hasUnsavedEdits()); // the save went through

        QByteArray expected = image;
        patch(expected, MemberPosition(member) + layout.offset, fieldBytes(layout, stored));
        QCOMPARE(differingPositions(readFile(f.statePath), expected), QString());
    }
};

QTEST_MAIN(TestEditorFields)
#include "tst_editorfields.moc"

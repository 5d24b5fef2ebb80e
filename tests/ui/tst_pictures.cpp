/*
 * Checks the conversion from twips to pixels and the pictures that the Pictures namespace hands
 * out: each image-list picture is 16 by 16 and masked exactly where its drawing is pure green, and
 * the icons offer the sizes the windows ask for.
 */
#include "ui/pictures.h"
#include "ui/twips.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void twipsToPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        // Fifteen twips make a pixel, rounded to the nearest: 4875 / 15 = 325 exactly, 22 / 15 ≈
        // 1.47 gives 1, 23 / 15 ≈ 1.53 gives 2.
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("client width") << 4875 << 325;
        QTest::newRow("rounds to nearest") << 22 << 1;
        QTest::newRow("rounds half up") << 23 << 2;
    }
    void twipsToPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(Twips::toPixels(twips), pixels);
    }

    void imageListPictures_data()
    {
        QTest::addColumn<int>("index");
        // Image-list indexes count from 1.
        for (int i = 1; i <= Pictures::ImageListCount; ++i)
            QTest::addRow("image %d", i) << i;
    }
    // Pure green is the list's mask colour: wherever the drawing has it, the
    // picture is transparent, and everything else is opaque.
    void imageListPictures()
    {
        QFETCH(int, index);
        const QPixmap picture = Pictures::ImageListPicture(index);
        QCOMPARE(picture.size(), QSize(16, 16));
        const QImage drawn(QStringLiteral(":/pictures/image%1.xpm").arg(index));
        const QImage masked = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        int transparent = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Only the colour is compared, with the alpha byte masked off.
                const bool green = (drawn.pixel(x, y) & 0xFFFFFF) == 0x00FF00;
                QCOMPARE(qAlpha(masked.pixel(x, y)) == 0, green);
                transparent += green;
            }
        // A picture wholly masked or wholly opaque would show that the mask was not applied as
        // drawn.
        QVERIFY(transparent > 0 && transparent < 256);
    }

    void icons()
    {
        QVERIFY(Pictures::EditorIcon().availableSizes().contains(QSize(32, 32)));
        const auto aboutSizes = Pictures::AboutIcon().availableSizes();
        QVERIFY(aboutSizes.contains(QSize(32, 32)));
        QVERIFY(aboutSizes.contains(QSize(16, 16)));
        // Indexes 0 and 5 lie outside the list and give a null pixmap.
        QVERIFY(Pictures::ImageListPicture(0).isNull());
        QVERIFY(Pictures::ImageListPicture(5).isNull());
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"

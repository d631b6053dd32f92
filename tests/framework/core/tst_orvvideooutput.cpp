#include "core/orvsubtitles.h"
#include "core/orvvideooutput.h"

#include <QtTest/QTest>

class tst_OrvVideoOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromKeyName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("keyName");
        QTest::newRow("scart and cvbs") << "scart_cvbs" << 48 << "cvbs_scart";
        QTest::newRow("cvbs and scart") << "cvbs_scart" << 48 << "cvbs_scart";
        QTest::newRow("separators") << "__hdmi_" << 64 << "hdmi";
        QTest::newRow("upper case") << "HDMI" << 0 << "";
        QTest::newRow("rf is ft") << "rf" << 0 << "";
        QTest::newRow("ft") << "ft" << 1024 << "ft";
        QTest::newRow("unknown parts") << "hdmi_bogus_vga" << (64 | 128) << "hdmi_vga";
        QTest::newRow("empty") << "" << 0 << "";
    }
    void fromKeyName()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QString, keyName);
        const OrvVideoOutput output = OrvVideoOutput::fromKeyName(name);
        QCOMPARE(output.type(), type);
        QCOMPARE(output.toKeyName(), keyName);
        QCOMPARE(output.isValid(), type != 0);
    }

    void identifiersAndNames()
    {
        QCOMPARE(OrvVideoOutput::fromOutputId(QStringLiteral("64")), OrvVideoOutput(OrvVideoOutput::HDMI));
        QVERIFY(!OrvVideoOutput::fromOutputId(QStringLiteral("x64")).isValid());
        QVERIFY(!OrvVideoOutput::fromOutputId(QString()).isValid());
        QCOMPARE(OrvVideoOutput().outputId(), QStringLiteral("0"));
        QCOMPARE(OrvVideoOutput().displayName(), QString());
        QCOMPARE(OrvVideoOutput(48).displayName(), QStringLiteral("CVBS + SCART"));
        // Bits outside the table survive in the number only.
        const OrvVideoOutput odd(64 | 8192);
        QCOMPARE(odd.outputId(), QStringLiteral("8256"));
        QCOMPARE(odd.displayName(), QStringLiteral("HDMI"));
        OrvVideoOutput joint(OrvVideoOutput::CVBS);
        joint |= OrvVideoOutput(OrvVideoOutput::RGB);
        QCOMPARE(joint.type(), 36);
        QVERIFY(OrvVideoOutput(1) < OrvVideoOutput(2));
    }

    void subtitles()
    {
        OrvSubtitles none;
        QCOMPARE(none.kind(), 0);
        QVERIFY(none.rect().isNull());
        OrvSubtitles text(new QString(QStringLiteral("hi")), 0);
        QCOMPARE(text.kind(), 1);
        OrvSubtitles copy = text;
        QVERIFY(copy.text() != text.text());
        QCOMPARE(*copy.text(), QStringLiteral("hi"));
        text.free();
        QVERIFY(!text.text());
        QCOMPARE(text.kind(), 1);
        OrvSubtitles nullText(nullptr, 0);
        QCOMPARE(nullText.kind(), 1);

        QStringList lines{QStringLiteral("a")};
        OrvSubtitles fromLines(lines, 0);
        lines << QStringLiteral("b");
        QCOMPARE(fromLines.lines(), QStringList{QStringLiteral("a")});
        QVERIFY(fromLines.rect().isNull());

        QVector<QPair<QImage, QRect>> bitmaps{{QImage(2, 2, QImage::Format_ARGB32), QRect(1, 1, 2, 2)}};
        OrvSubtitles fromBitmaps(bitmaps, 0);
        bitmaps.clear();
        QCOMPARE(fromBitmaps.bitmaps().size(), 1);
        QCOMPARE(fromBitmaps.kind(), 3);

        OrvSubtitles image(QSharedPointer<QImage>::create(3, 3, QImage::Format_ARGB32), QRect(5, 5, 3, 3), 0);
        QCOMPARE(image.kind(), 4);
        QCOMPARE(image.rect(), QRect(5, 5, 3, 3));
    }
};

QTEST_GUILESS_MAIN(tst_OrvVideoOutput)
#include "tst_orvvideooutput.moc"

#include "app/offertext.h"

#include <QTest>

// How an offer file becomes the two texts of the offer window.
class tst_OfferText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void extract_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");

        const QString ru = QStringLiteral("Договор оферты.\nПункт 1.");
        QTest::newRow("ru then en, lines kept, trimmed")
            << QStringLiteral("===lang_ru===\n  %1 \n===lang_en===\r\nOffer.\nItem 1.\n\n").arg(ru) << ru
            << QStringLiteral("Offer.\nItem 1.");
        QTest::newRow("capitals, English first")
            << QStringLiteral("===lang_EN===Offer===lang_Ru===%1").arg(ru) << QStringLiteral("Offer") << ru;
        QTest::newRow("preamble before the first marker ignored")
            << QStringLiteral("header\n===lang_ru===a===lang_en===b") << QStringLiteral("a") << QStringLiteral("b");
        QTest::newRow("three markers: the last opens the second part")
            << QStringLiteral("===lang_ru===a===lang_en===b===lang_en===c") << QStringLiteral("a===lang_en===b")
            << QStringLiteral("c");
        QTest::newRow("empty parts") << QStringLiteral("===lang_ru======lang_en===") << QString() << QString();

        const QString bothRu = QStringLiteral("===lang_ru===a===lang_ru===b");
        QTest::newRow("both Russian: raw text") << bothRu << bothRu << QString();
        const QString german = QStringLiteral("===lang_de===a===lang_en===b");
        QTest::newRow("unsupported language: raw text") << german << german << QString();
        const QString suffixed = QStringLiteral("===lang_ru1===a===lang_en===b");
        QTest::newRow("tag with more letters: raw text") << suffixed << suffixed << QString();
        const QString one = QStringLiteral("===lang_ru===only one part");
        QTest::newRow("one marker: raw text") << one << one << QString();
        const QString broken = QStringLiteral("==lang_ru===a===lang_en==b");
        QTest::newRow("broken markers: raw text") << broken << broken << QString();
        const QString spaced = QStringLiteral("===lang_ ru===a===lang_en===b");
        QTest::newRow("blank in a tag: raw text") << spaced << spaced << QString();
        QTest::newRow("plain text") << QStringLiteral(" plain ") << QStringLiteral(" plain ") << QString();
        QTest::newRow("empty") << QString() << QString() << QString();
    }

    void extract()
    {
        QFETCH(QString, text);
        const QPair<QString, QString> parts = Zu::extractOfferText(text);
        QTEST(parts.first, "first");
        QTEST(parts.second, "second");
    }

    void sizeLimit_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("empty") << qsizetype(0) << true;
        QTest::newRow("1 MiB") << Zu::MaxOfferTextBytes << true;
        QTest::newRow("1 MiB + 1") << Zu::MaxOfferTextBytes + 1 << false;
    }

    void sizeLimit()
    {
        QFETCH(qsizetype, size);
        QFETCH(bool, loaded);
        QString text = QStringLiteral("unchanged");
        QCOMPARE(Zu::decodeOfferText(QByteArray(size, 'a'), &text), loaded);
        QCOMPARE(text.size(), loaded ? size : qsizetype(9));
    }

    void badUtf8IsReplacedNotRefused()
    {
        QString text;
        QVERIFY(Zu::decodeOfferText(QByteArray("===lang_ru===\xff\xfe===lang_en===ok"), &text));
        const QPair<QString, QString> parts = Zu::extractOfferText(text);
        QCOMPARE(parts.first, QString(2, QChar::ReplacementCharacter));
        QCOMPARE(parts.second, QStringLiteral("ok"));
    }

    // A large file with many markers still splits, and quickly enough for a
    // ctest time-out (no runaway backtracking).
    void largeTextWithManyMarkers()
    {
        QByteArray body = "===lang_ru===";
        while (body.size() < Zu::MaxOfferTextBytes - 64)
            body += "===lang_en===x ===lang_";
        body += "===lang_en===end";
        QString text;
        QVERIFY(Zu::decodeOfferText(body, &text));
        const QPair<QString, QString> parts = Zu::extractOfferText(text);
        QCOMPARE(parts.second, QStringLiteral("end"));
        QVERIFY(parts.first.size() > 1000);
    }
};

QTEST_GUILESS_MAIN(tst_OfferText)
#include "tst_offertext.moc"

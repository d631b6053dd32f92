#include "core/orvid.h"
#include "player/orvlanguages.h"
#include "player/orvtrackinfo.h"
#include "orvlogcapture.h"

#include <QtCore/QSet>
#include <QtCore/QTextStream>
#include <QtTest/QTest>

class tst_OrvTrackInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        const OrvTrackInfo none;
        QCOMPARE(none.pid, -1);
        QCOMPARE(none.codec, OrvTrackInfo::Codec_Unknown);
        QCOMPARE(none.extraValue1, 1);
        QCOMPARE(none.extraValue2, -1);
        QVERIFY(none.teletextPOIs.isEmpty());
        const OrvTrackInfo track(0x101, QStringLiteral("rus"), QStringLiteral("Main"), QStringLiteral("stereo"));
        QCOMPARE(track.pid, 0x101);
        QCOMPARE(track.language, QStringLiteral("rus"));
        QCOMPARE(track.description, QStringLiteral("stereo"));
        QCOMPARE(track.channels + track.bitrate + track.sampleRate + track.videoValue1 + track.videoValue2, 0);
        QCOMPARE(track.extraValue2, -1);
    }

    void codecNames_data()
    {
        QTest::addColumn<int>("codec");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("longName");
        QTest::newRow("ac3") << 4100 << "ac3"
                             << "Dolby Digital";
        QTest::newRow("eac3") << 4101 << "eac3"
                              << "Dolby Digital Plus";
        QTest::newRow("aac") << 4098 << "aac"
                             << "aac";
        QTest::newRow("4109") << 4109 << "???"
                              << "???";
        QTest::newRow("pcm s16le") << 4112 << "pcm s16le"
                                   << "pcm s16le";
        QTest::newRow("hevc") << 8204 << "hevc"
                              << "hevc";
        QTest::newRow("teletext subtitles") << 0x3007 << "teletext subtitles"
                                            << "teletext subtitles";
        QTest::newRow("hearing impaired") << 0x3008 << "teletext subtitles for hearing impaired"
                                          << "teletext subtitles for hearing impaired";
        QTest::newRow("teletext") << 0x4000 << "teletext"
                                  << "teletext";
        QTest::newRow("zero") << 0 << "???"
                              << "???";
    }

    void codecNames()
    {
        QFETCH(int, codec);
        QFETCH(QString, shortName);
        QFETCH(QString, longName);
        OrvTrackInfo track;
        track.codec = OrvTrackInfo::CodecType(codec);
        QCOMPARE(OrvTrackInfo::codecTypeToString(track.codec), shortName);
        QCOMPARE(track.codecName(), shortName);
        QCOMPARE(track.codecLongName(), longName);
    }

    void kindNames()
    {
        QCOMPARE(OrvTrackInfo::channelsLayoutToString(OrvTrackInfo::Layout_5_1), QStringLiteral("5.1"));
        QCOMPARE(OrvTrackInfo::channelsLayoutToString(OrvTrackInfo::Layout_StereoDownmix), QStringLiteral("stereo downmix"));
        QCOMPARE(OrvTrackInfo::channelsLayoutToString(OrvTrackInfo::Layout_None), QStringLiteral("???"));
        QCOMPARE(OrvTrackInfo::channelsLayoutToString(OrvTrackInfo::AudioChannelsLayout(16)), QStringLiteral("???"));
        QCOMPARE(OrvTrackInfo::teletextTypeToString(2), QStringLiteral("Subtitles"));
        QCOMPARE(OrvTrackInfo::teletextTypeToString(5), QStringLiteral("Subtitles for hearing impaired people"));
        QCOMPARE(OrvTrackInfo::teletextTypeToString(0), QStringLiteral("???"));
        QCOMPARE(OrvTrackInfo::teletextTypeToString(6), QStringLiteral("???"));
    }

    // The table the device player accepts its preferred languages from.
    void languageTable()
    {
        QCOMPARE(languagesMapSize, 185);
        QVERIFY(!languagesMap[languagesMapSize].iso639_2T);
        QSet<QString> codes;
        int threeLetterCodes = 0;
        for (int i = 0; i < languagesMapSize; ++i) {
            const OrvLanguageCodes &row = languagesMap[i];
            QVERIFY(row.iso639_1 && row.iso639_2T && row.englishName && row.nativeName);
            QCOMPARE(qstrlen(row.iso639_1), 2u);
            if (i > 0)
                QVERIFY2(qstrcmp(languagesMap[i - 1].iso639_1, row.iso639_1) < 0, row.iso639_1);
            codes << QLatin1String(row.iso639_2T);
            ++threeLetterCodes;
            if (row.iso639_2B) {
                codes << QLatin1String(row.iso639_2B);
                ++threeLetterCodes;
            }
        }
        QCOMPARE(threeLetterCodes, 207);
        QCOMPARE(codes.size(), 207);
    }

    void languages_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("warning");
        QTest::newRow("RUS") << "name"
                             << "RUS"
                             << "Russian" << true << "";
        QTest::newRow("ru") << "name"
                            << "ru"
                            << "ru" << false << "invalid language code:";
        QTest::newRow("ger") << "name"
                             << "ger"
                             << "German" << true << "";
        QTest::newRow("deu") << "name"
                             << "deu"
                             << "German" << true << "";
        QTest::newRow("scc") << "name"
                             << "scc"
                             << "Serbian" << true << "";
        QTest::newRow("xyz") << "name"
                             << "xyz"
                             << "xyz" << false << "unknown language code:";
        QTest::newRow("qaa") << "name"
                             << "qaa"
                             << "qaa" << true << "";
        QTest::newRow("QAA") << "name"
                             << "QAA"
                             << "Original" << true << "";
        QTest::newRow("native qaa") << "native"
                                    << "qaa" << QString::fromUtf8("Оригинальный") << true << "";
        QTest::newRow("native zho") << "native"
                                    << "zho"
                                    << "" << true << "";
        QTest::newRow("native lub") << "native"
                                    << "lub"
                                    << "" << true << "";
        QTest::newRow("native may") << "native"
                                    << "may" << QString(QChar(0x200E)) << true << "";
        QTest::newRow("native tat") << "native"
                                    << "tat" << QString(QChar(0x200E)) << true << "";
        QTest::newRow("native fra") << "native"
                                    << "fra" << QString::fromUtf8("français") << true << "";
        QTest::newRow("3to2 fre") << "3to2"
                                  << "fre"
                                  << "fr" << true << "";
        QTest::newRow("3to2 chi") << "3to2"
                                  << "chi"
                                  << "zh" << true << "";
        QTest::newRow("3to2 empty") << "3to2"
                                    << ""
                                    << "" << false << "invalid language code:";
        QTest::newRow("2to3 FR") << "2to3"
                                 << "FR"
                                 << "fra" << true << "";
        QTest::newRow("2to3 qa") << "2to3"
                                 << "qa"
                                 << "qaa" << true << "";
        QTest::newRow("2to3 xx") << "2to3"
                                 << "xx"
                                 << "xx" << false << "unknown language code:";
        QTest::newRow("2to3 rus") << "2to3"
                                  << "rus"
                                  << "rus" << false << "invalid language code:";
    }

    void languages()
    {
        QFETCH(QString, function);
        QFETCH(QString, code);
        QFETCH(QString, result);
        QFETCH(bool, ok);
        QFETCH(QString, warning);
        OrvLogCapture log(OrvLog::Warning);
        bool found = !ok;
        QString actual;
        if (function == QLatin1String("name"))
            actual = OrvTrackInfo::languageName(code, &found);
        else if (function == QLatin1String("native"))
            actual = OrvTrackInfo::languageNativeName(code, &found);
        else if (function == QLatin1String("3to2"))
            actual = OrvTrackInfo::convertISO3toISO2languageName(code, &found);
        else
            actual = OrvTrackInfo::convertISO2toISO3languageName(code, &found);
        QCOMPARE(actual, result);
        QCOMPARE(found, ok);
        if (warning.isEmpty())
            QVERIFY(log.messages().isEmpty());
        else
            QVERIFY(log.contains(warning));
        // Without the flag the answer is the same.
        if (function == QLatin1String("name"))
            QCOMPARE(OrvTrackInfo::languageName(code), result);
    }

    void idText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("second");
        QTest::newRow("two ids") << "42 7" << qint64(42) << qint64(7);
        QTest::newRow("word") << "abc 9" << qint64(0) << qint64(9);
        QTest::newRow("mixed") << "12abc -3" << qint64(0) << qint64(-3);
        QTest::newRow("huge") << "99999999999999999999 1" << qint64(0) << qint64(1);
        QTest::newRow("empty") << "" << qint64(0) << qint64(0);
    }

    void idText()
    {
        QFETCH(QString, text);
        QFETCH(qint64, first);
        QFETCH(qint64, second);
        QTextStream in(&text);
        OrvId a(5), b(5);
        in >> a >> b;
        QCOMPARE(a.value(), first);
        QCOMPARE(b.value(), second);
        QString out;
        QTextStream stream(&out);
        stream << OrvId(1234567890123) << ' ' << OrvId(-5);
        stream.flush();
        QCOMPARE(out, QStringLiteral("1234567890123 -5"));
    }
};

QTEST_GUILESS_MAIN(tst_OrvTrackInfo)
#include "tst_orvtrackinfo.moc"

#include "app/orvzuuistartup.h"
#include "network/orvlogenvironment.h"
#include "app/orvzuuiversion.h"
#include "core/orvconfig.h"
#include "core/orvregistry.h"
#include "core/orvstb.h"

#include <QTest>

#include <limits>

// The pieces of start-up that decide something: the log stamp, the level,
// the locale and the network-time wait.
class tst_OrvZuUIStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Q_INIT_RESOURCE(core_translations); }

    void messageLineStamp()
    {
        const QDateTime time(QDate(2024, 3, 5), QTime(17, 2, 11, 42));
        QCOMPARE(Zu::messageLine(time, QStringLiteral("warning text")), QByteArray("24.03.05 17:02:11.042 warning text"));
    }

    void debugLevel_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("level");
        QTest::newRow("unset") << QByteArray() << 0;
        QTest::newRow("3") << QByteArray("3") << 3;
        QTest::newRow("leading digits") << QByteArray("3x") << 3;
        QTest::newRow("no digits") << QByteArray("abc") << 0;
        QTest::newRow("sign is not a digit") << QByteArray("-2") << 0;
        QTest::newRow("huge stays bounded") << QByteArray("99999999999999999999") << std::numeric_limits<int>::max();
    }

    void debugLevel()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, level);
        QCOMPARE(Utils::logLevelFromText(text), level);
    }

    void localeChoice_data()
    {
        QTest::addColumn<QVariant>("registryLocale");
        QTest::addColumn<QString>("configLocale");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QVariant>("registryAfter");
        QTest::addColumn<QString>("file");
        QTest::newRow("registry wins, nothing written") << QVariant(QStringLiteral("en")) << "ru"
                                                        << "en" << QVariant(QStringLiteral("en")) << ":/core/ZuUI_lang_en.qm";
        QTest::newRow("configuration kept in memory") << QVariant() << "ru"
                                                      << "ru" << QVariant(QStringLiteral("ru")) << ":/core/ZuUI_lang_ru.qm";
        QTest::newRow("a locale name: its language") << QVariant() << "ru_RU"
                                                     << "ru_RU" << QVariant(QStringLiteral("ru_RU")) << ":/core/ZuUI_lang_ru.qm";
        // No language of its own: English, not the text ids.
        QTest::newRow("neither: English") << QVariant() << ""
                                          << "" << QVariant(QString()) << ":/core/ZuUI_lang_en.qm";
    }

    void localeChoice()
    {
        QFETCH(QVariant, registryLocale);
        QFETCH(QString, configLocale);
        QFETCH(QString, chosen);
        QFETCH(QVariant, registryAfter);
        QFETCH(QString, file);
        OrvRegistry registry;
        if (registryLocale.isValid())
            registry.setValue(QStringLiteral("localeName"), registryLocale);
        // Each row its own section, so that rows do not see each other.
        OrvConfig::instance()->insert(QStringLiteral("Profile"), QStringLiteral("locale"), configLocale);
        QCOMPARE(Zu::chooseLocaleName(&registry, OrvConfig::instance()), chosen);
        QCOMPARE(registry.value(QStringLiteral("localeName")).toString(), registryAfter.toString());
        QCOMPARE(Zu::translationFileFor(chosen), file);
    }

    void networkTimeWait_data()
    {
        QTest::addColumn<int>("media");
        QTest::addColumn<bool>("carrier");
        QTest::addColumn<bool>("waits");
        QTest::newRow("wired with carrier") << int(OrvStb::MediaWired) << true << true;
        QTest::newRow("wired without carrier") << int(OrvStb::MediaWired) << false << false;
        QTest::newRow("wireless always") << int(OrvStb::MediaWireless) << false << true;
        QTest::newRow("no interface") << int(OrvStb::MediaUnknown) << false << true;
    }

    void networkTimeWait()
    {
        QFETCH(int, media);
        QFETCH(bool, carrier);
        QFETCH(bool, waits);
        QCOMPARE(Zu::waitsForNetworkTime(media, carrier), waits);
        QCOMPARE(Zu::networkTimeTimeoutMs(4), 10000);
        QCOMPARE(Zu::networkTimeTimeoutMs(1), 60000);
    }

    void versionTexts()
    {
        QCOMPARE(OrvZuUIVersion::fullVersion(), QString::fromLatin1(OrvZuUIVersion::version()) + QLatin1Char('-'));
    }
};

QTEST_MAIN(tst_OrvZuUIStartup)
#include "tst_orvzuuistartup.moc"

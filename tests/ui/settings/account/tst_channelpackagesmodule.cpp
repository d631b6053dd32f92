// The channel packages picker over a broadcast-TV module loaded from the
// simulator's generated line-up and a service controller double: the packages
// of the channel, the information text, and OK reporting the service id
// with the screen left open.

#include "settings/account/channelpackagesmodule.h"

#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannel.h"
#include "platform/client/orvsdpaccount.h"
#include "widgets/windows/zuselectorwidget.h"

#include "accountshellrig.h"
#include "livetvplatform.h"
#include "servicedoubles.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

OrvDataStorageItem packageService(int id, const QString &name)
{
    OrvDataStorageItem item;
    item.insert("id", id);
    item.insert("name", name);
    item.insert("type", QStringLiteral("CHANNELPACKAGE"));
    return item;
}

} // namespace

class tst_ChannelPackagesModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<OrvSDPBTVModule> tv;
    TestServiceControl services;

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<OrvSDPBTVModuleEvent>();
        orv_freezeTime(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
        platform.reset(new LiveTvPlatform);
        QVERIFY(platform->start());
        platform->client->account().locationId = QStringLiteral("77");
        platform->factory.profiles->levels = {OrvId(1)};
        // Packages 1 (channels 1 to 3) and 2 (channels 4 to 6).
        platform->routes.generate(2, 3, 1);
        tv = loadTvModule(*platform, {QStringLiteral("1"), QStringLiteral("2")});
        QVERIFY(tv);
        QVERIFY(tv->channel(1).isValid());
        QVERIFY(!tv->channel(1).name().isEmpty());
        // The channel's package, and a bundle that holds it.
        services.availableForPackage.insert(1, {packageService(101, QStringLiteral("Базовый пакет")),
                                                packageService(102, QStringLiteral("Premium Bundle: всё включено"))});
    }
    void cleanupTestCase()
    {
        tv.reset();
        platform.reset();
        orv_unfreezeTime();
    }

    void packagesOfTheChannel_data()
    {
        QTest::addColumn<QString>("instructions");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("reported");

        const QStringList packages{QStringLiteral("Базовый пакет"), QStringLiteral("Premium Bundle: всё включено")};
        QTest::newRow("two services, the second chosen") << "?channelId=1" << QStringLiteral("INFO_TEXT_") + tv->channel(1).name()
                                                         << packages << QList<int>{Qt::Key_Down, Qt::Key_Return} << 102;
        QTest::newRow("text replaces the default")
            << "?channelId=1&text=%D0%92%D1%8B%D0%B1%D0%B5%D1%80%D0%B8%D1%82%D0%B5%20%26%20%2B"
            << "Выберите & +" << packages << QList<int>{Qt::Key_Return} << 101;
        QTest::newRow("channel of another package") << "?channelId=4" << QStringLiteral("INFO_TEXT_") + tv->channel(4).name()
                                                    << QStringList{} << QList<int>{Qt::Key_Return} << 0;
        QTest::newRow("unknown channel") << "?channelId=999"
                                         << "INFO_TEXT_" << QStringList{} << QList<int>{Qt::Key_Return} << 0;
        QTest::newRow("channel id not a number") << "?channelId=%2B12"
                                                 << "INFO_TEXT_" << QStringList{} << QList<int>{Qt::Key_Return} << 0;
    }
    void packagesOfTheChannel()
    {
        QFETCH(QString, instructions);
        QFETCH(QString, info);
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, keys);
        QFETCH(int, reported);
        AccountScreenRig rig;
        auto *module = rig.add(new Zu::ChannelPackagesModule(tv.get(), &services, nullptr), QStringLiteral("ChannelPackages"));
        auto *selector = qobject_cast<ZuSelectorWidget *>(module->view());
        QVERIFY(selector);
        QCOMPARE(selector->objectName(), QStringLiteral("ChannelPackagesModule_ZuSelectorWidget"));
        QCOMPARE(selector->headerText(), QStringLiteral("HEADER_TEXT"));
        QVERIFY(module->blackoutEnabled());
        QVERIFY(rig.show());
        QVERIFY(rig.open(QStringLiteral("ChannelPackages"), "onInt", instructions));
        QTRY_VERIFY(selector->listView()->hasFocus());
        QCOMPARE(selector->infoText(), info);
        QStringList shown;
        for (int row = 0; row < selector->model()->rowCount(); ++row)
            shown << selector->model()->index(row, 0).data().toString();
        QCOMPARE(shown, rows);
        // Centred in the window at its size hint.
        QCOMPARE(selector->size(), selector->sizeHint());
        QCOMPARE(selector->geometry().center(), rig.window.rect().center());
        for (int key : std::as_const(keys))
            rig.key(key);
        QCOMPARE(rig.results.ints, QList<int>{reported});
        QCOMPARE(rig.active(), QStringLiteral("ChannelPackages"));
    }
};

QTEST_MAIN(tst_ChannelPackagesModule)
#include "tst_channelpackagesmodule.moc"

// The recommended services picker over a service controller double: the
// instruction's items (decoded), the two modes, and the chosen service
// reported with the screen left open.

#include "settings/account/recommendedservicesmodule.h"

#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "widgets/windows/zuselectorwidget.h"

#include "accountshellrig.h"
#include "servicedoubles.h"

#include <QtCore/QUrlQuery>
#include <QtTest/QTest>

#include <memory>

namespace {

OrvDataStorageItem recommendedModuleService(OrvWhiteListDataSchema *schema, int id, const QString &name, const QList<int> &on,
                                            const QList<int> &off)
{
    OrvDataStorageItem record(schema);
    record.insert("id", id);
    record.insert("name", name);
    if (!on.isEmpty())
        record.insertNoSqueeze("recommendOn", on);
    if (!off.isEmpty())
        record.insertNoSqueeze("recommendOff", off);
    return record;
}

QString recommendedInstructions(const QString &serviceId, const QString &text, const QString &mode, const QString &price)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("serviceId"), serviceId);
    query.addQueryItem(QStringLiteral("text"), QString::fromLatin1(QUrl::toPercentEncoding(text)));
    if (!mode.isNull())
        query.addQueryItem(QStringLiteral("mode"), mode);
    query.addQueryItem(QStringLiteral("servicePriceDurationText"), QString::fromLatin1(QUrl::toPercentEncoding(price)));
    return QLatin1Char('?') + query.toString(QUrl::FullyEncoded);
}

} // namespace

class tst_RecommendedServicesModule : public QObject
{
    Q_OBJECT

    // Reference counted by the service records made with it.
    OrvWhiteListDataSchema *schema = nullptr;
    TestServiceControl services;

private Q_SLOTS:
    void initTestCase()
    {
        schema = new OrvWhiteListDataSchema({QStringLiteral("id"), QStringLiteral("name"),
                                                                                QStringLiteral("recommendOn/id : intvector"),
                                                                                QStringLiteral("recommendOff/id : intvector")});
        services.all.insert(QStringLiteral("CHANNELPACKAGE"),
                            {recommendedModuleService(schema, 5, QStringLiteral("Кино"), {7}, {8}),
                             recommendedModuleService(schema, 7, QStringLiteral("Premium & Sport #1"), {}, {}),
                             recommendedModuleService(schema, 8, QStringLiteral("Детский"), {}, {})});
        Orv::SdpService::setController(&services);
    }
    void cleanupTestCase() { Orv::SdpService::setController(nullptr); }

    void modes_data()
    {
        QTest::addColumn<QString>("mode"); // null: item missing
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("chosen");
        QTest::newRow("subscription: continue row last")
            << "subscription" << QStringList{"Premium & Sport #1", "CONTINUE_SUBSCRIPTION_Кино"}
            << QList<int>{Qt::Key_Down, Qt::Key_Return} << 5;
        QTest::newRow("subscription: a recommendation")
            << "subscription" << QStringList{"Premium & Sport #1", "CONTINUE_SUBSCRIPTION_Кино"} << QList<int>{Qt::Key_Return}
            << 7;
        QTest::newRow("unsubscription") << "unsubscription" << QStringList{"Детский"} << QList<int>{Qt::Key_Return} << 8;
        QTest::newRow("other mode") << "Subscription" << QStringList{"Детский"} << QList<int>{Qt::Key_Return} << 8;
        QTest::newRow("mode missing") << QString() << QStringList{"Детский"} << QList<int>{Qt::Key_Return} << 8;
    }
    void modes()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, keys);
        QFETCH(int, chosen);
        AccountScreenRig rig;
        auto *module = rig.add(new Zu::RecommendedServicesModule(&services, nullptr), QStringLiteral("RecommendedServices"));
        auto *selector = qobject_cast<ZuSelectorWidget *>(module->view());
        QVERIFY(selector);
        QCOMPARE(selector->objectName(), QStringLiteral("RecommendedServicesModule_SelectorWidget"));
        QCOMPARE(selector->headerText(), QStringLiteral("HEADER_TEXT"));
        QVERIFY(module->blackoutEnabled());
        QVERIFY(rig.show());
        const QString text = QStringLiteral("Вместе выгоднее: 50% & больше #1 + подарок");
        const QString price = QStringLiteral("199 рублей в месяц");
        QVERIFY(rig.open(QStringLiteral("RecommendedServices"), "onService",
                         recommendedInstructions(QStringLiteral("5"), text, mode, price)));
        QTRY_VERIFY(selector->listView()->hasFocus());
        QCOMPARE(selector->infoText(), text);
        QStringList shown;
        for (int row = 0; row < selector->model()->rowCount(); ++row)
            shown << selector->model()->index(row, 0).data().toString();
        QCOMPARE(shown, rows);
        if (mode == QLatin1String("subscription"))
            QCOMPARE(selector->model()->index(rows.size() - 1, 0).data(36).toString(), price);
        for (int key : std::as_const(keys))
            rig.key(key);
        QCOMPARE(rig.results.services.size(), 1);
        QCOMPARE(rig.results.services.first().id(), chosen);
        QCOMPARE(rig.active(), QStringLiteral("RecommendedServices"));
    }

    // A second opening replaces the list; an unknown service lists nothing
    // and OK reports nothing.
    void unknownService()
    {
        AccountScreenRig rig;
        auto *module = rig.add(new Zu::RecommendedServicesModule(&services, nullptr), QStringLiteral("RecommendedServices"));
        auto *selector = qobject_cast<ZuSelectorWidget *>(module->view());
        QVERIFY(rig.show());
        QVERIFY(rig.open(QStringLiteral("RecommendedServices"), "onService",
                         QStringLiteral("?serviceId=5&text=a&mode=subscription&servicePriceDurationText=")));
        QCOMPARE(selector->model()->rowCount(), 2);
        QVERIFY(rig.open(QStringLiteral("RecommendedServices"), "onService",
                         QStringLiteral("?serviceId=12345678901234567890&mode=subscription")));
        QTRY_VERIFY(selector->listView()->hasFocus());
        QCOMPARE(selector->model()->rowCount(), 0);
        QCOMPARE(selector->infoText(), QString());
        rig.key(Qt::Key_Return);
        QVERIFY(rig.results.services.isEmpty());
    }
};

QTEST_MAIN(tst_RecommendedServicesModule)
#include "tst_recommendedservicesmodule.moc"

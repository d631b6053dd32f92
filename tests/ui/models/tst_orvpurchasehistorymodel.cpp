// The purchase history list over the platform's purchase pages: rows newest
// first with a month separator before each month, and the texts and
// pictures of a purchase, a gift and a card payment.

#include "models/orvpurchasehistorymodel.h"

#include "account/orvuserprofileengine.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/sdppurchasehistory.h"
#include "toolkit/orvuihelpers.h"

#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "typedplatformfixture.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {
// Seconds, at noon UTC so that no time zone moves the month: 2026-02-10
// and 2026-02-01 (February), 2026-01-20 (January).
const char *const February10 = "1770724800";
const char *const February1 = "1769947200";
const char *const January20 = "1768910400";
} // namespace

class tst_OrvPurchaseHistoryModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<TypedPlatformFixture> rig;

private Q_SLOTS:
    void init()
    {
        rig = std::make_unique<TypedPlatformFixture>();
        QVERIFY(rig->listening());
        rig->routes->history = {
            {{"su_id", "3"}, {"dsc", "Кино & Sport"}, {"unixDate", February10}, {"price", "19900"}},
            {{"su_id", "2"}, {"dsc", "Фильм в подарок"}, {"unixDate", February1}, {"price", "9900"}, {"doneeProfile", "7"}},
            {{"su_id", "1"}, {"dsc", "Basic"}, {"unixDate", January20}, {"price", "29900"}, {"paymentId", "p-1"}},
        };
    }
    void cleanup() { rig.reset(); }

    void rowsAndRoles()
    {
        Sdp::PurchaseHistory history(rig->client.get());
        OrvPurchaseHistoryModel model(&history);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setIconPath(QStringLiteral(":/style/pix/services/"));
        model.setPurchaseImage(QStringLiteral("purchase.png"));
        model.setGiftImage(QStringLiteral("gift.png"));
        model.setIdRole(33);
        model.setSeparatorRole(37);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        history.reloadIfDirty();
        QTRY_COMPARE_WITH_TIMEOUT(reset.count(), 1, 10000);
        // Two months: a separator before each.
        QCOMPARE(model.rowCount(), 5);
        const QList<int> ids{-1, 3, 2, -1, 1};
        for (int row = 0; row < ids.size(); ++row)
            QCOMPARE(model.index(row, 0).data(33).toInt(), ids.at(row));
        QVERIFY(model.isSeparator(model.index(0, 0)));
        QVERIFY(!(model.flags(model.index(3, 0)) & Qt::ItemIsEnabled));
        QVERIFY(model.index(0, 0).data(37) != model.index(3, 0).data(37));
        const QModelIndex bought = model.index(1, 0);
        QCOMPARE(bought.data(0).toString(), QStringLiteral("Кино & Sport"));
        QCOMPARE(bought.data(1).toString(), QStringLiteral(":/style/pix/services/purchase.png"));
        QCOMPARE(bought.data(34).toString(), priceToTextWithPenny(19900));
        QCOMPARE(bought.data(35).toDateTime().toSecsSinceEpoch(), QByteArray(February10).toLongLong());
        QVERIFY(!bought.data(36).isValid());
        QVERIFY(!bought.data(38).isValid());
        const QModelIndex gift = model.index(2, 0);
        QCOMPARE(gift.data(1).toString(), QStringLiteral(":/style/pix/services/gift.png"));
        QVERIFY(gift.data(36).toString().startsWith(QStringLiteral("GIFT TO USER ")));
        QCOMPARE(model.index(4, 0).data(38).toString(), QStringLiteral(":/style/pix/services/card_bank.png"));
    }

    // The gift line names the account's profile; an unknown profile, or a
    // list without profiles, falls back to the id.
    void giftRecipientName()
    {
        rig->routes->history = {
            {{"su_id", "2"}, {"dsc", "Kids"}, {"unixDate", February1}, {"price", "9900"}, {"doneeProfile", "9"}},
            {{"su_id", "1"}, {"dsc", "Gone"}, {"unixDate", January20}, {"price", "9900"}, {"doneeProfile", "42"}},
        };
        rig->sim.loadSampleProfiles();
        PlatformTestStb stb;
        TestSubsystemFactory factory;
        OrvSDP client(&factory);
        connectToSimulator(&client, rig->sim);
        client.setSyncRequestTimeout(10000);
        OrvUserProfileEngine profiles(&client);

        Sdp::PurchaseHistory history(rig->client.get());
        OrvPurchaseHistoryModel model(&history);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setSeparatorRole(37);
        model.setProfiles(&profiles);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        history.reloadIfDirty();
        QTRY_COMPARE_WITH_TIMEOUT(reset.count(), 1, 10000);
        QCOMPARE(model.rowCount(), 4);
        const QModelIndex kids = model.index(1, 0);
        const QModelIndex gone = model.index(3, 0);
        QCOMPARE(kids.data(36).toString(), QStringLiteral("GIFT TO USER 9"));

        // Names arrive with the profiles.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        profiles.load();
        QVERIFY(profiles.isReady());
        QVERIFY(!changed.isEmpty());
        QCOMPARE(kids.data(36).toString(), QStringLiteral("GIFT TO USER Kids & co"));
        QCOMPARE(gone.data(36).toString(), QStringLiteral("GIFT TO USER 42"));

        model.setProfiles(nullptr);
        QCOMPARE(kids.data(36).toString(), QStringLiteral("GIFT TO USER 9"));
    }

    // Without a history the list is empty.
    void noHistory()
    {
        OrvPurchaseHistoryModel model(nullptr);
        model.update();
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_MAIN(tst_OrvPurchaseHistoryModel)
#include "tst_orvpurchasehistorymodel.moc"

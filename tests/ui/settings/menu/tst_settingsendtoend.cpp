// The settings tree over the platform simulator's account: its profiles are
// listed, and a profile the platform adds arrives through the push channel,
// the client, the profile engine and the model's insert signals.
#include "platform/client/orvsdpnotificationcontroller.h"
#include "settings/menu/orvsettingsmodel.h"

#include "settingsmenurig.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>

class tst_SettingsEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addedProfileAppears()
    {
        SettingsMenuRig rig(TestSettingsStb::desktopOutputs());
        OrvSettingsModel *model = rig.makeModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QModelIndex change = rig.find({"USERS_MANAGMENT", "CHANGE"});
        QVERIFY(model->activate(change));
        QCOMPARE(rig.children({"USERS_MANAGMENT", "CHANGE"}), QStringLiteral("Parents =CURRENT, Kids & co"));

        QList<QHash<QString, QString>> rows{
            {{"id", "5"}, {"name", "Parents"}, {"isMaster", "1"}, {"isCurrent", "1"}, {"pin", "1111"}},
            {{"id", "9"}, {"name", "Kids & co"}, {"isMaster", "0"}, {"isCurrent", "0"}},
            {{"id", "11"}, {"name", QStringLiteral("Гости")}, {"isMaster", "0"}, {"isCurrent", "0"}}};
        rig.sim->setAnswer("ServiceAccount/list_profiles", SdpSimulator::okAnswer(rows));

        QStringList insertedTitles;
        connect(model, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &parent, int first, int last) {
            if (model->itemForIndex(parent)->title != QStringLiteral("CHANGE"))
                return;
            for (int row = first; row <= last; ++row)
                insertedTitles << model->data(model->index(row, 0, parent)).toString();
        });
        rig.client->notificationController()->start();
        rig.sim->pushLine("c?commandType=Control&commandName=reloadUserProfiles");
        QTRY_VERIFY_WITH_TIMEOUT(insertedTitles.contains(QStringLiteral("Гости")), 10000);
        QCOMPARE(rig.children({"USERS_MANAGMENT", "CHANGE"}), QStringLiteral("Parents =CURRENT, Kids & co, Гости"));
    }
};

QTEST_MAIN(tst_SettingsEndToEnd)
#include "tst_settingsendtoend.moc"

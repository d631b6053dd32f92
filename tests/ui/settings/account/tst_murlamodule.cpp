// The login screen of the older video account: the authorization button
// starts a binding operation, and a second press disposes of the first, so
// an answer it still waits for reaches nothing.

#include "settings/account/murlamodule.h"

#include "infrastructure/loaders/orvasynctaskresult.h"
#include "operations/murlaauthorization.h"
#include "toolkit/orvbuttonbox.h"
#include "widgets/windows/murlawindow.h"

#include "accountshellrig.h"

#include <QtCore/QPointer>
#include <QtTest/QTest>

class tst_MurlaModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void secondPressReplacesTheOperation()
    {
        AccountScreenRig rig;
        auto *module = rig.add(new Zu::MurlaModule(nullptr, nullptr), QStringLiteral("MurlaLogin"));
        auto *window = qobject_cast<Zu::MurlaWindow *>(module->view());
        QVERIFY(window);
        QCOMPARE(window->property("custom_alignment").toInt(), 132);
        QVERIFY(module->blackoutEnabled());
        QVERIFY(rig.show());
        QVERIFY(rig.open(QStringLiteral("MurlaLogin"), QByteArray(), QString()));
        QTRY_VERIFY(window->buttonBox()->hasFocus());
        QVERIFY(!module->authorization());

        rig.key(Qt::Key_Return);
        QPointer<Zu::MurlaAuthorization> first = module->authorization();
        QVERIFY(first);
        QCOMPARE(first->parent(), module);
        rig.key(Qt::Key_Return);
        QPointer<Zu::MurlaAuthorization> second = module->authorization();
        QVERIFY(second && second != first);

        // The first one's answer, arriving now, moves nothing.
        QVERIFY(first);
        Orv::AsyncTaskResult refused;
        refused.setErrorType(Orv::AsyncTaskResult::SdpError);
        refused.setErrorCode(500);
        refused.setErrorString(QStringLiteral("Refused"));
        first->onReady(&refused);
        QVERIFY(rig.engine.notifications().isEmpty());

        QTRY_VERIFY(!first);
        QCOMPARE(module->findChildren<Zu::MurlaAuthorization *>().size(), 1);
        QCOMPARE(rig.active(), QStringLiteral("MurlaLogin"));
    }
};

QTEST_MAIN(tst_MurlaModule)
#include "tst_murlamodule.moc"

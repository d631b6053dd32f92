// The menu of a bound older video account: each entry's action reaches the
// shell and the screen stays; other keys are left alone.

#include "settings/account/murlalogoutmodule.h"

#include "toolkit/orvlistview.h"
#include "widgets/windows/murlalogoutwindow.h"

#include "accountshellrig.h"

#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>

namespace {

class MurlaLogoutKeyWitness : public QObject
{
public:
    QList<int> keys;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent *>(event)->key();
        return false;
    }
};

} // namespace

class tst_MurlaLogoutModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entries_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("call");
        QTest::newRow("devices, without the fade") << 0 << "noAnimation MultiScreen";
        QTest::newRow("purchases") << 1 << "switch PurchasedMovies";
        QTest::newRow("logout only offers") << 2 << "offerUnbindMurla";
    }
    void entries()
    {
        QFETCH(int, downs);
        QFETCH(QString, call);
        AccountScreenRig rig;
        auto *module = rig.add(new Zu::MurlaLogoutModule, QStringLiteral("MurlaLogout"));
        auto *window = qobject_cast<Zu::MurlaLogoutWindow *>(module->view());
        QVERIFY(window);
        QVERIFY(module->blackoutEnabled());
        QCOMPARE(window->listView()->model()->rowCount(), 3);
        QCOMPARE(window->listView()->model()->index(2, 0).data().toString(), QStringLiteral("MURLA_LOGOUT"));
        QVERIFY(rig.show());
        QVERIFY(rig.open(QStringLiteral("MurlaLogout"), QByteArray(), QString()));
        QTRY_VERIFY(window->listView()->hasFocus());
        for (int i = 0; i < downs; ++i)
            rig.key(Qt::Key_Down);
        QCOMPARE(window->currentIndex().data(32).toInt(), downs);
        MurlaLogoutKeyWitness witness;
        rig.window.installEventFilter(&witness);
        rig.key(Qt::Key_Return);
        QCOMPARE(rig.controller.calls, QStringList{call});
        QCOMPARE(rig.active(), QStringLiteral("MurlaLogout"));
        // OK is taken; a digit is not.
        rig.key(Qt::Key_5, QStringLiteral("5"));
        QCOMPARE(witness.keys, QList<int>{Qt::Key_5});
        QCOMPARE(rig.controller.calls.size(), 1);
        rig.window.removeEventFilter(&witness);
    }
};

QTEST_MAIN(tst_MurlaLogoutModule)
#include "tst_murlalogoutmodule.moc"

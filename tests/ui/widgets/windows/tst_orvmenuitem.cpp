#include "widgets/windows/orvactionitem.h"
#include "widgets/windows/orvmenuitem.h"

#include <QtTest/QSignalSpy>
#include <QTest>

class tst_OrvMenuItem : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void submenusAreEntriesOfTheirParent()
    {
        OrvMenuItem root;
        auto *type = new OrvMenuItem;
        type->setTitle(QStringLiteral("NETWORK_TYPE"));
        type->setId(41);
        type->menuAction()->setData(QStringLiteral("WIRED_INTERFACE"));
        auto *status = new OrvActionItem;
        status->setText(QStringLiteral("NETWORK_STATUS"));
        QSignalSpy entries(&root, &OrvMenuItem::entriesChanged);
        root.addAction(status);
        root.addMenu(type);
        QCOMPARE(entries.count(), 2);
        QVERIFY(root.actions() == (QList<OrvActionItem *>{status, type->menuAction()}));
        QVERIFY(status->parent() == &root);
        QCOMPARE(type->parentMenu(), &root);
        QCOMPARE(type->menuAction()->menu(), type);
        QCOMPARE(type->menuAction()->text(), QStringLiteral("NETWORK_TYPE"));
        QVERIFY(!status->menu());
        type->setTitle(QStringLiteral("TYPE"));
        QCOMPARE(type->menuAction()->text(), QStringLiteral("TYPE"));

        // Added once; no cycles; one parent menu.
        root.addAction(status);
        root.addMenu(type);
        type->addMenu(&root);
        type->addMenu(type);
        OrvMenuItem other;
        other.addMenu(type);
        QCOMPARE(root.actions().size(), 2);
        QVERIFY(type->actions().isEmpty());
        QVERIFY(other.actions().isEmpty());
        QCOMPARE(type->parentMenu(), &root);
    }

    void findMenuSearchesTheTree_data()
    {
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<QString>("title");
        QTest::newRow("root") << QVariant(1) << QStringLiteral("ROOT");
        QTest::newRow("child") << QVariant(41) << QStringLiteral("NETWORK_TYPE");
        QTest::newRow("grandchild") << QVariant(43) << QStringLiteral("WIRELESS_INTERFACE");
        QTest::newRow("unknown") << QVariant(99) << QString();
        QTest::newRow("invalid") << QVariant() << QString();
    }
    void findMenuSearchesTheTree()
    {
        QFETCH(QVariant, id);
        QFETCH(QString, title);
        OrvMenuItem root;
        root.setTitle(QStringLiteral("ROOT"));
        root.setId(1);
        auto *type = new OrvMenuItem(&root);
        type->setTitle(QStringLiteral("NETWORK_TYPE"));
        type->setId(41);
        root.addMenu(type);
        const char *names[] = {"WIRED_INTERFACE", "WIRELESS_INTERFACE"};
        for (int i = 0; i < 2; ++i) {
            auto *medium = new OrvMenuItem;
            medium->setTitle(QString::fromLatin1(names[i]));
            medium->setId(42 + i);
            type->addMenu(medium);
        }
        OrvMenuItem *found = root.findMenu(id);
        QCOMPARE(found ? found->title() : QString(), title);
    }

    void deletedEntriesLeaveTheMenu()
    {
        OrvMenuItem root;
        auto *kept = new OrvActionItem(&root);
        auto *gone = new OrvActionItem(&root);
        auto *submenu = new OrvMenuItem;
        root.addAction(kept);
        root.addAction(gone);
        root.addMenu(submenu);
        QSignalSpy entries(&root, &OrvMenuItem::entriesChanged);
        delete gone;
        delete submenu;
        QVERIFY(root.actions() == QList<OrvActionItem *>{kept});
        QCOMPARE(entries.count(), 2);
    }

    void actionsSignalOnlyWhenTheyMay()
    {
        OrvActionItem action;
        QSignalSpy triggered(&action, &OrvActionItem::triggered);
        QSignalSpy typed(&action, &OrvActionItem::textEntered);
        QSignalSpy changed(&action, &OrvActionItem::changed);
        action.trigger();
        QCOMPARE(triggered.count(), 1);
        action.enterText(QStringLiteral("10.0.0.1"));
        QCOMPARE(typed.count(), 0);
        action.setEditable(true);
        action.enterText(QStringLiteral("10.0.0.1"));
        QCOMPARE(typed.count(), 1);
        QCOMPARE(typed.first().first().toString(), QStringLiteral("10.0.0.1"));
        action.setEnabled(false);
        action.trigger();
        action.enterText(QStringLiteral("x"));
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(typed.count(), 1);
        action.setData(QStringLiteral("AUTO"));
        action.setData(QStringLiteral("AUTO"));
        action.setText(QStringLiteral("IP"));
        // Editable, disabled, the value once and the text.
        QCOMPARE(changed.count(), 4);
    }
};

QTEST_MAIN(tst_OrvMenuItem)
#include "tst_orvmenuitem.moc"

#include "windowkeys.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrender.h"
#include "toolkit/orvstylemanager.h"
#include "widgets/windows/murlalogoutwindow.h"

#include <QtCore/QTranslator>
#include <QtGui/QKeyEvent>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QTest>

// Translates the window's ids into readable texts.
class LogoutTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "Zu::MurlaLogoutWindow") != 0)
            return QString();
        const QByteArray id(source);
        if (id == "VIEW_DEVICES")
            return QStringLiteral("Мои устройства");
        if (id == "MURLA_ACCOUNT")
            return QStringLiteral("Аккаунт Murla");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// Records the keys that reach the window itself, as the logout screen does.
class LogoutKeyWatcher : public QObject
{
public:
    QList<int> keys;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            keys << static_cast<QKeyEvent *>(event)->key();
            return true;
        }
        return false;
    }
};

class tst_MurlaLogoutWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void okReachesTheWindowWithTheCurrentRow_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("data");
        QTest::newRow("devices") << 0 << 0;
        QTest::newRow("purchases") << 1 << 1;
        QTest::newRow("logout") << 2 << 2;
        QTest::newRow("past the end") << 4 << 2;
    }
    void okReachesTheWindowWithTheCurrentRow()
    {
        QFETCH(int, downs);
        QFETCH(int, data);
        QStandardItemModel model;
        const char *ids[] = {"VIEW_DEVICES", "VIEW_PURCHASES", "MURLA_LOGOUT"};
        for (int i = 0; i < 3; ++i) {
            auto *item = new QStandardItem(QString::fromLatin1(ids[i]));
            item->setData(i, 32);
            model.appendRow(item);
        }
        QWidget top;
        top.resize(1280, 720);
        auto *window = new Zu::MurlaLogoutWindow(&top);
        window->setProperty("custom_alignment", 132);
        window->setModel(&model);
        LogoutKeyWatcher watcher;
        window->installEventFilter(&watcher);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        window->setFocus();
        QTRY_VERIFY(window->listView()->hasFocus());
        for (int i = 0; i < downs; ++i)
            WindowKeys::press(window, Qt::Key_Down);
        WindowKeys::press(window, Qt::Key_Return);
        QCOMPARE(watcher.keys.count(int(Qt::Key_Return)), 1);
        QCOMPARE(watcher.keys.last(), int(Qt::Key_Return));
        QCOMPARE(window->currentIndex().model(), static_cast<const QAbstractItemModel *>(&model));
        QCOMPARE(window->currentIndex().data(32).toInt(), data);
        QVERIFY(top.rect().contains(window->geometry()));
        QVERIFY(qAbs(window->geometry().center().x() - top.rect().center().x()) <= 1);
    }

    // Sized by its hint, the list ends with its last row at any row height
    // the style gives: no empty room under the entries.
    void listEndsWithItsLastRow_data()
    {
        QTest::addColumn<int>("rowHeight");
        QTest::newRow("wide screen") << 56;
        QTest::newRow("small screen") << 45;
    }
    void listEndsWithItsLastRow()
    {
        QFETCH(int, rowHeight);
        QStandardItemModel model;
        for (const char *id : {"VIEW_DEVICES", "VIEW_PURCHASES", "LOGOUT"})
            model.appendRow(new QStandardItem(QString::fromLatin1(id)));
        QWidget screen;
        screen.resize(1280, 720);
        auto *window = new Zu::MurlaLogoutWindow(&screen);
        window->setModel(&model);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // Styled once shown, as the program's style comes.
        window->listView()->itemRender()->setProperty("height", rowHeight);
        QEvent relayout{QEvent::Type(OrvStyleManager::RelayoutEvent)};
        QCoreApplication::sendEvent(window, &relayout);
        QCoreApplication::sendPostedEvents();
        window->resize(window->sizeHint());
        OrvListView *list = window->listView();
        list->doItemsLayout();
        const QRect last = list->visualRect(list->model()->index(2, 0));
        QCOMPARE(last.height(), rowHeight);
        QVERIFY(list->rect().contains(last));
        const int under = list->height() - 1 - last.bottom();
        QVERIFY2(under <= 8, qPrintable(QStringLiteral("%1 px under the last row").arg(under)));
    }

    void rowsAreShownTranslated()
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("VIEW_DEVICES")));
        model.appendRow(new QStandardItem(QStringLiteral("Без перевода <b>")));
        Zu::MurlaLogoutWindow window;
        window.setModel(&model);
        QAbstractItemModel *shown = window.listView()->model();
        QCOMPARE(shown->index(0, 0).data().toString(), QStringLiteral("VIEW_DEVICES"));
        QCOMPARE(window.headerText(), QStringLiteral("MURLA_ACCOUNT"));
        LogoutTranslator translator;
        QSignalSpy changed(shown, &QAbstractItemModel::dataChanged);
        QCoreApplication::installTranslator(&translator);
        QTRY_COMPARE(window.headerText(), QStringLiteral("Аккаунт Murla"));
        QCOMPARE(shown->index(0, 0).data().toString(), QStringLiteral("Мои устройства"));
        QCOMPARE(shown->index(1, 0).data().toString(), QStringLiteral("Без перевода <b>"));
        QVERIFY(changed.count() >= 1);
        // The model itself keeps its ids.
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("VIEW_DEVICES"));
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(window.headerText(), QStringLiteral("MURLA_ACCOUNT"));
    }
};

QTEST_MAIN(tst_MurlaLogoutWindow)
#include "tst_murlalogoutwindow.moc"

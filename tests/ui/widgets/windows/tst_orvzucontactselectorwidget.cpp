#include "windowkeys.h"
#include "resources/orvresourcepaths.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvstylemanager.h"
#include "widgets/windows/orvzucontactselectorwidget.h"

#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QTest>

// Stands for the owner's filter: counts the OK presses that reach the widget.
class ContactOkRecorder : public QObject
{
public:
    int okCount = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return)
            ++okCount;
        return QObject::eventFilter(watched, event);
    }
};

class tst_OrvZuContactSelectorWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void outsideNamesAreChosenAsTheyCame_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("cyrillic") << QStringLiteral("Анна Каренина");
        QTest::newRow("empty") << QString();
        QTest::newRow("markup") << QStringLiteral("<b>Bob</b><img src=\"http://example.invalid/x.png\">");
        QTest::newRow("long") << QStringLiteral("Maximilian Alexander von Hohenzollern-Sigmaringen ").repeated(8);
        QTest::newRow("control characters") << QStringLiteral("Eve\n\tTab\u202eRTL");
    }
    void outsideNamesAreChosenAsTheyCame()
    {
        QFETCH(QString, name);
        QWidget top;
        top.resize(800, 600);
        auto *selector = new OrvZuContactSelectorWidget(&top);
        selector->resize(selector->sizeHint());
        QStandardItemModel contacts;
        contacts.appendRow(new QStandardItem(QStringLiteral("Alice")));
        auto *contact = new QStandardItem(name);
        contact->setData(4242, 32);
        contacts.appendRow(contact);
        contacts.appendRow(new QStandardItem(QStringLiteral("Борис")));
        selector->setModel(&contacts);
        ContactOkRecorder owner;
        selector->installEventFilter(&owner);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        selector->setFocus();
        QTRY_VERIFY(selector->contactListView()->hasFocus());
        QCOMPARE(selector->currentContactIndex().row(), 0);

        WindowKeys::press(selector, Qt::Key_Down);
        QCOMPARE(selector->currentContactIndex().row(), 1);
        QCOMPARE(selector->currentContactIndex().data().toString(), name);
        QCOMPARE(selector->currentContactIndex().data(32).toInt(), 4242);
        // OK on a contact is the owner's.
        WindowKeys::press(selector, Qt::Key_Return);
        QCOMPARE(owner.okCount, 1);
        QVERIFY(selector->rect().contains(selector->contactListView()->geometry()));
    }

    void lettersAreChosenBesideTheList()
    {
        QWidget top;
        top.resize(800, 600);
        auto *selector = new OrvZuContactSelectorWidget(&top);
        selector->resize(640, 480);
        QStandardItemModel contacts;
        contacts.appendRow(new QStandardItem(QStringLiteral("Alice")));
        selector->setModel(&contacts);
        ContactOkRecorder owner;
        selector->installEventFilter(&owner);
        QSignalSpy letters(selector, &OrvZuContactSelectorWidget::alphabeticCategorySelected);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        selector->setFocus();
        QTRY_VERIFY(selector->contactListView()->hasFocus());
        OrvCenteredItemView *alphabet = selector->alphabeticSelector();
        QVERIFY(alphabet->geometry().right() < selector->contactListView()->geometry().left());
        QVERIFY(selector->rect().contains(alphabet->geometry()));

        WindowKeys::press(selector, Qt::Key_Left);
        QTRY_VERIFY(alphabet->hasFocus());
        WindowKeys::press(selector, Qt::Key_Return);
        QCOMPARE(letters.count(), 1);
        QCOMPARE(letters.first().first().toModelIndex(), alphabet->currentIndex());
        // A letter is not a contact: the owner never sees that OK.
        QCOMPARE(owner.okCount, 0);
        WindowKeys::press(selector, Qt::Key_Right);
        QTRY_VERIFY(selector->contactListView()->hasFocus());
        QCOMPARE(selector->currentContactIndex().row(), 0);
    }

    void longNameKeepsClearOfTheBarsEnd_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::addColumn<QSize>("screen");
        QTest::newRow("HD") << true << QSize(1280, 720);
        QTest::newRow("SD") << false << QSize(720, 576);
    }
    // The focus bar holds a long name with room to spare at its right end,
    // as at its left, at either size.
    void longNameKeepsClearOfTheBarsEnd()
    {
        QFETCH(bool, hd);
        QFETCH(QSize, screen);
        QWidget top;
        top.resize(screen);
        auto *selector = new OrvZuContactSelectorWidget(&top);
        selector->setGeometry(screen.width() / 4, screen.height() / 8, screen.width() / 2, screen.height() * 3 / 4);
        QStandardItemModel contacts;
        auto *contact = new QStandardItem(QStringLiteral("Maximilian Alexander von Hohenzollern-Sigmaringen ").repeated(3));
        contact->setData(QStringLiteral(":/style/pix/rating_on.png"), 34);
        contacts.appendRow(contact);
        selector->setModel(&contacts);
        OrvStyleManager manager;
        manager.addObjectRoot(&top);
        QVERIFY2(manager.loadStyle(OrvResourcePaths::coreStylePrefix(hd) + QStringLiteral("data/style.xml")),
                 qPrintable(manager.errorString()));
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));

        const OrvListView *list = selector->contactListView();
        auto *render = qobject_cast<OrvItemRender *>(list->itemRender());
        QVERIFY(render);
        OrvRenderOption option;
        option.initFrom(list);
        option.index = contacts.index(0, 0);
        option.rect = list->visualRect(option.index);
        QVERIFY(!option.rect.isEmpty());
        render->relayout(option);
        QImage image(list->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        QRect name;
        option.paintedRect = &name;
        render->item(QStringLiteral("name"))->paint(&painter, option, option.index);
        QVERIFY(!name.isEmpty());
        const int inset = option.rect.right() - name.right();
        QVERIFY2(inset >= 8 && inset <= screen.width() / 40,
                 qPrintable(QStringLiteral("name ends at %1, bar at %2").arg(name.right()).arg(option.rect.right())));
    }

    void noModelMeansNoContact()
    {
        OrvZuContactSelectorWidget selector;
        QVERIFY(!selector.currentContactIndex().isValid());
        QStandardItemModel empty;
        selector.setModel(&empty);
        QVERIFY(!selector.currentContactIndex().isValid());
    }
};

QTEST_MAIN(tst_OrvZuContactSelectorWidget)
#include "tst_orvzucontactselectorwidget.moc"

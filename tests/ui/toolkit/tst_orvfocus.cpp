#include "toolkit/orvfocuschain.h"
#include "toolkit/orvfocusmanager.h"
#include "toolkit/orvmodeliterator.h"
#include "toolkit/orvsubwindowmanager.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QTest>
#include <QSignalSpy>
#include <QAbstractItemModelTester>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

namespace {

QWidget *subwindow(QWidget *root, const char *name, Qt::WindowType type = Qt::SubWindow)
{
    auto *window = new QWidget(root, type);
    window->setObjectName(QLatin1String(name));
    window->setGeometry(0, 0, 200, 200);
    return window;
}

QPushButton *button(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(QLatin1String(name), parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QStringList walk(OrvModelIterator &it)
{
    QStringList names;
    while (it.hasNext())
        names << it.next().data().toString();
    return names;
}

} // namespace

class tst_OrvFocus : public QObject
{
    Q_OBJECT

    OrvSubwindowManager *manager = OrvSubwindowManager::instance();

private Q_SLOTS:
    void noRootWindow()
    {
        manager->setRootWindow(nullptr);
        QVERIFY(!QApplication::activeWindow());
        QVERIFY(!manager->activeSubwindow());
        notifySubwindowOrderChanged();
    }

    void subwindows()
    {
        QWidget root;
        root.resize(400, 300);
        manager->setRootWindow(&root);
        QCOMPARE(manager->rootWindow(), &root);
        QWidget *a = subwindow(&root, "A");
        QPushButton *a1 = button(a, "a1");
        QPushButton *a2 = button(a, "a2");
        QPushButton *a3 = button(a, "a3");
        QWidget *b = subwindow(&root, "B");
        QPushButton *b1 = button(b, "b1");
        QPushButton *b2 = button(b, "b2");
        QPushButton *plain = button(&root, "plain");
        root.show();
        QVERIFY(QTest::qWaitForWindowActive(&root));
        QCOMPARE(manager->activeSubwindow(), b);

        setFocusInSubWindow(b1);
        QTRY_VERIFY(b1->hasFocus());
        // A covered window keeps the wish without taking the focus.
        setFocusInSubWindow(a1);
        QVERIFY(b1->hasFocus());
        QVERIFY(hasFocusInSubWindow(a1));
        QVERIFY(!hasFocusInSubWindow(a2));
        // A widget holding the platform focus without being saved is not focused.
        b2->setFocus();
        QTRY_VERIFY(b2->hasFocus());
        QVERIFY(!hasFocusInSubWindow(b2));
        QVERIFY(hasFocusInSubWindow(b1));

        a->raise();
        QCOMPARE(manager->activeSubwindow(), a);
        notifySubwindowOrderChanged();
        QTRY_VERIFY(a1->hasFocus());

        b->raise();
        b->hide();
        QCOMPARE(manager->activeSubwindow(), a);
        b->show();
        QCOMPARE(manager->activeSubwindow(), b);
        notifySubwindowOrderChanged();
        QTRY_VERIFY(b1->hasFocus());

        // The focus proxy of the saved widget counts as focused.
        a2->setFocusProxy(a3);
        setFocusInSubWindow(a2);
        QVERIFY(hasFocusInSubWindow(a3));

        // Outside any sub-window: nothing saved, nothing moved.
        setFocusInSubWindow(plain);
        QVERIFY(!plain->hasFocus());
        QCOMPARE(hasFocusInSubWindow(plain), plain->hasFocus());

        // A destroyed saved widget reads as none.
        setFocusInSubWindow(b2);
        delete b2;
        QVERIFY(!OrvSubwindowManager::savedFocusWidget(b));
        notifySubwindowOrderChanged();
        QVERIFY(!hasFocusInSubWindow(b1));

        // A dialog-type child counts as a sub-window; hidden ones are skipped.
        QWidget *dialog = subwindow(&root, "D", Qt::Dialog);
        QVERIFY(OrvSubwindowManager::subwindowOf(dialog) == dialog);
        QCOMPARE(manager->activeSubwindow(), b);
        dialog->show();
        QCOMPARE(manager->activeSubwindow(), dialog);
        dialog->hide();
        QCOMPARE(manager->activeSubwindow(), b);
        manager->setRootWindow(nullptr);
    }

    void watchForShowOnce()
    {
        QWidget root;
        root.resize(400, 300);
        manager->setRootWindow(&root);
        QWidget *b = subwindow(&root, "B");
        QPushButton *b1 = button(b, "b1");
        QWidget *c = subwindow(&root, "C");
        QPushButton *c1 = button(c, "c1");
        c->hide();
        root.show();
        QVERIFY(QTest::qWaitForWindowActive(&root));
        setFocusInSubWindow(b1);
        QTRY_VERIFY(b1->hasFocus());
        setFocusInSubWindow(c1);
        manager->watchForShow(c);
        c->show();
        QTRY_VERIFY(c1->hasFocus());
        b1->setFocus();
        QTRY_VERIFY(b1->hasFocus());
        c->hide();
        c->show();
        QCoreApplication::processEvents();
        QVERIFY(b1->hasFocus());
        manager->setRootWindow(nullptr);
    }

    void focusChain()
    {
        QWidget root;
        manager->setRootWindow(&root);
        QWidget *w = subwindow(&root, "W");
        QPushButton *one = button(w, "one");
        QPushButton *two = button(w, "two");
        QPushButton *hidden = button(w, "hidden");
        QPushButton *off = button(w, "off");
        QPushButton *three = button(w, "three");
        auto *inner = new QWidget(w);
        QPushButton *nested = button(inner, "nested");
        hidden->hide();
        off->setProperty("isFocusable", false);
        root.show();
        QVERIFY(QTest::qWaitForWindowActive(&root));

        OrvFocusChain chain;
        for (QWidget *widget : {static_cast<QWidget *>(one), static_cast<QWidget *>(two), static_cast<QWidget *>(hidden),
                                static_cast<QWidget *>(off), static_cast<QWidget *>(three)})
            chain.add(widget);
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        QVERIFY(!chain.processKey(Qt::Key_Right));
        setFocusInSubWindow(two);
        QTRY_VERIFY(two->hasFocus());
        QCOMPARE(chain.indexOfFocusWidget(), 1);
        QVERIFY(!chain.processKey(Qt::Key_Down));
        QVERIFY(chain.processKey(Qt::Key_Right));
        QTRY_VERIFY(three->hasFocus());
        QVERIFY(!chain.processKey(Qt::Key_Right));
        QVERIFY(chain.processKey(Qt::Key_Left));
        QTRY_VERIFY(two->hasFocus());

        chain.setOrientation(Qt::Vertical);
        QVERIFY(!chain.processKey(Qt::Key_Left));
        QVERIFY(chain.processKey(Qt::Key_Up));
        QTRY_VERIFY(one->hasFocus());

        chain.remove(one);
        chain.focusToFirst();
        QTRY_VERIFY(two->hasFocus());

        OrvFocusChain children;
        children.add(inner);
        children.add(three);
        setFocusInSubWindow(nested);
        QTRY_VERIFY(nested->hasFocus());
        QCOMPARE(children.indexOfFocusWidget(), -1);
        children.setCheckChildren(true);
        QCOMPARE(children.indexOfFocusWidget(), 0);
        QVERIFY(children.focusNext());
        QTRY_VERIFY(three->hasFocus());
        manager->setRootWindow(nullptr);
    }

    void focusManagerWayBack()
    {
        QWidget root;
        QPushButton *a = button(&root, "a");
        QPushButton *b = button(&root, "b");
        QPushButton *c = button(&root, "c");
        QPushButton *hidden = button(&root, "hidden");
        QPushButton *d = button(&root, "d");
        hidden->hide();
        root.show();
        QVERIFY(QTest::qWaitForWindowActive(&root));

        OrvFocusManager focus;
        QCOMPARE(focus.reverseKey(Qt::Key_Up), int(Qt::Key_Down));
        QCOMPARE(focus.reverseKey(Qt::Key_Return), -1);
        focus.addHorizontalLink(a, b);
        focus.addHorizontalLink(c, b);
        focus.addVerticalLink(b, hidden);
        focus.addVerticalLink(hidden, d);
        for (QWidget *w : {a, b, c, hidden, d})
            w->installEventFilter(&focus);

        a->setFocus();
        QTRY_VERIFY(a->hasFocus());
        QTest::keyClick(a, Qt::Key_Right);
        QTRY_VERIFY(b->hasFocus());
        QTest::keyClick(b, Qt::Key_Left);
        QTRY_VERIFY(a->hasFocus());

        c->setFocus();
        QTRY_VERIFY(c->hasFocus());
        QTest::keyClick(c, Qt::Key_Right);
        QTRY_VERIFY(b->hasFocus());
        QTest::keyClick(b, Qt::Key_Left);
        QTRY_VERIFY(c->hasFocus());

        // Reached another way: the latest link wins.
        b->setFocus();
        QTRY_VERIFY(b->hasFocus());
        QTest::keyClick(b, Qt::Key_Down);
        QTRY_VERIFY(d->hasFocus());
        d->setFocus();
        b->setFocus();
        QTRY_VERIFY(b->hasFocus());
        focus.setFocus(b);
        QVERIFY(focus.processKey(Qt::Key_Left));
        QTRY_VERIFY(c->hasFocus());

        // A hidden target without its own move: not handled.
        OrvFocusManager dead;
        dead.addFocusTransition(a, Qt::Key_Up, hidden);
        a->setFocus();
        QTRY_VERIFY(a->hasFocus());
        QVERIFY(!dead.processKey(Qt::Key_Up));
        QVERIFY(a->hasFocus());

        // Accepting all keys swallows unhandled ones too.
        QSignalSpy clicked(a, &QPushButton::clicked);
        focus.setAcceptAllKeyEvents(true);
        QTest::keyClick(a, Qt::Key_Space);
        QCOMPARE(clicked.count(), 0);
        focus.setAcceptAllKeyEvents(false);
        QTest::keyClick(a, Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);

        // The custom function receives every move.
        static QWidget *custom = nullptr;
        OrvFocusManager::setCustomSetFocusFunction([](QWidget *w) { custom = w; });
        QVERIFY(focus.processKey(Qt::Key_Right));
        QCOMPARE(custom, b);
        OrvFocusManager::setCustomSetFocusFunction(nullptr);
    }

    void modelIterator()
    {
        QStandardItemModel model;
        QAbstractItemModelTester tester(&model);
        auto *a = new QStandardItem("A");
        auto *a1 = new QStandardItem("A1");
        a1->appendRow(new QStandardItem("A1a"));
        a1->appendRow(new QStandardItem("A1b"));
        a->appendRow(a1);
        a->appendRow(new QStandardItem("A2"));
        model.appendRow(a);
        model.appendRow(new QStandardItem("B"));
        auto *c = new QStandardItem("C");
        c->appendRow(new QStandardItem("C1"));
        model.appendRow(c);

        OrvModelIterator flat(&model);
        QCOMPARE(walk(flat), QStringList({"A", "B", "C"}));
        flat.setCurrentIndex(model.index(1, 0));
        QCOMPARE(walk(flat), QStringList({"B", "C"}));

        OrvModelIterator tree(&model);
        tree.setMode(OrvModelIterator::TreeMode);
        QCOMPARE(walk(tree), QStringList({"A", "A1", "A1a", "A1b", "A2", "B", "C", "C1"}));

        // Under a root the walk stays inside the root's subtree.
        OrvModelIterator sub(&model, model.index(0, 0), 0);
        sub.setMode(OrvModelIterator::TreeMode);
        QCOMPARE(walk(sub), QStringList({"A1", "A1a", "A1b", "A2"}));
        sub.setRootIndex(a1->index());
        QCOMPARE(walk(sub), QStringList({"A1a", "A1b"}));

        OrvModelIterator none(nullptr);
        QVERIFY(!none.hasNext());
        OrvModelIterator column(&model, QModelIndex(), 3);
        QVERIFY(!column.hasNext());
    }
};

QTEST_MAIN(tst_OrvFocus)
#include "tst_orvfocus.moc"

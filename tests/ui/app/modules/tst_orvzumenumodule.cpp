#include "app/modules/orvzumenumodule.h"
#include "applicationservicesdouble.h"
#include "core/orvkeycodes.h"
#include "models/orvstandarditemmodel.h"
#include "sizingrender.h"
#include "widgets/orvzumenuwindow.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QListView>

namespace {

class DevicesMenu : public OrvZuMenuModule
{
    Q_OBJECT
public:
    using OrvZuMenuModule::OrvZuMenuModule;

protected:
    void initMenuModel() override
    {
        setIconPrefix(QStringLiteral(":/style/pix/devices/"));
        addModelItem(QStringLiteral("FILES"), QStringLiteral("FileBrowser"), QStringLiteral("usb"));
        addModelItem(QStringLiteral("DLNA"), QStringLiteral("DlnaBrowser"), QStringLiteral("dlna"));
    }
};

} // namespace

// A list menu driven by keys through the window system.
class tst_OrvZuMenuModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entriesAndKeys_data()
    {
        QTest::addColumn<int>("currentRow");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("exits");
        QTest::newRow("OK opens the entry's module")
            << 0 << QList<int>{Qt::Key_Return} << QStringList{"openModule?name=FileBrowser"} << 0;
        QTest::newRow("right then OK") << 0 << QList<int>{Qt::Key_Right, Qt::Key_Return}
                                      << QStringList{"openModule?name=DlnaBrowser"} << 0;
        QTest::newRow("no current entry") << -1 << QList<int>{Qt::Key_Return} << QStringList{"openModule?name="} << 0;
        QTest::newRow("back leaves") << 0 << QList<int>{int(Orv::Key_Back)} << QStringList() << 1;
        QTest::newRow("home leaves") << 1 << QList<int>{Qt::Key_Home} << QStringList() << 1;
    }

    void entriesAndKeys()
    {
        QFETCH(int, currentRow);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, actions);
        QFETCH(int, exits);

        QWidget root;
        root.resize(640, 480);
        DevicesMenu menu;
        menu.initView(&root);
        QAbstractItemModelTester tester(menu.menuModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(menu.appearanceAnimationEnabled());
        OrvStandardItemModel *model = menu.menuModel();
        QCOMPARE(model->rowCount(), 2);
        const QModelIndex first = model->index(0, 0);
        QCOMPARE(first.data(OrvZuMenuModule::ModuleNameRole).toString(), QStringLiteral("FileBrowser"));
        QCOMPARE(first.data(OrvZuMenuModule::PictureRole).toString(), QStringLiteral(":/style/pix/devices/usb.png"));
        QCOMPARE(first.data(OrvZuMenuModule::SelectedPictureRole).toString(),
                 QStringLiteral(":/style/pix/devices/usb_selected.png"));

        root.show();
        menu.view()->show();
        menu.activate();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        QListView *list = menu.menuWindow()->listView();
        list->setFocus();
        if (currentRow >= 0)
            menu.menuWindow()->setCurrentIndex(model->index(currentRow, 0));
        else
            list->selectionModel()->clearCurrentIndex();

        QSignalSpy requested(&menu, &OrvApplicationModule::requestAction);
        QSignalSpy exited(&menu, &OrvApplicationModule::exit);
        for (int key : keys) {
            if (key < Orv::Key_Back) {
                QTest::keyClick(list, Qt::Key(key));
            } else {
                // Remote-control codes have no text: QTest cannot type them.
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
                QCoreApplication::sendEvent(list, &press);
                QCoreApplication::sendEvent(list, &release);
            }
        }
        QStringList sent;
        for (const QList<QVariant> &args : std::as_const(requested))
            sent << args.at(0).toString();
        QCOMPARE(sent, actions);
        QCOMPARE(exited.count(), exits);
    }

    void menuRenderFromTheServices()
    {
        QWidget root;
        {
            DevicesMenu plain;
            plain.initView(&root);
            QVERIFY(!plain.menuWindow()->itemRender());
        }
        TestApplicationServices services;
        auto *render = new SizingRender;
        services.menuRender = render;
        DevicesMenu menu;
        menu.initView(&root);
        QCOMPARE(menu.menuWindow()->itemRender(), render);
        // Made for the menu window, which owns it.
        QCOMPARE(services.menuRenderParents, QList<QObject *>({menu.menuWindow()}));
        QCOMPARE(render->parent(), menu.menuWindow());
    }
};

QTEST_MAIN(tst_OrvZuMenuModule)
#include "tst_orvzumenumodule.moc"

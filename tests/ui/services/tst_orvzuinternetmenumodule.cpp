// The internet services menu: its entries by the configuration, the
// account's karaoke packages and the kind of device, decided once; OK opens
// the entry's screen, keys through the window system.

#include "services/orvzuinternetmenumodule.h"

#include "servicesrig.h"
#include "windowkeys.h"

#include "core/orvconfig.h"
#include "core/orvkeycodes.h"
#include "models/orvstandarditemmodel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platformdoubles.h"
#include "servicedoubles.h"
#include "widgets/orvzumenuwindow.h"

#include <QtCore/QBuffer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QListView>

namespace {

QStringList menuColumn(const QAbstractItemModel *model, int role)
{
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, 0).data(role).toString();
    return out;
}

} // namespace

class tst_OrvZuInternetMenuModule : public QObject
{
    Q_OBJECT
private:
    PlatformTestStb stb;
    TestSubsystemFactory factory;

    void addKaraokePackage()
    {
        OrvDataStorageItem package;
        package.insert("id", 9);
        factory.services->all[QLatin1String(OrvSdpServiceControl::KaraokePackageType)] << package;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QByteArray empty;
        QBuffer buffer(&empty);
        OrvConfig::init(&buffer);
    }

    void entries_data()
    {
        QTest::addColumn<QString>("noSocialNetwork");
        QTest::addColumn<bool>("karaoke");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QStringList>("modules");
        QTest::newRow("set-top box, no switches")
            << "" << false << int(Sdp::SetTopBox) << QStringList{"Currency", "Social", "RadioPoints"};
        QTest::newRow("karaoke packages") << "false" << true << int(Sdp::SetTopBox)
                                          << QStringList{"Currency", "Social", "Karaoke", "RadioPoints"};
        QTest::newRow("no social networks") << "true" << true << int(Sdp::SetTopBox)
                                            << QStringList{"Currency", "Karaoke", "RadioPoints"};
        QTest::newRow("over-the-top: no radio") << "" << false << int(Sdp::OttSetTopBox) << QStringList{"Currency", "Social"};
    }

    // Never the weather, which the application configuration keeps off
    // even when the file turns it on.
    void entries()
    {
        QFETCH(QString, noSocialNetwork);
        QFETCH(bool, karaoke);
        QFETCH(int, deviceType);
        QFETCH(QStringList, modules);
        OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("noSocialNetwork"), noSocialNetwork);
        OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("weatherEnabled"), QStringLiteral("true"));
        OrvSDP client(&factory);
        client.setDeviceType(deviceType);
        if (karaoke)
            addKaraokePackage();
        ServicesHost host;
        OrvZuInternetMenuModule menu(&client);
        QVERIFY(host.open(&menu));
        QCOMPARE(menuColumn(menu.menuModel(), OrvZuMenuModule::ModuleNameRole), modules);
        QCOMPARE(menu.menuWindow()->headerText(), QStringLiteral("INTERNET_MODULE_HEADER"));
        QCOMPARE(menu.menuModel()->index(0, 0).data(Qt::DisplayRole).toString(), QStringLiteral("RATE_OF_EXCHANGE"));
        QCOMPARE(menu.menuModel()->index(0, 0).data(OrvZuMenuModule::PictureRole).toString(),
                 QStringLiteral(":/style/pix/internet/rate_of_exchange.png"));
        QCOMPARE(menu.menuModel()->index(0, 0).data(OrvZuMenuModule::SelectedPictureRole).toString(),
                 QStringLiteral(":/style/pix/internet/rate_of_exchange_selected.png"));
        client.setDeviceType(Sdp::SetTopBox);
    }

    // The entries are tiles side by side, each shown whole in the list, at
    // either screen size.
    void entriesAreWholeTiles_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("HD") << QSize(1280, 720);
        QTest::newRow("SD") << QSize(720, 576);
    }
    void entriesAreWholeTiles()
    {
        QFETCH(QSize, screen);
        OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("noSocialNetwork"), QStringLiteral("false"));
        OrvSDP client(&factory);
        client.setDeviceType(Sdp::SetTopBox);
        addKaraokePackage();
        ServicesHost host;
        host.resize(screen);
        OrvZuInternetMenuModule menu(&client);
        QVERIFY(host.open(&menu));
        QListView *list = menu.menuWindow()->listView();
        QCOMPARE(list->model()->rowCount(), 4);
        QTRY_VERIFY(list->visualRect(list->model()->index(0, 0)).isValid());
        const QRect first = list->visualRect(list->model()->index(0, 0));
        const QRect second = list->visualRect(list->model()->index(1, 0));
        QCOMPARE(second.top(), first.top());
        QVERIFY(second.left() > first.right());
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QRect tile = list->visualRect(list->model()->index(row, 0));
            QVERIFY2(list->viewport()->rect().contains(tile), qPrintable(QString::number(row)));
        }
    }

    // Karaoke packages that come after the menu was built change nothing;
    // OK opens the current entry's screen and Back leaves.
    void decidedOnceAndKeys()
    {
        OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("noSocialNetwork"), QStringLiteral("false"));
        OrvSDP client(&factory);
        client.setDeviceType(Sdp::SetTopBox);
        ServicesHost host;
        OrvZuInternetMenuModule menu(&client);
        QVERIFY(host.open(&menu));
        QCOMPARE(menu.menuModel()->rowCount(), 3);
        addKaraokePackage();
        menu.deactivate();
        menu.view()->show();
        menu.activate();
        QCOMPARE(menu.menuModel()->rowCount(), 3);

        QSignalSpy requested(&menu, &OrvApplicationModule::requestAction);
        QSignalSpy exited(&menu, &OrvApplicationModule::exit);
        menu.menuWindow()->setCurrentIndex(menu.menuModel()->index(0, 0));
        WindowKeys::press(&host, Qt::Key_Right);
        WindowKeys::press(&host, Qt::Key_Return);
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().at(0).toString(), QStringLiteral("openModule?name=Social"));
        WindowKeys::press(&host, Orv::Key_Back);
        QCOMPARE(exited.count(), 1);
    }
};

QTEST_MAIN(tst_OrvZuInternetMenuModule)
#include "tst_orvzuinternetmenumodule.moc"

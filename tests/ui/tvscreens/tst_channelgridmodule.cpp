// The channel grid of a package over the simulator's line-up, as the shell
// runs it: opened twice with other packages, OK on a channel opens the card
// of exactly that channel, whose button plays it through the shell.

#include "tvscreens/channelcardmodule.h"
#include "tvscreens/channelgridmodule.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "resources/orvresourcepaths.h"
#include "toolkit/orvlistview.h"
#include "widgets/windows/zuselectorwidget.h"

#include "cardscreenrig.h"
#include "programstyles.h"
#include "tvlineup.h"

#include <QtCore/QResource>
#include <QtCore/QScopeGuard>
#include <QtTest/QTest>

namespace {

QStringList channelIds(const QAbstractItemModel *model)
{
    QStringList ids;
    for (int row = 0; model && row < model->rowCount(); ++row)
        ids << model->index(row, 0).data(10005).toString();
    return ids;
}

} // namespace

class tst_ChannelGridModule : public QObject
{
    Q_OBJECT

    TvLineUp lineUp;

private Q_SLOTS:
    void initTestCase() { QVERIFY(lineUp.start()); }

    void packagesAndTheCard()
    {
        CardScreenRig rig;
        auto *grid = rig.add(new Zu::ChannelGridModule(&rig.controller, nullptr), QStringLiteral("ChannelGrid"));
        auto *card = rig.add(new Zu::ChannelCardModule(lineUp.tv.get(), nullptr), QStringLiteral("ChannelCard"));
        auto *selector = qobject_cast<ZuSelectorWidget *>(grid->view());
        QVERIFY(selector);
        QCOMPARE(selector->objectName(), QStringLiteral("ChannelGridModule_Window"));
        QCOMPARE(selector->listView()->viewMode(), OrvListView::IconMode);
        QVERIFY(rig.show());

        QVERIFY(rig.open(QStringLiteral("ChannelGrid"),
                         QStringLiteral("?header=%D0%91%D0%B0%D0%B7%D0%BE%D0%B2%D1%8B%D0%B9&packageId=1")));
        QCOMPARE(selector->headerText(), QStringLiteral("Базовый"));
        QCOMPARE(channelIds(selector->model()), (QStringList{"1", "2", "3"}));
        QTRY_VERIFY(selector->listView()->hasFocus());
        QCOMPARE(selector->geometry().center(), rig.window.rect().center());

        // Opened again from another service card: that package and header.
        rig.modules.exitModule(QStringLiteral("ChannelGrid"));
        QVERIFY(rig.open(QStringLiteral("ChannelGrid"), QStringLiteral("?header=Sport%20%26%20Kids%20%2B&packageId=2")));
        QCOMPARE(selector->headerText(), QStringLiteral("Sport & Kids +"));
        QCOMPARE(channelIds(selector->model()), (QStringList{"4", "5", "6"}));
        QTRY_VERIFY(selector->listView()->hasFocus());

        // The next channel: beside the first when the grid has room, else below.
        const QAbstractItemModel *channels = selector->model();
        const bool rows = selector->listView()->visualRect(channels->index(1, 0)).top()
                          == selector->listView()->visualRect(channels->index(0, 0)).top();
        rig.key(rows ? Qt::Key_Right : Qt::Key_Down);
        QCOMPARE(selector->currentIndex().data(10005).toString(), QStringLiteral("5"));
        rig.key(Qt::Key_Return);
        QCOMPARE(rig.controller.calls, QStringList{QStringLiteral("activate ChannelCard ?channelId=5")});
        QCOMPARE(rig.active(), QStringLiteral("ChannelCard"));
        QCOMPARE(card->channelId(), 5);
        QTRY_VERIFY(card->view()->isAncestorOf(QApplication::focusWidget()));
        rig.key(Qt::Key_Return);
        QCOMPARE(rig.actions, QStringList{QStringLiteral("ChannelCard playChannel?id=5")});
    }

    void wholeRowsInsideTheSafeArea_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x720") << true << QSize(1280, 720);
        QTest::newRow("720x576") << false << QSize(720, 576);
    }
    void wholeRowsInsideTheSafeArea()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        const QString bundle = QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(highDefinition);
        QVERIFY(QResource::registerResource(bundle));
        const auto unregister = qScopeGuard([&bundle] { QResource::unregisterResource(bundle); });
        CardScreenRig rig;
        rig.window.resize(size);
        auto *grid = rig.add(new Zu::ChannelGridModule(&rig.controller, nullptr), QStringLiteral("ChannelGrid"));
        auto *selector = qobject_cast<ZuSelectorWidget *>(grid->view());
        QString failed;
        QVERIFY2(applyProgramStyles(&rig.window, highDefinition, &failed), qPrintable(failed));
        QCoreApplication::sendPostedEvents();
        QVERIFY(rig.show());
        QVERIFY(rig.open(QStringLiteral("ChannelGrid"), QStringLiteral("?header=H&packageId=1")));
        QVERIFY(safeAreaRect(size).contains(selector->geometry()));
        // The grid's room ends where a row ends: no row is cut at the bottom.
        OrvListView *list = selector->listView();
        const QRect first = list->rectForIndex(selector->model()->index(0, 0));
        QVERIFY(first.height() > 0);
        const int gap = first.top() - list->contentsRect().top();
        const int room = list->contentsRect().height() - gap + list->spacing();
        QCOMPARE(room % (first.height() + list->spacing()), 0);
    }

    void packageWithoutChannels()
    {
        CardScreenRig rig;
        auto *grid = rig.add(new Zu::ChannelGridModule(&rig.controller, nullptr), QStringLiteral("ChannelGrid"));
        auto *selector = qobject_cast<ZuSelectorWidget *>(grid->view());
        QVERIFY(rig.show());
        QVERIFY(rig.open(QStringLiteral("ChannelGrid"), QStringLiteral("?packageId=99")));
        QCOMPARE(selector->model()->rowCount(), 0);
        QCOMPARE(selector->headerText(), QString());
        rig.key(Qt::Key_Return);
        QVERIFY(rig.controller.calls.isEmpty());
        QCOMPARE(rig.active(), QStringLiteral("ChannelGrid"));
    }
};

QTEST_MAIN(tst_ChannelGridModule)
#include "tst_channelgridmodule.moc"

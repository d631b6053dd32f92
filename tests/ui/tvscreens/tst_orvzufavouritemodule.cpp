// The personal section as the shell runs it, keys through the window
// system: each category's frame, detail widget and empty text, the key
// states, the instructions, the upload buttons, the state kept across
// deactivation and the notices invoked by slot name. Broadcast TV, uploads,
// purchased content and the notification feed are recording doubles.

#include "tvscreens/orvzufavouritemodule.h"

#include "app/actiondispatcher.h"
#include "models/favouritecategorymodel.h"
#include "models/orvzufilequotamodel.h"
#include "models/notificationfeedsource.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/orvzucontentinfoframe.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvrenderwidget.h"
#include "tvscreens/widgets/orvzuepgdetailswindow.h"
#include "widgets/composites/orvzumoviedetailswindow.h"
#include "widgets/windows/orvtextbrowserwindow.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvimagestorage.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include "account/orvquestioningform.h"
#include "core/orvtime.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platform/typed/orvquestioningengine.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpclienttypedlayer.h"

#include "btvsourcedouble.h"
#include "bundlepictures.h"
#include "programstyles.h"
#include "cardscreenrig.h"
#include "platformdoubles.h"
#include "questionnaireforms.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "purchasedcontentdouble.h"
#include "ugcsourcedouble.h"
#include "vodsourcedouble.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QTest>

#include <memory>

namespace {

class FeedSourceDouble : public Zu::NotificationFeedSource
{
public:
    QList<Zu::NotificationFeedItem> list;
    QList<Zu::NotificationFeedItem> items() const override { return list; }
};

const char FavouriteName[] = "Favourite";

// A world with something in most categories.
struct FavouriteWorld
{
    FavouriteWorld()
    {
        btv.favourites = {BtvSourceDouble::channel(11, QStringLiteral("Первый канал"), 1),
                          BtvSourceDouble::channel(12, QStringLiteral("Sport HD"), 2)};
        btv.favouritePrograms_ = {BtvSourceDouble::program(501, 11, 1700000000, 1700003600, QStringLiteral("Время"))};
        btv.recorded = {BtvSourceDouble::program(601, 12, 1700000000, 1700003600, QStringLiteral("Футбол")),
                        BtvSourceDouble::program(602, 12, 1700003600, 1700007200, QStringLiteral("Hockey night"))};
        OrvDataStorageItem file;
        file.insert("id", 71);
        file.insert("name", QStringLiteral("Отпуск 2025"));
        file.insert("sDate", 1700000000u);
        file.insert("status", 1);
        file.insert("ifn", QStringLiteral("/media/usb/a&id=9?x#y.mp4"));
        uploads.files = {file};
        uploads.types.insert(71, 1);
        feed.list = {Zu::NotificationFeedItem(QStringLiteral("Оплата"), QStringLiteral("Платёж получен, спасибо!"))};
        purchased.rows = {PurchasedContentDouble::category(-1, QStringLiteral("Купленные"), 2),
                          PurchasedContentDouble::category(-3, QStringLiteral("Watch later"), 0),
                          PurchasedContentDouble::category(5, QStringLiteral("Подписка «Кино»"), 1, true)};
        purchased.moviesByCategory = {{-1, {QStringLiteral("Брат"), QStringLiteral("Amélie")}},
                                      {5, {QStringLiteral("Сталкер")}}};
    }

    OrvZuFavouriteModule *open(CardScreenRig &rig, const QString &instructions = QString())
    {
        auto *module = rig.add(new OrvZuFavouriteModule(&rig.controller, &purchased, &feed, nullptr), QLatin1String(FavouriteName));
        // The upload module announces its list once loaded.
        Q_EMIT uploads.dataUpdated();
        window = qobject_cast<OrvZuCategorizedContentWindow *>(module->view());
        if (!window || !rig.show() || !rig.open(QLatin1String(FavouriteName), instructions))
            return nullptr;
        return module;
    }

    // Down through the category panel to the category, as the user does.
    void goToCategory(CardScreenRig &rig, int id)
    {
        const int target = window->categoryModel()->match(window->categoryModel()->index(0, 0), 32, id, 1, Qt::MatchExactly)
                               .value(0)
                               .row();
        for (int steps = 0; steps < 40 && window->currentCategoryIndex().row() != target; ++steps)
            rig.key(window->currentCategoryIndex().row() < target ? Qt::Key_Down : Qt::Key_Up);
    }

    BtvSourceDouble btv;
    UgcSourceDouble uploads;
    FeedSourceDouble feed;
    PurchasedContentDouble purchased;
    OrvZuCategorizedContentWindow *window = nullptr;
};

int controllerState(OrvApplicationModule *module)
{
    return module->controller()->currentState();
}

} // namespace

class tst_OrvZuFavouriteModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One row per category: its frame, the empty text or the detail
    // widget that OK opens, and what the keys lead to.
    void categories_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("emptyText");
        QTest::addColumn<QString>("detail");

        QTest::newRow("channels") << -109 << 2 << QString() << QString();
        QTest::newRow("programmes") << -108 << 3 << QString() << "OrvZuEPGDetailsWindow";
        QTest::newRow("reminders") << -107 << 4 << "INFOTEXT_NO_PROGRAM_REMINDERS" << QString();
        QTest::newRow("records") << -106 << 5 << QString() << "OrvZuEPGDetailsWindow";
        QTest::newRow("notifications") << -105 << 13 << QString() << "OrvTextBrowserWindow";
        QTest::newRow("messages") << -104 << 7 << "INFOTEXT_NO_MESSAGES" << QString();
        QTest::newRow("questionnaires") << -103 << 8 << "INFOTEXT_NO_QUESTIONARIES" << QString();
        QTest::newRow("bills") << -100 << 14 << "INFOTEXT_BILLS" << QString();
        QTest::newRow("uploads") << -102 << 6 << QString() << "OrvZuUGCDetailswindow";
        QTest::newRow("purchased") << -1 << 0 << QString() << "OrvZuMovieDetailsWindow";
        QTest::newRow("watch queue") << -3 << 1 << "EMPTY Watch later" << QString();
        QTest::newRow("subscription") << 5 << 11 << QString() << "OrvZuMovieDetailsWindow";
    }
    void categories()
    {
        QFETCH(int, category);
        QFETCH(int, frame);
        QFETCH(QString, emptyText);
        QFETCH(QString, detail);
        FavouriteWorld world;
        CardScreenRig rig;
        OrvZuFavouriteModule *module = world.open(rig);
        QVERIFY(module);
        QCOMPARE(controllerState(module), 1);
        QTRY_VERIFY(world.window->categoryPanel()->isAncestorOf(QApplication::focusWidget()));

        world.goToCategory(rig, category);
        // The pane beside follows the focus, its empty text said at once.
        QCOMPARE(module->currentCategoryId(), category);
        QCOMPARE(world.window->activeViewIndex(), frame);
        QCOMPARE(world.window->isInfoTextVisible(), !emptyText.isEmpty());
        rig.key(Qt::Key_Return);
        QCOMPARE(module->currentCategoryId(), category);
        QCOMPARE(world.window->activeViewIndex(), frame);
        QCOMPARE(world.window->isInfoTextVisible(), !emptyText.isEmpty());
        if (!emptyText.isEmpty()) {
            // OK on an empty category stays on the panel, focused; on bills it opens them.
            QCOMPARE(controllerState(module), 1);
            QTRY_VERIFY(world.window->categoryPanel()->isAncestorOf(QApplication::focusWidget()));
            QCOMPARE(rig.controller.calls,
                     category == -100 ? QStringList{QStringLiteral("activate Bills ")} : QStringList{});
            rig.key(Orv::Key_Back);
            QCOMPARE(rig.active(), QString());
            return;
        }
        QCOMPARE(controllerState(module), 2);
        QTRY_VERIFY(world.window->view(frame)->isAncestorOf(QApplication::focusWidget()));
        rig.key(Qt::Key_Return);
        if (detail.isEmpty()) {
            // Favourite channels: OK plays the row's channel.
            QCOMPARE(controllerState(module), 2);
            QCOMPARE(rig.actions, QStringList{QStringLiteral("Favourite playChannel?id=11")});
        } else {
            QCOMPARE(controllerState(module), 3);
            QWidget *details = world.window->detailWidgetOfActiveView();
            QVERIFY(details);
            QCOMPARE(QByteArray(details->metaObject()->className()), detail.toLatin1());
            QTRY_VERIFY(details->isVisible());
            if (category == -105) // the text in the role the details window reads
                QCOMPARE(qobject_cast<OrvTextBrowserWindow *>(details)->text(), QStringLiteral("Платёж получен, спасибо!"));
            // The programme card and the movie card tell about the chosen row.
            if (auto *card = qobject_cast<OrvZuEPGDetailsWindow *>(details))
                QCOMPARE(card->contentIndex(), world.window->currentContentIndex());
            if (auto *card = qobject_cast<OrvZuMovieDetailsWindow *>(details)) {
                QVERIFY(world.window->currentContentIndex().isValid());
                QCOMPARE(card->contentIndex(), world.window->currentContentIndex());
            }
            rig.key(Orv::Key_Back);
            QCOMPARE(controllerState(module), 2);
            QVERIFY(!details->isVisible());
        }
        rig.key(Qt::Key_Left);
        QCOMPARE(controllerState(module), 1);
        rig.key(Qt::Key_Home);
        QCOMPARE(controllerState(module), 0);
        QCOMPARE(rig.active(), QString());
    }

    // Styled as the program styles it, the sections' names ("Избранные
    // передачи" the longest) show whole beside their counters, the column
    // inside the safe area.
    void sectionNamesWhole_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x720") << true << QSize(1280, 720);
        QTest::newRow("720x576") << false << QSize(720, 576);
    }
    void sectionNamesWhole()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        // The counters' badges from this size's bundle, not the last row's.
        if (OrvImageStorage *images = OrvImageStorage::instance())
            images->clearResourceCache();
        FavouriteWorld world;
        CardScreenRig rig;
        QVERIFY(world.open(rig));
        QVERIFY(look.apply(&rig.window, size));
        QCoreApplication::sendPostedEvents();
        OrvZuCategoryPanel *panel = world.window->categoryPanel();
        QVERIFY(panel->listView()->model()->rowCount() > 4);
        OrvListView *list = panel->listView();
        auto *compound = dynamic_cast<OrvCompoundRender *>(list->itemRender());
        auto *render = compound ? dynamic_cast<OrvItemRender *>(compound->defaultRender()) : nullptr;
        QVERIFY(render);
        const QFontMetrics metrics(list->font());
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (!(index.flags() & Qt::ItemIsEnabled))
                continue;
            OrvRenderOption option;
            option.initFrom(list);
            option.index = index;
            option.rect = list->visualRect(index);
            render->relayout(option);
            const OrvRenderItem *name = render->item(QStringLiteral("name"));
            QVERIFY(name);
            const QString text = index.data(Qt::DisplayRole).toString();
            QVERIFY2(name->rect().width() >= metrics.horizontalAdvance(text),
                     qPrintable(QStringLiteral("%1: %2 < %3").arg(text).arg(name->rect().width()).arg(metrics.horizontalAdvance(text))));
        }
        const QRect safe = rig.window.rect().marginsRemoved(QMargins(size.width() / 20, size.height() / 20,
                                                                     size.width() / 20, size.height() / 20));
        QVERIFY(safe.contains(QRect(panel->mapTo(&rig.window, QPoint(0, 0)), panel->size())));
    }

    // Styled as the program styles an HD screen, an upload's row beside the
    // quota keeps its name and state ("Ошибка загрузки") whole: the quota
    // panel is no wider than its captions ask.
    void uploadRowsBesideTheQuota()
    {
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), true);
        QVERIFY(look.loaded);
        if (OrvImageStorage *images = OrvImageStorage::instance())
            images->clearResourceCache();
        FavouriteWorld world;
        world.uploads.states.insert(71, 4);
        // A subscription's long name widens the sections' column, as the
        // demo operator's does.
        world.purchased.rows << PurchasedContentDouble::category(6, QStringLiteral("Подписка «Кино без границ»"), 2, true);
        CardScreenRig rig;
        QVERIFY(world.open(rig));
        QVERIFY(look.apply(&rig.window, QSize(1280, 720)));
        world.goToCategory(rig, -102);
        rig.key(Qt::Key_Return);
        auto *frame = qobject_cast<OrvZuContentInfoFrame *>(world.window->view(world.window->activeViewIndex()));
        QVERIFY(frame);
        OrvListView *list = frame->listView();
        QTRY_VERIFY(list->hasFocus());
        QCoreApplication::sendPostedEvents();
        QTRY_VERIFY(frame->infoWidget()->isVisible());
        OrvItemRender *render = frame->itemRender();
        QVERIFY(render);
        const QModelIndex index = list->model()->index(0, 0);
        OrvRenderOption option;
        option.initFrom(list);
        option.index = index;
        option.rect = list->visualRect(index);
        render->relayout(option);
        for (const char *name : {"name", "second-label"}) {
            const OrvRenderItem *item = render->item(QLatin1String(name));
            QVERIFY(item);
            const int room = item->boundingRect(option).width();
            const int text = item->sizeHint(option, index).width();
            QVERIFY2(text > 0 && room >= text, qPrintable(QStringLiteral("%1: %2 < %3").arg(QLatin1String(name)).arg(room).arg(text)));
        }
    }

    // Styled as the program styles it, a favourite channel's row keeps its
    // name and its programme's title whole where the screen has room: the
    // panel beside the list gives way rather than cut them, and the list
    // stays inside the safe area.
    void channelRowsKeepTheirTitles_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("title");
        QTest::newRow("1280x720") << true << QSize(1280, 720) << QStringLiteral("Вечерний Ургант [16+]");
        QTest::newRow("720x576") << false << QSize(720, 576) << QStringLiteral("Доброе утро");
    }
    void channelRowsKeepTheirTitles()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        QFETCH(QString, title);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        FavouriteWorld world;
        const qint64 now = orv_currentDateTime().toSecsSinceEpoch();
        for (int id : {11, 12})
            world.btv.currentPrograms.insert(OrvId(id), BtvSourceDouble::program(700 + id, id, now - 600, now + 3000, title));
        CardScreenRig rig;
        QVERIFY(world.open(rig));
        QVERIFY(look.apply(&rig.window, size));
        world.goToCategory(rig, -109);
        rig.key(Qt::Key_Return);
        auto *frame = qobject_cast<OrvZuContentInfoFrame *>(world.window->view(2));
        QVERIFY(frame);
        OrvListView *list = frame->listView();
        QTRY_VERIFY(list->hasFocus());
        QCoreApplication::sendPostedEvents();
        const QRect safe = rig.window.rect().marginsRemoved(QMargins(size.width() / 20, size.height() / 20,
                                                                     size.width() / 20, size.height() / 20));
        QVERIFY(safe.contains(QRect(list->mapTo(&rig.window, QPoint(0, 0)), list->size())));
        OrvItemRender *render = frame->itemRender();
        QVERIFY(render);
        QCOMPARE(list->model()->rowCount(), 2);
        for (int row = 0; row < 2; ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            OrvRenderOption option;
            option.initFrom(list);
            option.index = index;
            option.rect = list->visualRect(index);
            render->relayout(option);
            for (const char *name : {"channel-name", "current-program"}) {
                const OrvRenderItem *item = render->item(QLatin1String(name));
                QVERIFY(item);
                const int room = item->boundingRect(option).width();
                const int text = item->sizeHint(option, index).width();
                QVERIFY2(room >= text, qPrintable(QStringLiteral("%1 of row %2: %3 < %4").arg(QLatin1String(name)).arg(row).arg(room).arg(text)));
            }
        }
    }

    // Styled as the program styles it, a notification read in its details
    // (focused, framed) leaves the list beside them its title and time whole ("14 марта в
    // 12:00", not cut at the minutes): the sections' column gives way
    // rather than squeeze the list under the style's least width.
    void notificationRowsBesideTheirDetails_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x720") << true << QSize(1280, 720);
        QTest::newRow("720x576") << false << QSize(720, 576);
    }
    void notificationRowsBesideTheirDetails()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        FavouriteWorld world;
        world.feed.list = {Zu::NotificationFeedItem(QStringLiteral("Оплата получена"),
                                                    QStringLiteral("Платёж на 450 ₽ зачислен на ваш лицевой счёт.")),
                           Zu::NotificationFeedItem(QStringLiteral("Первый канал"), QStringLiteral("Новый сезон."))};
        CardScreenRig rig;
        QVERIFY(world.open(rig, QStringLiteral("showNotification?id=") + QString::number(world.feed.list.first().id)));
        QVERIFY(look.apply(&rig.window, size));
        QCoreApplication::sendPostedEvents();
        QWidget *details = world.window->detailWidgetOfActiveView();
        QVERIFY(details && details->isVisible());
        // Nothing to press in them: the details take the focus and frame it.
        QTRY_COMPARE(QApplication::focusWidget(), details);
        auto *text = qobject_cast<OrvTextBrowserWindow *>(details);
        QVERIFY(text && text->focusFrameWidth() > 0);
        OrvZuContentFrame *frame = world.window->view(13);
        QVERIFY(frame);
        OrvListView *list = frame->listView();
        const QRect listRect(list->mapTo(&rig.window, QPoint(0, 0)), list->size());
        const QRect detailRect(details->mapTo(&rig.window, QPoint(0, 0)), details->size());
        QVERIFY2(!listRect.intersects(detailRect), "the list runs under its details");
        OrvItemRender *render = frame->itemRender();
        QVERIFY(render);
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            OrvRenderOption option;
            option.initFrom(list);
            option.index = index;
            option.rect = list->visualRect(index);
            render->relayout(option);
            for (const char *name : {"name", "time"}) {
                const OrvRenderItem *item = render->item(QLatin1String(name));
                QVERIFY(item);
                const int room = item->boundingRect(option).width();
                const int text = item->sizeHint(option, index).width();
                QVERIFY2(text > 0 && room >= text,
                         qPrintable(QStringLiteral("%1 of row %2: %3 < %4").arg(QLatin1String(name)).arg(row).arg(room).arg(text)));
            }
        }
    }

    // Styled as the program styles it, the recordings beside the quota, or
    // beside one recording's details, keep the section's heading, the
    // weekday and a short title whole: the panel beside them takes no more
    // than its texts or its buttons need.
    void recordRowsStayWhole_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("details");
        QTest::addColumn<QStringList>("titles");
        const QStringList usual{QStringLiteral("Жить здорово!"), QStringLiteral("Доброе утро")};
        for (bool hd : {true, false}) {
            const QSize size = hd ? QSize(1280, 720) : QSize(720, 576);
            const char *resolution = hd ? "1280x720" : "720x576";
            QTest::addRow("beside the quota, %s", resolution) << hd << size << false << usual;
            QTest::addRow("beside the details, %s", resolution) << hd << size << true << QStringList();
        }
    }
    void recordRowsStayWhole()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        QFETCH(bool, details);
        QFETCH(QStringList, titles);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        FavouriteWorld world;
        for (int i = 0; i < titles.size() && i < world.btv.recorded.size(); ++i)
            world.btv.recorded[i].insert("name", titles.at(i));
        // A subscription's long name widens the sections' column to its most.
        world.purchased.rows[2] = PurchasedContentDouble::category(5, QStringLiteral("Подписка «Кино без границ»"), 1, true);
        // The recordings' channel is watched: the details offer it.
        world.btv.flags["isChannelSubscribed"].insert(12);
        BundlePictures pictures;
        CardScreenRig rig;
        QVERIFY(world.open(rig, QStringLiteral("showRecord") + (details ? QStringLiteral("?id=601") : QString())));
        QVERIFY(look.apply(&rig.window, size));
        QCoreApplication::sendPostedEvents();
        if (details) {
            QWidget *card = world.window->detailWidgetOfActiveView();
            QVERIFY(card && card->isVisible());
        } else {
            auto *records = qobject_cast<OrvZuContentInfoFrame *>(world.window->view(5));
            QVERIFY(records && records->infoRenderWidget());
            // The account's recordings quota, as the program reads it.
            auto *quota = qobject_cast<OrvZuFileQuotaModel *>(
                const_cast<QAbstractItemModel *>(records->infoRenderWidget()->contentIndex().model()));
            QVERIFY(quota);
            quota->setQuota({qint64(50) << 30, qint64(33) << 30, 0, 0});
            QCoreApplication::sendPostedEvents();
            // Shown where the screen has room for it beside the list.
            QCOMPARE(records->infoRenderWidget()->isVisible(), highDefinition);
        }
        OrvZuContentFrame *frame = world.window->view(5);
        QVERIFY(frame);
        OrvListView *list = frame->listView();
        auto *compound = qobject_cast<OrvCompoundRender *>(list->itemRender());
        QVERIFY(compound);
        // What stands cut in the list, once the buttons' pictures are in.
        const auto cut = [&] {
            QStringList found;
            int records = 0;
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                const QModelIndex index = list->model()->index(row, 0);
                OrvRenderOption option;
                option.initFrom(list);
                option.index = index;
                option.rect = list->visualRect(index);
                auto *render = qobject_cast<OrvItemRender *>(compound->firstEnabledRender(option, index));
                if (!render)
                    return QStringList{QStringLiteral("no render for row %1").arg(row)};
                render->relayout(option);
                const bool record = render->item(QStringLiteral("name")) != nullptr;
                records += record;
                const QStringList names = record ? QStringList{QStringLiteral("date"), QStringLiteral("name")}
                                                 : QStringList{QStringLiteral("recorded-text")};
                for (const QString &name : names) {
                    const OrvRenderItem *item = render->item(name);
                    const int room = item ? item->boundingRect(option).width() : 0;
                    const int text = item ? item->sizeHint(option, index).width() : 0;
                    if (text <= 0 || room < text)
                        found << QStringLiteral("%1 of row %2: %3 < %4").arg(name).arg(row).arg(room).arg(text);
                }
            }
            if (records != 2)
                found << QStringLiteral("%1 records").arg(records);
            return found;
        };
        QTRY_VERIFY2(cut().isEmpty(), qPrintable(cut().join(QStringLiteral("; "))));
    }

    // The recordings' panel keeps showing the quotas while the cursor
    // walks the recordings; with no quota reported the list takes its room.
    void recordsPanelShowsTheQuota()
    {
        FavouriteWorld world;
        CardScreenRig rig;
        QVERIFY(world.open(rig));
        QTRY_VERIFY(world.window->categoryPanel()->isAncestorOf(QApplication::focusWidget()));
        world.goToCategory(rig, -106);
        rig.key(Qt::Key_Return);
        auto *frame = qobject_cast<OrvZuContentInfoFrame *>(world.window->view(5));
        QVERIFY(frame && frame->infoRenderWidget());
        const QAbstractItemModel *quota = frame->infoRenderWidget()->contentIndex().model();
        QVERIFY(quota);
        QVERIFY(quota != frame->model());
        rig.key(Qt::Key_Down);
        rig.key(Qt::Key_Up);
        QVERIFY(frame->currentIndex().isValid());
        QCOMPARE(frame->infoRenderWidget()->contentIndex().model(), quota);
        QCOMPARE(frame->infoRenderWidget()->contentIndex().row(), 0);

        auto *quotas = qobject_cast<OrvZuFileQuotaModel *>(const_cast<QAbstractItemModel *>(quota));
        QVERIFY(quotas);
        quotas->setQuota({});
        QVERIFY(!frame->infoRenderWidget()->isVisible());
        QCOMPARE(frame->listView()->width(), frame->contentsRect().width());
        quotas->setQuota({3 << 20, 1 << 20, 0, 0});
        QVERIFY(frame->infoRenderWidget()->isVisible());
        QCOMPARE(frame->listView()->width(), frame->contentsRect().width() - frame->infoWidgetWidth());
    }

    // Serials bought: the category's serials in frame 9, ok opens a
    // serial's seasons there and a season's episodes in frame 10, ok on an
    // episode its details; the header names the level. Reopened, the
    // section comes back to the episodes. A serial category without serials
    // shows its empty text.
    void serialFrames()
    {
        // The serial models read the catalogue when they are made.
        VodSourceDouble vod;
        vod.serials = {VodSourceDouble::record("serie", 40, QStringLiteral("Доктор Хаус")),
                       VodSourceDouble::record("serie", 41, QStringLiteral("The Wire")),
                       VodSourceDouble::record("serie", 42, QStringLiteral("Not bought"))};
        OrvDataStorageItem season = VodSourceDouble::record("season", 401, QStringLiteral("Сезон 1"));
        season.insertNoSqueeze("series", QList<int>{40});
        vod.seasons.insert(40, {season});
        const QList<OrvDataStorageItem> episodes{VodSourceDouble::record("movie", 4011, QStringLiteral("Эпизод 1")),
                                                 VodSourceDouble::record("movie", 4012, QStringLiteral("Эпизод 2"))};
        vod.episodesOf.insert(401, episodes);
        for (const OrvDataStorageItem &episode : episodes)
            vod.movieById.insert(episode.valueAsInt("id"), episode);
        FavouriteWorld world;
        world.purchased.rows << PurchasedContentDouble::category(-4, QStringLiteral("Сериалы"), 2)
                             << PurchasedContentDouble::category(-8, QStringLiteral("Сезоны по предзаказу"), 0);
        world.purchased.serialsByCategory.insert(-4, {40, 41});
        CardScreenRig rig;
        OrvZuFavouriteModule *module = world.open(rig);
        QVERIFY(module);
        world.goToCategory(rig, -4);
        rig.key(Qt::Key_Return);
        QCOMPARE(controllerState(module), 2);
        QCOMPARE(world.window->activeViewIndex(), 9);
        QAbstractItemModel *serials = world.window->modelOfActiveView();
        QCOMPARE(serials->rowCount(), 2);
        QCOMPARE(world.window->currentContentIndex().data().toString(), QStringLiteral("Доктор Хаус"));
        QCOMPARE(world.window->headerWidget()->headerText(), QStringLiteral("Сериалы"));

        rig.key(Qt::Key_Return);
        QCOMPARE(controllerState(module), 2);
        QCOMPARE(world.window->activeViewIndex(), 9);
        QCOMPARE(serials->rowCount(), 1);
        QCOMPARE(world.window->currentContentIndex().data().toString(), QStringLiteral("Сезон 1"));
        QCOMPARE(world.window->headerWidget()->headerText(), QStringLiteral("SEASONS"));

        rig.key(Qt::Key_Return);
        QCOMPARE(controllerState(module), 2);
        QCOMPARE(world.window->activeViewIndex(), 10);
        QCOMPARE(world.window->modelOfActiveView()->rowCount(), 2);
        QCOMPARE(world.window->headerWidget()->headerText(), QStringLiteral("EPISODES"));
        QTRY_VERIFY(world.window->view(10)->isAncestorOf(QApplication::focusWidget()));

        rig.key(Qt::Key_Return);
        QCOMPARE(controllerState(module), 3);
        QCOMPARE(QByteArray(world.window->detailWidgetOfActiveView()->metaObject()->className()),
                 QByteArray("OrvZuMovieDetailsWindow"));
        QTRY_VERIFY(world.window->detailWidgetOfActiveView()->isVisible());

        rig.modules.exitModule(QLatin1String(FavouriteName));
        QVERIFY(rig.open(QLatin1String(FavouriteName)));
        QCOMPARE(controllerState(module), 3);
        QCOMPARE(world.window->activeViewIndex(), 10);
        rig.key(Orv::Key_Back);
        QCOMPARE(controllerState(module), 2);
        rig.key(Qt::Key_Left);
        QCOMPARE(controllerState(module), 1);
        QTRY_VERIFY(world.window->categoryPanel()->isAncestorOf(QApplication::focusWidget()));

        world.goToCategory(rig, -8);
        rig.key(Qt::Key_Return);
        QCOMPARE(module->currentCategoryId(), -8);
        QCOMPARE(controllerState(module), 1);
        QCOMPARE(world.window->activeViewIndex(), 14);
        QVERIFY(world.window->isInfoTextVisible());
    }

    void instructions_data()
    {
        QTest::addColumn<QString>("instructions");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("row");

        QTest::newRow("record by id") << "showRecord?id=602" << -106 << 3 << "Hockey night";
        QTest::newRow("record without id") << "showRecord" << -106 << 2 << "Футбол";
        QTest::newRow("record not listed") << "showRecord?id=999" << -106 << 2 << "Футбол";
        QTest::newRow("id not a number") << "showRecord?id=60%32x" << -106 << 2 << "Футбол";
        QTest::newRow("repeated id: the first") << "showRecord?id=601&id=602" << -106 << 3 << "Футбол";
        QTest::newRow("encoded id") << "showRecord?id=%36%30%32" << -106 << 3 << "Hockey night";
        QTest::newRow("empty messages") << "showMessages?id=4" << -104 << 1 << QString();
        QTest::newRow("watch list") << "showWatchList?id=1" << -3 << 1 << QString();
        QTest::newRow("unknown path") << "showEverything?id=602" << -109 << 1 << QString();
        QTest::newRow("no path") << "?id=602" << -109 << 1 << QString();
    }
    void instructions()
    {
        QFETCH(QString, instructions);
        QFETCH(int, category);
        QFETCH(int, state);
        QFETCH(QString, row);
        FavouriteWorld world;
        CardScreenRig rig;
        OrvZuFavouriteModule *module = world.open(rig, instructions);
        QVERIFY(module);
        QCOMPARE(module->currentCategoryId(), category);
        QCOMPARE(controllerState(module), state);
        if (!row.isEmpty())
            QCOMPARE(world.window->currentContentIndex().data().toString(), row);
    }

    void notificationById()
    {
        FavouriteWorld world;
        CardScreenRig rig;
        world.feed.list.prepend(Zu::NotificationFeedItem(QStringLiteral("Newer"), QStringLiteral("Second text")));
        const int older = world.feed.list.at(1).id;
        OrvZuFavouriteModule *module = world.open(rig, QStringLiteral("showNotification?id=") + QString::number(older));
        QVERIFY(module);
        QCOMPARE(controllerState(module), 3);
        QCOMPARE(world.window->currentContentIndex().row(), 1);
        auto *details = qobject_cast<OrvTextBrowserWindow *>(world.window->detailWidgetOfActiveView());
        QVERIFY(details);
        QCOMPARE(details->text(), QStringLiteral("Платёж получен, спасибо!"));
    }

    // Left in the details, reopened on the same category in the details.
    void stateSurvivesDeactivation()
    {
        FavouriteWorld world;
        CardScreenRig rig;
        OrvZuFavouriteModule *module = world.open(rig, QStringLiteral("showRecord?id=602"));
        QVERIFY(module);
        QCOMPARE(controllerState(module), 3);
        rig.modules.exitModule(QLatin1String(FavouriteName));
        QCOMPARE(rig.active(), QString());
        QVERIFY(rig.open(QLatin1String(FavouriteName)));
        QCOMPARE(controllerState(module), 3);
        QCOMPARE(module->currentCategoryId(), -106);
        QTRY_VERIFY(world.window->detailWidgetOfActiveView()->isVisible());
        QCOMPARE(world.window->currentContentIndex().data().toString(), QStringLiteral("Hockey night"));
    }

    void uploadButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("uploadState");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<bool>("played");

        QTest::newRow("view") << 20 << 5 << QStringList{} << QStringList{} << true;
        QTest::newRow("view over quota") << 20 << 3 << QStringList{} << QStringList{"QUOTA_ERROR_CAPTION|HAVE_NOT_ENOUGH_QUOTA"}
                                         << false;
        QTest::newRow("cancel") << 51 << 1 << QStringList{"terminate 71"} << QStringList{} << false;
        QTest::newRow("upload again") << 79 << 4 << QStringList{"resume 71"} << QStringList{} << false;
        QTest::newRow("other button") << 3 << 5 << QStringList{} << QStringList{} << false;
    }
    void uploadButtons()
    {
        QFETCH(int, button);
        QFETCH(int, uploadState);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, notices);
        QFETCH(bool, played);
        FavouriteWorld world;
        CardScreenRig rig;
        world.uploads.states.insert(71, uploadState);
        OrvZuFavouriteModule *module = world.open(rig);
        QVERIFY(module);
        world.goToCategory(rig, -102);
        rig.key(Qt::Key_Return);
        rig.key(Qt::Key_Return);
        QCOMPARE(controllerState(module), 3);
        QWidget *details = world.window->detailWidgetOfActiveView();
        QVERIFY(QMetaObject::invokeMethod(details, "buttonPressed", Q_ARG(int, button)));
        QCOMPARE(world.uploads.calls, calls);
        QCOMPARE(rig.notices(), notices);
        QCOMPARE(rig.actions.size(), played ? 1 : 0);
        if (played) {
            // Read back as the shell's "playUgc" row reads it.
            QVERIFY(rig.actions.constFirst().startsWith(QStringLiteral("Favourite ")));
            const Zu::ParsedAction action(rig.actions.constFirst().mid(10));
            QCOMPARE(action.verb(), QStringLiteral("playUgc"));
            QCOMPARE(action.value(QStringLiteral("url")), QStringLiteral("file:///media/usb/a&id=9%3Fx%23y.mp4"));
            QCOMPARE(action.value(QStringLiteral("id")), QStringLiteral("71"));
        }
        QCOMPARE(controllerState(module), 3);
    }

    // Erase asks first; a deletion closes the details, a failed one keeps
    // them open with the upload module's error.
    void eraseUpload_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("deleted") << true;
        QTest::newRow("deletion failed") << false;
    }
    void eraseUpload()
    {
        QFETCH(bool, deleted);
        FavouriteWorld world;
        CardScreenRig rig;
        world.uploads.deleteAnswer = deleted;
        world.uploads.lastErrorText = QStringLiteral("Файл занят");
        OrvZuFavouriteModule *module = world.open(rig);
        QVERIFY(module);
        world.goToCategory(rig, -102);
        rig.key(Qt::Key_Return);
        rig.key(Qt::Key_Return);
        QVERIFY(QMetaObject::invokeMethod(world.window->detailWidgetOfActiveView(), "buttonPressed", Q_ARG(int, 78)));
        QCOMPARE(rig.notices(), QStringList{"UGC_REMOVE_CAPTION|ARE_YOU_REALY_WANT_TO_REMOVE?"});
        QVERIFY(world.uploads.calls.isEmpty());
        const OrvNotificationPtr confirm = rig.engine.notifications().constFirst();
        const OrvNotification::Action agree = confirm->actions().constFirst();
        QVERIFY(!agree.isDefault);
        rig.engine.submit(confirm, agree);
        QCOMPARE(world.uploads.calls, (QStringList{"terminate 71", "delete 71"}));
        QCOMPARE(controllerState(module), deleted ? 2 : 3);
        QCOMPARE(rig.notices(), deleted ? QStringList{} : QStringList{"Ugc Delete Error|Файл занят"});
    }

    // The shell's scheduler and the notice's action reach the slots by name.
    void noticesByName()
    {
        FavouriteWorld world;
        CardScreenRig rig;
        world.purchased.deleted = {PurchasedContentDouble::movie(1, QStringLiteral("Брат"))};
        world.purchased.deletionDays.insert(1, QDate(2026, 3, 12));
        OrvZuFavouriteModule *module = world.open(rig);
        QVERIFY(module);
        QVERIFY(QMetaObject::invokeMethod(module, "showNotificationIfEstMoviesWillBeDeleted"));
        QCOMPARE(rig.engine.notifications().size(), 1);
        const OrvNotificationPtr notice = rig.engine.notifications().constFirst();
        rig.engine.submit(notice, notice->actions().at(1));
        QVERIFY(QMetaObject::invokeMethod(module, "showNotificationIfEstMoviesWillBeDeleted"));
        QVERIFY(rig.engine.notifications().isEmpty());
        QVERIFY(QMetaObject::invokeMethod(module, "showNotificationIfUnreadMessages"));
        QVERIFY(QMetaObject::invokeMethod(module, "showNotificationIfExpiringMoviesInWatchQueue"));
        QVERIFY(rig.engine.notifications().isEmpty());
    }

    // Ok on a questionnaire opens its form; a form the platform does not
    // give stays in the list with the error notice. The questioning engine
    // is the program's, over the platform simulator (this case comes last:
    // it sets up the program's platform client).
    void questionnaireLoad_data()
    {
        QTest::addColumn<bool>("served");
        QTest::newRow("form served") << true;
        QTest::newRow("form load fails") << false;
    }
    void questionnaireLoad()
    {
        QFETCH(bool, served);
        PlatformTestStb stb;
        SdpSimulator sim;
        QVERIFY(sim.listen());
        TestSubsystemFactory factory;
        OrvSdpSubsystemFactory::setInstance(&factory);
        const auto restore = qScopeGuard([] {
            OrvSdpSubsystemFactory::setInstance(nullptr);
            orv_setTestDateTime(QDateTime());
        });
        OrvSDP *client = OrvSDP::instance();
        connectToSimulator(client, sim);
        client->setSyncRequestTimeout(10000);
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:1a"));
        orv_setTestDateTime(QDateTime::fromSecsSinceEpoch(1700000000));
        sim.setAnswer(QStringLiteral("Form/list_by_mac"),
                      SdpSimulator::rowsAnswer("<row><id>42</id><name>Опрос &amp; приз %1</name></row>"));
        if (served)
            sim.setAnswer(QStringLiteral("Form/get_form"),
                          SdpSimulator::rowsAnswer(QuestionnaireForms::formRow(
                              42, QStringLiteral("Опрос"),
                              {{1, QStringLiteral("radio"), 1, -1, true, {"11", "12"}, QStringLiteral("Which?")}})));
        else
            sim.setAnswer(QStringLiteral("Form/get_form"), SdpSimulator::errorAnswer(404, QStringLiteral("no such form")));
        OrvQuestioningEngine engine(Sdp::ClientTypedLayer::programLayer()->gateway()->client(),
                                    [] { return new OrvQuestioningForm; });
        engine.init();
        QCOMPARE(engine.formsData().size(), 1);

        FavouriteWorld world;
        CardScreenRig rig;
        OrvZuFavouriteModule *module = world.open(rig);
        QVERIFY(module);
        world.goToCategory(rig, -103);
        rig.key(Qt::Key_Return);
        QCOMPARE(controllerState(module), 2);
        QCOMPARE(world.window->currentContentIndex().data().toString(), QStringLiteral("Опрос & приз %1"));
        rig.key(Qt::Key_Return);
        QCOMPARE(controllerState(module), served ? 3 : 2);
        QCOMPARE(rig.notices(), served ? QStringList{} : QStringList{QStringLiteral("|ERROR_OF_OPENING_QUESTION_FORM")});
        if (served)
            QTRY_VERIFY(world.window->detailWidgetOfActiveView()->isVisible());
        else
            QVERIFY(world.window->view(8)->isAncestorOf(QApplication::focusWidget()));
    }
};

QTEST_MAIN(tst_OrvZuFavouriteModule)
#include "tst_orvzufavouritemodule.moc"

// The programme guide over the real broadcast-TV module on the simulator's
// line-up (five channels, four programmes a day, the clock at 10:00 so the
// second programme of the day runs; channel 2 has time-shift): keys through
// the window system, instructions, the from-start boxes, the hints and the
// way from the guide to the programme card.
#include "tvguideplatform.h"

#include "bundlepictures.h"
#include "widgets/keyhinttooltip.h"
#include "widgets/orvzutooltip.h"
#include "programstyles.h"

#include "app/core/applicationservices.h"
#include "core/orvkeycodes.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "playback/orvplayermanager.h"
#include "playback/orvplayargs.h"
#include "shellaccessdoubles.h"
#include "toolkit/iimageprovider.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/stylevaluetypes.h"
#include "tvscreens/epgmodule.h"
#include "tvscreens/orvzuprogramcardmodule.h"
#include "tvscreens/widgets/orvzuepgdetailswindow.h"
#include "tvscreens/widgets/zuepgscrollablewidget.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "widgets/windows/orvzuheaderwidget.h"
#include "windowkeys.h"

#include <QtCore/QHash>
#include <QtCore/QResource>
#include <QtCore/QScopeGuard>
#include <QtCore/QTranslator>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>

#include <memory>

namespace {

const QDate Day(2024, 3, 1);
constexpr int Channels = 5;
constexpr int Back = Orv::Key_Back;

int programmeId(int channel, int index)
{
    return SdpTvRoutes::programId(channel, Day, index);
}

// The screen and the guide at the size, styled as the program styles them.
bool applyLook(const ProgramLook &look, QWidget *screen, QWidget *view, const QSize &size)
{
    view->setGeometry(QRect(QPoint(0, 0), size));
    return look.apply(screen, size);
}

} // namespace

class tst_EpgModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<TvGuidePlatform> platform;
    OrvDataStorage services;
    std::unique_ptr<QWidget> screen;
    std::unique_ptr<Zu::EpgModule> module;
    std::unique_ptr<QSignalSpy> actions;
    std::unique_ptr<QSignalSpy> exits;

    OrvZuCategorizedContentWindow *window() const { return qobject_cast<OrvZuCategorizedContentWindow *>(module->view()); }
    OrvZuContentInfoFrame *frame(int number) const { return qobject_cast<OrvZuContentInfoFrame *>(window()->view(number)); }
    OrvButtonBox *box(const char *name) const { return window()->findChild<OrvButtonBox *>(QLatin1String(name)); }
    int state() const { return module->controller()->currentState(); }
    void press(int key) { WindowKeys::press(screen.get(), key); }
    void pressAll(const QList<int> &keys)
    {
        for (int key : keys)
            press(key);
    }
    QStringList requested() const
    {
        QStringList list;
        for (const QList<QVariant> &args : *actions)
            list << args.first().toString();
        return list;
    }
    int currentProgrammeId() const { return window()->currentContentIndex(1).data(32).toInt(); }
    QString currentChannelId() const { return window()->currentContentIndex(0).data(10005).toString(); }

private Q_SLOTS:
    void initTestCase()
    {
        orv_freezeTime(QDateTime(Day, QTime(10, 0)));
        platform = std::make_unique<TvGuidePlatform>();
        QVERIFY(platform->start(Channels, 4, [this](LiveTvPlatform &live) {
            OrvDataStorageItem timeShift(&services);
            timeShift.insert("id", QStringLiteral("7"));
            live.factory.services->all.insert(QStringLiteral("TSTVCHANNELPACKAGE"), {timeShift});
            live.factory.services->activeIds = {OrvId(7)};
            live.routes.capabilityRows[QStringLiteral("TstvChannelPackage/list_channels_ext")].insert(
                QStringLiteral("7"), "<item><bcid>2</bcid><protocol>rtsp</protocol><tstvd>12</tstvd></item>");
        }));
        QTRY_COMPARE_WITH_TIMEOUT(platform->tv->timeShiftChannels()->count(), 1, 20000);
    }

    void cleanupTestCase()
    {
        platform.reset();
        orv_unfreezeTime();
    }

    void init()
    {
        screen = std::make_unique<QWidget>();
        screen->resize(1280, 720);
        module = std::make_unique<Zu::EpgModule>(platform->tv.get(), nullptr);
        module->initView(screen.get());
        module->view()->setGeometry(screen->rect());
        module->view()->show();
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        actions = std::make_unique<QSignalSpy>(module.get(), &OrvApplicationModule::requestAction);
        exits = std::make_unique<QSignalSpy>(module.get(), &OrvApplicationModule::exit);
        module->activate();
    }

    void cleanup()
    {
        exits.reset();
        actions.reset();
        module.reset();
        screen.reset();
    }

    void activationOpensAllChannels()
    {
        QCOMPARE(state(), 1);
        QCOMPARE(window()->state(), 0);
        QCOMPARE(window()->currentCategoryId().toString(), QStringLiteral("ALL_CATEGORY"));
        QCOMPARE(frame(0)->model()->rowCount(), Channels);
        QCOMPARE(currentChannelId(), QStringLiteral("1"));
        QCOMPARE(frame(0)->infoWidgetWidth(), 0);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && (focus == window()->categoryPanel() || window()->categoryPanel()->isAncestorOf(focus)));
    }

    void keys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("windowState");
        QTest::addColumn<int>("exitCount");
        QTest::addColumn<QStringList>("requests");
        const int ok = Qt::Key_Return;
        QTest::newRow("back closes the categories") << QList<int>{Back} << 0 << 0 << 1 << QStringList();
        QTest::newRow("home closes the categories") << QList<int>{Qt::Key_Home} << 0 << 0 << 1 << QStringList();
        QTest::newRow("right opens the channels") << QList<int>{Qt::Key_Right} << 2 << 1 << 0 << QStringList();
        QTest::newRow("ok opens the channels") << QList<int>{ok} << 2 << 1 << 0 << QStringList();
        QTest::newRow("left back to the categories") << QList<int>{ok, Qt::Key_Left} << 1 << 0 << 0 << QStringList();
        QTest::newRow("back to the categories") << QList<int>{ok, Back} << 1 << 0 << 0 << QStringList();
        QTest::newRow("home to the categories") << QList<int>{ok, Qt::Key_Home} << 1 << 0 << 0 << QStringList();
        QTest::newRow("ok plays the channel") << QList<int>{ok, Qt::Key_Down, ok} << 2 << 1 << 0 << QStringList{"playChannel?id=2"};
        QTest::newRow("right opens the programmes") << QList<int>{ok, Qt::Key_Right} << 3 << 1 << 0 << QStringList();
        QTest::newRow("back to the channels") << QList<int>{ok, Qt::Key_Right, Back} << 2 << 1 << 0 << QStringList();
        QTest::newRow("left to the channels") << QList<int>{ok, Qt::Key_Right, Qt::Key_Left} << 2 << 1 << 0 << QStringList();
        QTest::newRow("ok opens the details") << QList<int>{ok, Qt::Key_Right, ok} << 4 << 2 << 0 << QStringList();
        QTest::newRow("back to the programmes") << QList<int>{ok, Qt::Key_Right, ok, Back} << 3 << 1 << 0 << QStringList();
        QTest::newRow("home to the programmes") << QList<int>{ok, Qt::Key_Right, ok, Qt::Key_Home} << 3 << 1 << 0 << QStringList();
        QTest::newRow("empty favourites keep the categories")
            << QList<int>{Qt::Key_Down, ok, Qt::Key_Right} << 1 << 0 << 0 << QStringList();
    }
    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, state);
        QFETCH(int, windowState);
        QFETCH(int, exitCount);
        QFETCH(QStringList, requests);
        pressAll(keys);
        QCOMPARE(this->state(), state);
        QCOMPARE(window()->state(), windowState);
        QCOMPARE(exits->size(), exitCount);
        QCOMPARE(requested(), requests);
        // The channel's hint is never focused.
        QVERIFY(!box("ChannelFromStartBox")->hasFocus());
    }

    // The focused channel's highlight spares the logo column down to the
    // row's foot, so no strip of it runs through the number under the logo.
    void highlightSparesTheLogoColumn()
    {
        OrvItemRender *render = frame(0)->itemRender();
        QVERIFY(render);
        const QRect logo(0, 0, 108, 100);
        render->setProperty("iconBackgroundRect", logo);
        module->deactivate();
        module->activate();
        auto *highlight = dynamic_cast<OrvRectDecorator *>(frame(0)->listView()->selectionFrame());
        QVERIFY(highlight);
        const QRect row(400, 106, 388, 108);
        const QRect spared = paintRenderRect(row, highlight->excludedRect());
        QCOMPARE(spared.left(), row.left());
        QCOMPARE(spared.width(), logo.width());
        QVERIFY2(spared.bottom() >= row.bottom(), qPrintable(QStringLiteral("%1").arg(spared.bottom())));
        // Off the highlight, the focused row's number is drawn as the others.
        auto *number = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("number")));
        QVERIFY(number);
        QCOMPARE(number->highlightColorRole(), number->colorRole());
        // So too when the styles build the render again.
        render->reInit();
        number = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("number")));
        QVERIFY(number);
        QCOMPARE(number->highlightColorRole(), number->colorRole());
    }

    void channelsAndProgrammes()
    {
        press(Qt::Key_Right);
        QCOMPARE(window()->headerWidget()->headerText(), window()->currentCategoryName());
        // The list, holding the titles, is wider than the panel beside it.
        QVERIFY(frame(0)->infoWidgetWidth() > 0);
        QVERIFY(frame(0)->listView()->width() > frame(0)->infoWidgetWidth());
        // Up on the first channel goes to the last.
        press(Qt::Key_Up);
        QCOMPARE(currentChannelId(), QString::number(Channels));
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QCOMPARE(currentChannelId(), QStringLiteral("2"));
        press(Qt::Key_Right);
        QCOMPARE(window()->activeViewIndex(), 1);
        QCOMPARE(currentProgrammeId(), programmeId(2, 1));
        // The list, holding the titles, is wider than the panel beside it.
        QVERIFY(frame(1)->infoWidgetWidth() > 0);
        QVERIFY(frame(1)->listView()->width() > frame(1)->infoWidgetWidth());
        press(Qt::Key_Down);
        QCOMPARE(currentProgrammeId(), programmeId(2, 2));
        press(Qt::Key_Return);
        auto *details = qobject_cast<OrvZuEPGDetailsWindow *>(window()->detailWidgetOfActiveView());
        QVERIFY(details);
        QVERIFY(details->isVisible());
        QCOMPARE(details->contentIndex().data(32).toInt(), programmeId(2, 2));
    }

    // Before the guide's first programme nothing is on air: the list starts
    // at the first programme, never at the day's heading above it.
    void programmesWithoutOneOnAirStartAtTheFirst()
    {
        orv_freezeTime(QDateTime(Day.addDays(-2), QTime(10, 0)));
        const auto restore = qScopeGuard([] { orv_freezeTime(QDateTime(Day, QTime(10, 0))); });
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        QCOMPARE(state(), 3);
        const QAbstractItemModel *programmes = frame(1)->model();
        QVERIFY(programmes->rowCount() > 1);
        QVERIFY(!(programmes->flags(programmes->index(0, 0)) & Qt::ItemIsEnabled));
        const QModelIndex current = window()->currentContentIndex(1);
        QVERIFY(current.isValid());
        QVERIFY(current.flags() & Qt::ItemIsEnabled);
        QCOMPARE(current.row(), 1);
        press(Qt::Key_Return);
        auto *details = qobject_cast<OrvZuEPGDetailsWindow *>(window()->detailWidgetOfActiveView());
        QVERIFY(details);
        QCOMPARE(details->contentIndex(), current);
    }

    void instructions_data()
    {
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("programme");
        QTest::newRow("showEpg") << "showEpg?channelId=3" << 3 << "3" << programmeId(3, 1);
        QTest::newRow("showEpg, encoded") << "showEpg?channelId=%34" << 3 << "4" << programmeId(4, 1);
        QTest::newRow("showEpg, repeated") << "showEpg?channelId=2&channelId=3" << 3 << "2" << programmeId(2, 1);
        QTest::newRow("showEpg, unknown channel") << "showEpg?channelId=99" << 2 << "1" << 0;
        QTest::newRow("showEpg, not a number") << "showEpg?channelId=three" << 2 << "1" << 0;
        QTest::newRow("showEpg, huge") << "showEpg?channelId=99999999999999" << 2 << "1" << 0;
        QTest::newRow("showEpg, missing") << "showEpg" << 2 << "1" << 0;
        QTest::newRow("showProgram") << QStringLiteral("showProgram?programId=%1").arg(programmeId(4, 3)) << 4 << "4"
                                     << programmeId(4, 3);
        QTest::newRow("showProgram, unknown") << "showProgram?programId=12345" << 1 << "1" << 0;
        QTest::newRow("showProgram, not a number") << "showProgram?programId=1e5" << 1 << "1" << 0;
        QTest::newRow("unknown path") << "playChannel?id=3" << 1 << "1" << 0;
        QTest::newRow("empty") << "" << 1 << "1" << 0;
    }
    void instructions()
    {
        QFETCH(QString, instruction);
        QFETCH(int, state);
        QFETCH(QString, channel);
        QFETCH(int, programme);
        QVERIFY(module->passInstructions(instruction));
        QCOMPARE(this->state(), state);
        QCOMPARE(currentChannelId(), channel);
        if (programme)
            QCOMPARE(currentProgrammeId(), programme);
        if (state == 4) {
            auto *details = qobject_cast<OrvZuEPGDetailsWindow *>(window()->detailWidgetOfActiveView());
            QVERIFY(details && details->isVisible());
            QCOMPARE(details->contentIndex().data(32).toInt(), programme);
        }
        QVERIFY(requested().isEmpty());
    }

    // A zap while the guide is open moves the list's now-playing mark.
    void nowPlayingMarkFollowsTheZap()
    {
        OrvPlayerManager manager;
        struct Services : Zu::ApplicationServices
        {
            OrvPlayerManager *manager = nullptr;
            OrvPlayerManager *playerManager() const override { return manager; }
        } services;
        services.manager = &manager;
        Zu::ApplicationServices::setInstance(&services);
        const auto restore = qScopeGuard([] { Zu::ApplicationServices::setInstance(nullptr); });
        cleanup();
        init();
        TestPlayerManagerAccess player;
        player.mediaType = OrvPlayerManager::TvLive;
        player.lastChannel = 2;
        QAbstractItemModel *channels = frame(0)->model();
        QSignalSpy changed(channels, &QAbstractItemModel::dataChanged);
        manager.play(Orv::PlayArgs(QStringLiteral("udp://239.0.0.2:1234"), OrvPlayerManager::TvLive,
                                   platform->tv->channelForId(OrvId(2))));
        QVERIFY(!changed.isEmpty());
        const QList<int> roles = changed.last().at(2).value<QList<int>>();
        QVERIFY(roles.contains(10019));
        QCOMPARE(changed.last().at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.last().at(1).toModelIndex().row(), channels->rowCount() - 1);
        for (int row = 0; row < channels->rowCount(); ++row) {
            const QModelIndex index = channels->index(row, 0);
            QCOMPARE(index.data(10019).isValid(), index.data(10005).toInt() == 2);
        }
        cleanup();
    }

    void lastPlayedChannelIsCurrent()
    {
        TestPlayerManagerAccess player;
        player.lastChannel = 4;
        module->deactivate();
        module->activate();
        QCOMPARE(currentChannelId(), QStringLiteral("4"));
        player.lastChannel = 77;
        module->deactivate();
        module->activate();
        QCOMPARE(currentChannelId(), QStringLiteral("1"));
    }

    // Channel 2 runs a programme with time-shift; the others do not.
    void fromStartBoxes()
    {
        OrvButtonBox *channelBox = box("ChannelFromStartBox");
        OrvButtonBox *programBox = box("ProgramFromStartBox");
        press(Qt::Key_Right);
        QVERIFY(!channelBox->isVisible());
        press(Qt::Key_Down);
        QVERIFY(channelBox->isVisible());
        QVERIFY(!channelBox->hasFocus());
        press(Qt::Key_Right);
        QCOMPARE(state(), 3);
        QVERIFY(programBox->isVisible());
        // Right focuses the box, Left and back take the list back.
        press(Qt::Key_Right);
        QVERIFY(programBox->hasFocus());
        press(Qt::Key_Left);
        QCOMPARE(state(), 3);
        QVERIFY(frame(1)->listView()->hasFocus());
        press(Qt::Key_Right);
        QVERIFY(programBox->hasFocus());
        press(Back);
        QCOMPARE(state(), 3);
        QVERIFY(frame(1)->listView()->hasFocus());
        // A past programme offers nothing.
        press(Qt::Key_Up);
        QVERIFY(!programBox->isVisible());
        press(Qt::Key_Right);
        QVERIFY(frame(1)->listView()->hasFocus());
        press(Back);
        press(Qt::Key_Down);
        QVERIFY(!channelBox->isVisible());
        QVERIFY(!channelBox->hasFocus());
    }

    void hints_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("hintKeys");
        QTest::newRow("categories") << QList<int>{} << QList<int>{};
        QTest::newRow("channels") << QList<int>{Qt::Key_Right} << QList<int>{Qt::Key_Left, Qt::Key_Right};
        QTest::newRow("programmes") << QList<int>{Qt::Key_Right, Qt::Key_Right} << QList<int>{};
        QTest::newRow("details") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}
                                 << QList<int>{Back, Qt::Key_Return};
    }
    void hints()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, hintKeys);
        pressAll(keys);
        QList<int> shown;
        for (const auto &hint : module->tooltip()) {
            shown << hint.first;
            QVERIFY(!hint.second.isEmpty());
        }
        QCOMPARE(shown, hintKeys);
    }

    // Earlier days arrive above the running programme, which stays in view.
    // The list may ask for them itself as it opens at the top.
    void earlierProgrammesKeepTheCurrentInView()
    {
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        QVERIFY(window()->visualRect(window()->currentContentIndex()).isValid());
        const QString earlier = QString::number(SdpTvRoutes::programId(1, Day.addDays(-1), 3));
        const auto earlierRow = [this, &earlier] {
            const QAbstractItemModel *model = frame(1)->model();
            for (int row = 0; row < model->rowCount(); ++row) {
                if (model->index(row, 0).data(32).toString() == earlier)
                    return row;
            }
            return -1;
        };
        // The loader takes one request at a time and drops others: a load an
        // earlier test left running must end first, so ask until it is taken.
        QTRY_VERIFY_WITH_TIMEOUT((platform->tv->loadMoreEPGForChannel(OrvId(1), true), earlierRow() >= 0), 20000);
        QVERIFY(earlierRow() < window()->currentContentIndex().row());
        QCOMPARE(currentProgrammeId(), programmeId(1, 1));
        const QRect current = window()->visualRect(window()->currentContentIndex());
        QVERIFY(current.isValid());
        QVERIFY(frame(1)->listView()->geometry().intersects(
            QRect(frame(1)->listView()->mapFrom(window(), current.topLeft()), current.size())));
    }

    // However little room the screen leaves it, the programme list shows its
    // top row whole: it scrolls a row at a time.
    void programmesScrollWholeRows()
    {
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        OrvListView *list = frame(1)->listView();
        const QAbstractItemModel *model = frame(1)->model();
        QVERIFY(model->rowCount() > 2);
        const int step = list->visualRect(model->index(1, 0)).top() - list->visualRect(model->index(0, 0)).top();
        QVERIFY(step > 0);
        // Room for a little over two rows.
        list->resize(list->width(), 2 * step + step / 2);
        for (int row = 0; row < model->rowCount(); ++row) {
            list->setCurrentIndex(model->index(row, 0));
            QVERIFY(list->visualRect(list->currentIndex()).bottom() <= list->contentsRect().bottom());
            int top = 0;
            while (top < model->rowCount() && list->visualRect(model->index(top, 0)).bottom() < list->contentsRect().top())
                ++top;
            QVERIFY2(list->visualRect(model->index(top, 0)).top() >= list->contentsRect().top(), qPrintable(QString::number(row)));
        }
    }

    // Walked to by keys, the programme opens its card from its id.
    void guideToProgrammeCard()
    {
        pressAll({Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down});
        const int id = currentProgrammeId();
        QCOMPARE(id, programmeId(3, 2));
        pressAll({Back, Back, Qt::Key_Up});
        QVERIFY(module->passInstructions(QStringLiteral("showProgram?programId=%1").arg(id)));
        QCOMPARE(state(), 4);
        QCOMPARE(currentProgrammeId(), id);

        OrvZuProgramCardModule card;
        card.initView(screen.get());
        QCOMPARE(Zu::ProgramCardAccess::instance(), static_cast<Zu::ProgramCardAccess *>(&card));
        card.activate();
        Zu::ProgramCardAccess::instance()->openProgram(window()->currentContentIndex().data(89).value<OrvDataStorageItem>(),
                                                       QStringLiteral("EPG"));
        auto *details = qobject_cast<OrvZuEPGDetailsWindow *>(card.view());
        QVERIFY(details && details->isVisible());
        QCOMPARE(details->contentIndex().data(32).toInt(), id);
    }

    void styledGeometry_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x720") << true << QSize(1280, 720);
        QTest::newRow("720x576") << false << QSize(720, 576);
    }
    // Styled as the program styles the screen, the categories show whole
    // rows whatever height the screen leaves them.
    void categoriesShowWholeRows_data() { styledGeometry_data(); }
    void categoriesShowWholeRows()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        QVERIFY(applyLook(look, screen.get(), module->view(), size));
        OrvListView *categories = window()->categoryPanel()->listView();
        const QAbstractItemModel *model = categories->model();
        QVERIFY(model->rowCount() > 1);
        bool overflowed = false;
        for (int height = size.height() / 4; height <= size.height(); height += 7) {
            module->view()->resize(size.width(), height);
            QCoreApplication::sendPostedEvents();
            // The rows lie between equal margins: one reaching into the
            // bottom one only begins below the list's rows.
            const QRect room = categories->contentsRect();
            const QRect first = categories->visualRect(model->index(0, 0));
            const int margin = first.top() - room.top();
            if (room.height() < first.height() + 2 * margin)
                continue; // not even one row: nothing to trim to
            for (int row = 0; row < model->rowCount(); ++row) {
                const QRect rect = categories->visualRect(model->index(row, 0));
                if (rect.top() > room.bottom() - margin) {
                    overflowed = true;
                    break;
                }
                QVERIFY2(rect.bottom() <= room.bottom(), qPrintable(QStringLiteral("row %1 at height %2").arg(row).arg(height)));
            }
        }
        QVERIFY(overflowed);
    }

    // Styled as the program styles an HD screen (the small one puts the
    // panel away), the panel beside the channels and beside the programmes
    // holds its heading ("СЕЙЧАС В ЭФИРЕ") on one line, inside the safe
    // area, and the list beside it keeps the frame's least width.
    void panelHeadingOnOneLine()
    {
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), true);
        QVERIFY(look.loaded);
        QVERIFY(applyLook(look, screen.get(), module->view(), QSize(1280, 720)));
        const QRect safe = safeAreaRect(QSize(1280, 720));
        press(Qt::Key_Right);
        for (int number : {0, 1}) {
            if (number == 1)
                press(Qt::Key_Right);
            OrvRenderWidget *panel = frame(number)->infoRenderWidget();
            QVERIFY(panel && panel->render());
            QTRY_VERIFY(panel->isVisible());
            const auto *heading = dynamic_cast<const OrvTextRenderItem *>(panel->render()->item(QStringLiteral("date")));
            QVERIFY(heading);
            QFont font = panel->font();
            font.setPointSize(heading->fontSize());
            font.setWeight(QFont::Weight(ValueTypes::qtWeightFromStyleWeight(heading->fontWeight())));
            const int needed = QFontMetrics(font).horizontalAdvance(QStringLiteral("СЕЙЧАС В ЭФИРЕ"));
            QVERIFY2(panel->contentsRect().width() >= needed,
                     qPrintable(QStringLiteral("panel %1 wide, heading %2").arg(panel->contentsRect().width()).arg(needed)));
            const QRect shown(panel->mapTo(screen.get(), QPoint(0, 0)), panel->size());
            QVERIFY(safe.contains(shown));
            QVERIFY(frame(number)->listView()->width() >= frame(number)->minimumListWidth());
        }
    }

    // Styled as the program styles an HD screen (the small one puts the
    // panel away), the channel's from-start button is a band along the
    // cover's foot: the placeholder of a cover without a picture, in the
    // cover's middle, shows whole above it.
    void fromStartBoxClearsTheCoverMiddle()
    {
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), true);
        QVERIFY(look.loaded);
        QVERIFY(applyLook(look, screen.get(), module->view(), QSize(1280, 720)));
        press(Qt::Key_Right);
        press(Qt::Key_Down);
        OrvButtonBox *channelBox = box("ChannelFromStartBox");
        QVERIFY(channelBox->isVisible());
        OrvRenderWidget *panel = frame(0)->infoRenderWidget();
        QVERIFY(panel && panel->render());
        panel->relayout();
        const OrvRenderItem *coverItem = panel->render()->item(QStringLiteral("program-cover"));
        QVERIFY(coverItem);
        const QRect cover = coverItem->rect().translated(panel->contentsRect().topLeft());
        const QImage placeholder(QStringLiteral(":/style/pix/placeholder.png"));
        QVERIFY(!placeholder.isNull());
        const QRect box = channelBox->geometry();
        QVERIFY2(box.top() > cover.center().y() + placeholder.height() / 2,
                 qPrintable(QStringLiteral("box from %1, cover %2..%3, placeholder %4 high")
                                .arg(box.top())
                                .arg(cover.top())
                                .arg(cover.bottom())
                                .arg(placeholder.height())));
        QVERIFY(box.bottom() <= cover.bottom());
    }

    // Styled as the program styles the screen, the key hints' band, which
    // shows at each key, covers no row of the categories, the channels or
    // the programmes: the lists end above it.
    void listsClearOfTheKeyHints_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x720") << true << QSize(1280, 720);
        QTest::newRow("720x576") << false << QSize(720, 576);
    }
    void listsClearOfTheKeyHints()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        Zu::KeyHintToolTip hints(screen.get(), nullptr);
        QVERIFY(applyLook(look, screen.get(), module->view(), size));
        // The lists' rows against the band, shown as a key shows it.
        const auto clear = [&](const QList<QWidget *> &lists) {
            QCoreApplication::sendPostedEvents();
            hints.show({{Back, QStringLiteral("Назад")}, {Qt::Key_Return, QStringLiteral("Выбрать")}}, false);
            const OrvZuToolTip *band = hints.toolTip();
            QStringList covered;
            if (!band->isVisible() || band->edge() != Qt::BottomEdge || band->geometry().bottom() != size.height() - 1)
                return QStringList{QStringLiteral("the band is not at the foot")};
            for (QWidget *list : lists) {
                const QRect rows(list->mapTo(screen.get(), QPoint(0, 0)), list->size());
                if (!list->isVisible() || band->geometry().intersects(rows))
                    covered << QStringLiteral("%1 to %2, band from %3")
                                   .arg(list->metaObject()->className())
                                   .arg(rows.bottom())
                                   .arg(band->geometry().top());
            }
            return covered;
        };
        press(Qt::Key_Return);
        QCOMPARE(state(), 2);
        QStringList covered = clear({window()->categoryPanel(), frame(0)->listView()});
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QStringLiteral("; "))));
        press(Qt::Key_Right);
        QCOMPARE(state(), 3);
        covered = clear({frame(1)->listView()});
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QStringLiteral("; "))));
    }

    // Styled as the program styles the screen, a programme's details stand
    // beside the programme list, their buttons whole side by side, and the
    // list keeps room for the programme's time and name.
    void programmesBesideDetails_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("mainButtons");
        // A past programme of channel 1, and one of channel 2 still in its
        // time-shift window.
        const QList<int> past{Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Return};
        const QList<int> catchUp{Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Return};
        for (bool hd : {true, false}) {
            const QSize size = hd ? QSize(1280, 720) : QSize(720, 576);
            const QString name = hd ? QStringLiteral("1280x720") : QStringLiteral("720x576");
            QTest::newRow(qPrintable(name + QStringLiteral(" one button")))
                << hd << size << past << QList<int>{OrvZuStandardButtons::SWITCH_ON_CHANNEL};
            QTest::newRow(qPrintable(name + QStringLiteral(" watch and switch")))
                << hd << size << catchUp
                << QList<int>{OrvZuStandardButtons::VIEW_PROGRAM, OrvZuStandardButtons::SWITCH_ON_CHANNEL};
        }
    }
    // Whatever main buttons the programme has, the list keeps room for its
    // names beside the details: two that cannot stand whole side by side
    // stand in a column.
    void programmesBesideDetails()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, mainButtons);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        BundlePictures pictures;
        QVERIFY(applyLook(look, screen.get(), module->view(), size));
        pressAll(keys);
        auto *details = qobject_cast<OrvZuEPGDetailsWindow *>(window()->detailWidgetOfActiveView());
        QVERIFY(details && details->isVisible());
        QCOMPARE(details->mainButtonBox()->buttonCount(), mainButtons.size());
        for (int i = 0; i < mainButtons.size(); ++i)
            QCOMPARE(details->mainButtonBox()->indexOfButton(mainButtons.at(i)), i);
        QCoreApplication::sendPostedEvents();
        const QRect list = frame(1)->geometry();
        QVERIFY(!list.intersects(details->geometry()));
        QVERIFY(list.width() * 3 >= list.width() + details->width());
        // Whole once their pictures are in.
        for (OrvButtonBox *buttons : {details->mainButtonBox(), details->detailButtonBox()}) {
            QVERIFY(buttons->buttonCount() > 0);
            QTRY_VERIFY2(buttons->width() >= buttons->minimumSizeHintFor(buttons->orientation()).width(),
                         qPrintable(QStringLiteral("%1: %2 < %3")
                                        .arg(buttons->objectName())
                                        .arg(buttons->width())
                                        .arg(buttons->minimumSizeHintFor(buttons->orientation()).width())));
            QVERIFY(details->contentsRect().contains(buttons->geometry() - buttons->contentsMargins()));
            QVERIFY(details->rect().contains(buttons->geometry()));
        }
        // A column only where the row cannot stand whole, above the other row.
        OrvButtonBox *main = details->mainButtonBox();
        QCOMPARE(main->orientation() == Qt::Vertical,
                 main->minimumSizeHintFor(Qt::Horizontal).width() > details->contentsRect().width());
        QVERIFY(main->geometry().bottom() < details->detailButtonBox()->geometry().top());
        QVERIFY(!frame(1)->geometry().intersects(details->geometry()));
        // The description keeps its styled inset from the edges of its panel.
        const ZuEpgScrollableWidget *info = details->scrollWidget();
        QVERIFY(info->contentsMargins().left() > 0 && info->contentsMargins().top() > 0);
        QVERIFY(info->descriptionRect().left() >= info->contentsMargins().left());
        // A row's time, a name of a usual length and the gaps around them,
        // a line's height each.
        const QString name = QStringLiteral("Жить здорово!");
        const QFontMetrics metrics(frame(1)->listView()->font());
        const int row =
            metrics.horizontalAdvance(QStringLiteral("20:05")) + metrics.horizontalAdvance(name) + 2 * metrics.height();
        QVERIFY2(list.width() >= row, qPrintable(QStringLiteral("%1 < %2 for %3").arg(list.width()).arg(row).arg(name)));
    }
};

QTEST_MAIN(tst_EpgModule)
#include "tst_epgmodule.moc"

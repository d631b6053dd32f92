// The TV views' makers: names, renders and settings of each view, the
// barker panel, the programme strip's arrows, and the programme details
// window wired to its action controller over the real programme model,
// each connection proven by its signal.

#include "catalogue/views/orvzuprogramactioncontroller.h"
#include "catalogue/views/tvviewfactory.h"
#include "resources/orvresourcepaths.h"
#include "detailrecords.h"
#include "programstyles.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrenderbuttonwidget.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/stylevaluetypes.h"
#include "tvscreens/widgets/epginfowidget.h"
#include "tvscreens/widgets/orvzuepgdetailswindow.h"
#include "models/orvstandarditem.h"
#include "models/orvstandarditemmodel.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/orvzustandardbuttons.h"
#include "windowkeys.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QResource>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

using SB = OrvZuStandardButtons;

namespace {

// The module a programme card's controller belongs to.
class TvViewTestModule : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void requestAction(const QString &action);
};

using ViewMaker = OrvZuContentInfoFrame *(*)(QWidget *, QWidget *);

const struct
{
    const char *row;
    ViewMaker make;
    // The class's own name where the view gets none.
    const char *frameName;
    // The list's render: its own name for an item render, the name of the
    // compound's default render for a view render.
    const char *listRender;
    bool itemRender;
    // Empty: no information panel.
    const char *infoRender;
    bool detail;
} tvViews[] = {
    {"channels", [](QWidget *p, QWidget *) { return createChannelView(p); }, "ChannelFrame", "ChannelRender", true,
     "ProgramInfoPanelRender", false},
    {"olympic channels", [](QWidget *p, QWidget *) { return createOlympicChannelView(p); }, "OrvZuContentInfoFrame",
     "ChannelRender", true, "ProgramInfoPanelRender", false},
    {"programmes", [](QWidget *p, QWidget *) { return createProgramView(p); }, "OrvZuContentInfoFrame", "ProgramRender", false,
     "ProgramInfoPanelRender", false},
    {"sport events", [](QWidget *p, QWidget *) { return createSportEventView(p); }, "SportEventFrame", "SportEventRender", false,
     "ProgramInfoPanelRender", false},
    {"favourite programmes", createFavouriteProgramView, "OrvZuContentInfoFrame", "ProgramRender", true, "", true},
    {"records", createRecordsView, "RecordsFrame", "RecordedProgramRender", false, "ServerAndHddQuotaRender", true},
    {"reminders", createRemindersView, "RemindersFrame", "RemindProgramRender", false, "ProgramInfoPanelRender", true},
};

QString listRenderName(OrvRender *render)
{
    if (auto *compound = qobject_cast<OrvCompoundRender *>(render))
        return compound->defaultRender() ? compound->defaultRender()->objectName() : QString();
    return render ? render->objectName() : QString();
}

} // namespace

class tst_TvViewFactory : public QObject
{
    Q_OBJECT

    static QString focusName()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

private Q_SLOTS:
    // The pictures come from the style bundle, as the program loads it.
    void initTestCase()
    {
        QVERIFY(QResource::registerResource(QStringLiteral(ORV_UI_BUILD_DIR "/")
                                            + OrvResourcePaths::localBundleFileName(true)));
    }

    void views_data()
    {
        QTest::addColumn<int>("view");
        for (int i = 0; i < int(std::size(tvViews)); ++i)
            QTest::newRow(tvViews[i].row) << i;
    }
    void views()
    {
        QFETCH(int, view);
        const auto &expected = tvViews[view];
        QWidget parent;
        auto *detail = new QWidget;
        OrvZuContentInfoFrame *frame = expected.make(&parent, detail);
        QCOMPARE(frame->parentWidget(), &parent);
        QCOMPARE(frame->objectName(), QString::fromLatin1(expected.frameName));
        OrvRender *render = frame->listView()->itemRender();
        QVERIFY(render);
        QCOMPARE(render->parent(), frame);
        QCOMPARE(listRenderName(render), QString::fromLatin1(expected.listRender));
        // Only an item render is remembered by the frame.
        QCOMPARE(frame->itemRender() == render, expected.itemRender);
        QCOMPARE(qobject_cast<OrvCompoundRender *>(render) != nullptr,
                 !expected.itemRender && qstrcmp(expected.row, "reminders") != 0);
        OrvRenderWidget *info = frame->infoRenderWidget();
        QCOMPARE(info != nullptr, qstrlen(expected.infoRender) > 0);
        if (info)
            QCOMPARE(info->render()->objectName(), QString::fromLatin1(expected.infoRender));
        QCOMPARE(frame->detailWidget() == detail, expected.detail);
        if (expected.detail)
            QVERIFY(detail->isHidden());
        else
            delete detail;
        const bool records = qstrcmp(expected.row, "records") == 0;
        QCOMPARE(frame->listView()->uniformItemSizes(), !records);
        if (records)
            QCOMPARE(frame->listView()->autoScrollMargin(), 0);
    }

    // The information panel shows the list's selected row.
    void channelInfoFollowsTheList()
    {
        QWidget parent;
        OrvZuContentInfoFrame *frame = createChannelView(&parent);
        OrvStandardItemModel model;
        model.setItems({OrvStandardItem(QStringLiteral("Первый канал")), OrvStandardItem(QStringLiteral("Sport HD"))});
        frame->setModel(&model);
        frame->setCurrentAndSelectedIndex(model.index(1, 0));
        QCOMPARE(frame->infoRenderWidget()->contentIndex(), model.index(1, 0));
    }

    // The quota panel at its small-screen width: every text wraps inside it
    // with all its lines shown, the disk below the network quota, also once
    // the network quota comes after the disk.
    void quotaPanelWrapsInsideItsWidth()
    {
        QWidget parent;
        OrvZuContentInfoFrame *frame = createRecordsView(&parent, new QWidget);
        frame->setFont(QFont(QStringLiteral("DejaVu Sans"), 16));
        frame->setGeometry(0, 0, 648, 500);
        frame->setInfoWidgetWidth(200);
        QStandardItemModel quota;
        auto *row = new QStandardItem;
        row->setData(QStringLiteral("\nЖёсткий диск:\n120,0 ГБ из 500,0 ГБ"), 36);
        quota.appendRow(row);
        OrvRenderWidget *panel = frame->infoRenderWidget();
        // Built as the styles come.
        QEvent styled{QEvent::Type(OrvAbstractItemView::StylesAppliedEvent)};
        QCoreApplication::sendEvent(panel, &styled);
        panel->connectToModel(&quota);
        panel->setContentIndex(quota.index(0, 0));
        row->setData(QStringLiteral("40,0 ГБ"), 32);
        row->setData(QStringLiteral("12,5 ГБ"), 33);
        QCOMPARE(panel->width(), 200);
        const OrvRenderOption option = panel->renderOptions();
        QRect above;
        for (const char *name : {"server-quota", "hdd-quota"}) {
            const OrvRenderItem *text = panel->render()->item(QLatin1String(name));
            QVERIFY(text);
            const QRect shown = text->boundingRect(option);
            const QSize needed = text->sizeHint(option, option.index);
            QVERIFY2(needed.width() <= panel->contentsRect().width(), name);
            QCOMPARE(shown.size(), needed);
            QVERIFY(panel->contentsRect().contains(shown));
            QVERIFY(shown.top() > above.bottom());
            above = shown;
        }
    }

    // With the program's styles an empty channel list says so in light
    // type on the list's dark ground, at both resolutions.
    // A programme row's line of time and title sits in the middle of the
    // row, and the focus bar lies on the row: the bar is not low against
    // the text, at either screen's style, also scrolled down the list.
    void programmeTextSitsInItsFocusBar_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::newRow("1280x720") << true;
        QTest::newRow("720x576") << false;
    }
    void programmeTextSitsInItsFocusBar()
    {
        QFETCH(bool, highDefinition);
        const StyleBundleSwap bundle(QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(true),
                                     QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(highDefinition));
        QVERIFY(bundle.isInPlace());
        // The view does not own its frame: it must outlive the view.
        OrvRectDecorator bar;
        bar.setOutlineWidth(3);
        bar.setFillingRole(QPalette::Highlight);
        QWidget parent;
        parent.resize(highDefinition ? QSize(1280, 720) : QSize(720, 576));
        OrvZuContentInfoFrame *frame = createProgramView(&parent);
        QString failed;
        QVERIFY2(applyProgramStyles(&parent, highDefinition, &failed), qPrintable(failed));
        QCoreApplication::sendPostedEvents();
        QStandardItemModel model;
        for (int i = 0; i < 30; ++i) {
            auto *item = new QStandardItem(i % 2 ? QStringLiteral("Пусть говорят") : QStringLiteral("Время покажет"));
            item->setData(QDateTime(QDate(2024, 3, 1), QTime(6, 0)).addSecs(i * 1800), 33);
            model.appendRow(item);
        }
        frame->setSelectionFrame(&bar);
        frame->setModel(&model);
        frame->setGeometry(parent.rect());
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        OrvListView *list = frame->listView();
        for (int row : {0, 4, 25}) {
            frame->setCurrentIndex(model.index(row, 0));
            const QRect rowRect = list->currentItemRect();
            QVERIFY(list->rect().contains(rowRect));
            OrvRenderOption option;
            option.initFrom(list);
            option.font = list->font();
            option.rect = rowRect;
            option.index = model.index(row, 0);
            QCOMPARE(bar.boundingRect(option), rowRect.adjusted(-3, -3, 3, 3));
            QImage canvas(list->size(), QImage::Format_ARGB32_Premultiplied);
            QRect text;
            {
                QPainter painter(&canvas);
                painter.setFont(option.font);
                option.paintedRect = &text;
                list->itemRender()->paint(&painter, option, option.index);
            }
            QVERIFY(!text.isEmpty());
            const int above = text.top() - rowRect.top();
            const int below = rowRect.bottom() - text.bottom();
            QVERIFY2(above >= 0 && below >= 0 && qAbs(above - below) <= 1,
                     qPrintable(QStringLiteral("row %1: %2 px above the text, %3 below").arg(row).arg(above).arg(below)));
        }
    }

    // The programme panel's heading is written in the lists' headings' type
    // (their size and weight), in capitals, at both resolutions.
    void programmePanelHeadingHasTheHeadingType_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::newRow("1280x720") << true;
        QTest::newRow("720x576") << false;
    }
    void programmePanelHeadingHasTheHeadingType()
    {
        QFETCH(bool, highDefinition);
        const StyleBundleSwap bundle(QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(true),
                                     QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(highDefinition));
        QVERIFY(bundle.isInPlace());
        QWidget parent;
        parent.resize(highDefinition ? QSize(1280, 720) : QSize(720, 576));
        OrvZuContentInfoFrame *frame = createRemindersView(&parent, nullptr);
        auto *listHeading = new QLabel(&parent);
        listHeading->setObjectName(QStringLiteral("OrvZuHeaderWidget_Header"));
        QString failed;
        QVERIFY2(applyProgramStyles(&parent, highDefinition, &failed), qPrintable(failed));
        QCoreApplication::sendPostedEvents();
        OrvItemRender *render = frame->infoRenderWidget()->render();
        QVERIFY(render);
        render->reInit();
        auto *heading = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("date")));
        QVERIFY(heading);
        QCOMPARE(heading->fontSize(), listHeading->font().pointSize());
        QCOMPARE(QFont::Weight(ValueTypes::qtWeightFromStyleWeight(heading->fontWeight())), listHeading->font().weight());
        QStandardItemModel model;
        auto *programme = new QStandardItem(QStringLiteral("Время покажет"));
        programme->setData(QStringLiteral("сейчас в эфире"), 77);
        model.appendRow(programme);
        OrvRenderOption option;
        option.initFrom(frame->infoRenderWidget());
        QCOMPARE(heading->itemText(model.index(0, 0), option), QStringLiteral("СЕЙЧАС В ЭФИРЕ"));
    }

    void emptyChannelListIsReadable_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::newRow("1280x720") << true;
        QTest::newRow("720x576") << false;
    }
    void emptyChannelListIsReadable()
    {
        QFETCH(bool, highDefinition);
        const StyleBundleSwap bundle(QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(true),
                                     QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(highDefinition));
        QVERIFY(bundle.isInPlace());
        QWidget parent;
        parent.resize(highDefinition ? QSize(1280, 720) : QSize(720, 576));
        OrvZuContentInfoFrame *frame = createChannelView(&parent);
        QString failed;
        QVERIFY2(applyProgramStyles(&parent, highDefinition, &failed), qPrintable(failed));
        QCoreApplication::sendPostedEvents();
        OrvStandardItemModel model;
        frame->setModel(&model);
        frame->setGeometry(parent.rect());
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QLabel *empty = frame->emptyLabel();
        QVERIFY(empty);
        QVERIFY(empty->isVisible());
        QCOMPARE(empty->text(), QCoreApplication::translate("TvViewFactory", "NO_CHANNELS"));
        const QColor text = empty->palette().color(QPalette::WindowText);
        const QColor ground = frame->listView()->palette().color(QPalette::Window);
        QVERIFY2(text.lightness() - ground.lightness() > 128, qPrintable(text.name() + QLatin1Char(' ') + ground.name()));
    }

    void barkerPanel()
    {
        QWidget parent;
        OrvRenderButtonWidget *panel = createBarkerPanel(&parent);
        QCOMPARE(panel->objectName(), QStringLiteral("BarkerPanel"));
        QCOMPARE(panel->render()->objectName(), QStringLiteral("BarkerPanelRender"));
        QCOMPARE(panel->buttonBox()->objectName(), QStringLiteral("BarkerButtons"));
        QCOMPARE(panel->buttonAlignment(), Qt::Alignment(Qt::AlignBottom));
        QVERIFY(panel->hasDynamicLayout());
    }

    void viewFromStartButton()
    {
        QWidget parent;
        OrvButtonBox *box = createViewFromStartButton(&parent);
        QCOMPARE(box->parentWidget(), &parent);
        QCOMPARE(box->buttonCount(), 1);
        QVERIFY(box->containsButton(SB::VIEW_PROGRAM_FROM_START));
        QCOMPARE(box->buttonCaptions(), QStringList{QStringLiteral("VIEW_PROGRAM_FROM_START")});
        QVERIFY(!box->userData(SB::VIEW_PROGRAM_FROM_START).isValid());
    }

    // The arrows exist as pictures and show beside a current row that has
    // neighbours; the strip fills its background with Dark.
    void epgInfoArrows()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/style/pix/epginfo/arrow_left.png")));
        QVERIFY(QFile::exists(QStringLiteral(":/style/pix/epginfo/arrow_left_selected.png")));
        QWidget parent;
        parent.resize(1280, 720);
        Zu::EpgInfoWidget *strip = createEpgInfoWidget(&parent);
        QCOMPARE(strip->backgroundRole(), QPalette::Dark);
        QVERIFY(strip->autoFillBackground());
        OrvStandardItemModel model;
        model.setItems({OrvStandardItem(QStringLiteral("a")), OrvStandardItem(QStringLiteral("b")),
                        OrvStandardItem(QStringLiteral("c"))});
        strip->setModel(&model);
        strip->setCurrentIndex(model.index(1, 0));
        const QSize arrow = QPixmap(QStringLiteral(":/style/pix/epginfo/arrow_left.png")).size();
        QVERIFY(!arrow.isEmpty());
        QCOMPARE(strip->arrowRect(Qt::LeftEdge).size(), arrow);
        QCOMPARE(strip->arrowRect(Qt::RightEdge).size(), arrow);
    }

    // Hidden, on Shadow, and redrawn when a picture arrives (the
    // connection names a slot the window has).
    void epgDetailsWindow()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("No such slot")));
        QWidget parent;
        OrvZuEPGDetailsWindow *window = createEpgDetailsWindow(&parent);
        QCOMPARE(window->parentWidget(), &parent);
        QVERIFY(window->isHidden());
        QCOMPARE(window->backgroundRole(), QPalette::Shadow);
    }

    // The window's buttons reach the controller (a reminder through real
    // keys), the controller's actions leave as the module's signal, the
    // window's content index becomes the controller's, and the model's
    // field change rebuilds the window's buttons.
    void actionControllerWiring()
    {
        DetailRecords::Guide guide;
        QWidget top;
        top.resize(1280, 720);
        TvViewTestModule module;
        OrvZuEPGDetailsWindow *window = createEpgDetailsWindow(&top);
        window->setGeometry(40, 40, 1200, 640);
        OrvZuProgramActionController *controller = createProgramActionController(window, &module, &guide.model);
        QCOMPARE(controller->parent(), &module);
        QCOMPARE(controller->model(), &guide.model);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));

        const QModelIndex future = guide.index(DetailRecords::FutureRow);
        window->setContentIndex(future);
        QCOMPARE(controller->currentIndex(), future);
        window->open();

        QSignalSpy actions(&module, &TvViewTestModule::requestAction);
        Q_EMIT window->buttonPressed(SB::TV_PROGRAM);
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.first().first().toString(), QStringLiteral("linkTo?epgForChannelId=5"));

        OrvButtonBox *detail = window->detailButtonBox();
        QTRY_COMPARE(focusName(), QStringLiteral("OrvZuEPGDetailsWindow_MainButtonBox"));
        WindowKeys::press(window, Qt::Key_Down);
        QTRY_COMPARE(focusName(), QStringLiteral("OrvZuDetailsWindow_DetailButtonBox"));
        for (int i = 0; i < detail->buttonCount() && detail->currentButton() != SB::REMIND_ABOUT_PROGRAM; ++i)
            WindowKeys::press(window, Qt::Key_Right);
        QCOMPARE(detail->currentButton(), int(SB::REMIND_ABOUT_PROGRAM));
        guide.source.flags[QStringLiteral("isNotification")] = {1};
        WindowKeys::press(window, Qt::Key_Return);
        QCOMPARE(guide.source.actions, QStringList{QStringLiteral("addProgramReminder 1")});
        QVERIFY(detail->containsButton(SB::NO_REMIND_ABOUT_PROGRAM));
        QCOMPARE(detail->currentButton(), int(SB::NO_REMIND_ABOUT_PROGRAM));
    }
};

QTEST_MAIN(tst_TvViewFactory)
#include "tst_tvviewfactory.moc"

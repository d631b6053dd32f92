// The services and account screen on the real platform client and service
// matrix (simulator), driven by keys through the window system: the
// category column for each kind of account, instructions, the card's ends,
// the balance lines and the account actions with their requests.

#include "settings/account/orvzuservicemodule.h"

#include "app/core/applicationservices.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/paymentsystemaccess.h"
#include "commerce/ulpacardpaymentgateway.h"
#include "settings/account/cardpaymentservice.h"
#include "core/orvconfig.h"
#include "core/orvkeycodes.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "operations/serviceoperationbase.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/orvsdpbonuses.h"
#include "resources/orvresourcepaths.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvtextbrowser.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvtextbrowserwindow.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include "orvlogcapture.h"
#include "recordinguishell.h"
#include "sdptypedroutes.h"
#include "subscriptionrig.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "widgets/windows/orvzuheaderwidget.h"
#include "windowkeys.h"

#include <QtCore/QBuffer>
#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <memory>

namespace {
const int BasicActiveId = 1;    // basic TV package on the account
const int SecondaryId = 2;      // secondary TV package, not on the account
const int BasicOtherId = 3;     // basic TV package, not on the account
const int BundleActiveId = 4;   // bundle on the account
const int KaraokeId = 5;        // karaoke subscription, not on the account
const QString ConfirmId = QStringLiteral("ServiceOperationBase_ConfirmNotificationId");
// The secondary package's name and text where a test needs long ones.
const QString LongName = QStringLiteral("Кино и сериалы: премьеры каждую неделю в отличном качестве, без рекламы");
const QString LongDescription = QStringLiteral("Фильмы и сериалы без рекламы, премьеры каждую неделю.");
const char RestoreRoute[] = "ServiceAccount/restore_activation_data_request";
const char StateRoute[] = "ServiceAccount/service_account_state_upd_request";

using Ids = QList<int>;

// The shell's module activations, as "activate <name> <instructions>".
class ServiceShellDouble : public OperationsControllerDouble
{
public:
    void activateModule(const QString &name, const QString &text) override
    {
        calls << QStringLiteral("activate ") + name + QLatin1Char(' ') + text;
    }
};

// The payment pieces the composition root hands out.
class ReplenishServices : public Zu::ApplicationServices
{
public:
    Zu::CardPaymentService *cards = nullptr;
    Zu::CardPaymentService *cardPaymentService() const override { return cards; }
};

class ReplenishPaymentSystem : public Zu::PaymentSystemAccess
{
public:
    Ulpa::CardPaymentGateway *gateway = nullptr;
    void checkAvailability() override { }
    StatusPolling statusPolling() const override { return {}; }
    void setStatusPolling(const StatusPolling &) override { }
    Ulpa::CardPaymentGateway *cardPaymentGateway() const override { return gateway; }
};

void setFeature(const QString &name, bool on)
{
    if (!OrvConfig::instance()) {
        QBuffer empty;
        empty.open(QIODevice::ReadOnly);
        OrvConfig::init(&empty);
    }
    OrvConfig::instance()->insert(QStringLiteral("Feature"), name, on);
}
} // namespace

class tst_OrvZuServiceModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<SubscriptionRig> rig;
    std::unique_ptr<RecordingUiShell> shell;
    ServiceShellDouble controller;
    std::unique_ptr<Orv::SdpBonuses> bonuses;
    std::unique_ptr<Sdp::PurchaseModule> purchases;
    std::unique_ptr<QWidget> root;
    std::unique_ptr<OrvApplicationModuleController> modules;
    QPointer<OrvZuServiceModule> module;

    OrvSDP *client() const { return rig->client(); }
    OrvSDPAccount &account() const { return rig->client()->account(); }
    OrvZuCategorizedContentWindow *window() const { return qobject_cast<OrvZuCategorizedContentWindow *>(module->view()); }
    int state() const { return module->controller()->currentState(); }
    OrvTextBrowserWindow *card() const
    {
        return window()->findChild<OrvTextBrowserWindow *>(QStringLiteral("ServiceDetailWidget"));
    }
    void key(int code) { WindowKeys::press(window(), code); }
    Ids categories() const
    {
        Ids ids;
        const QAbstractItemModel *model = window()->categoryModel();
        for (int row = 0; model && row < model->rowCount(); ++row)
            ids << model->index(row, 0).data(32).toInt();
        return ids;
    }
    QStringList contentTexts(int view, int role = 0) const
    {
        QStringList texts;
        const QAbstractItemModel *model = window()->view(view)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, 0).data(role).toString();
        return texts;
    }
    // Every notice queued on the engine or through the toolkit, as
    // "header|text".
    QString notices() const
    {
        QStringList all = rig->queued();
        for (const OrvUiNotification &n : std::as_const(shell->notifications))
            all << n.header + QLatin1Char('|') + n.text;
        return all.join(QLatin1Char('\n'));
    }
    // The screen built at a screen size and styled as the program styles it.
    bool buildStyled(bool hd, const QSize &screen, OrvStyleManager *manager)
    {
        build();
        root->resize(screen);
        window()->setGeometry(root->rect());
        manager->addObjectRoot(root.get());
        const bool loaded = manager->loadStyle(OrvResourcePaths::coreStylePrefix(hd) + QStringLiteral("data/style.xml"));
        if (!loaded)
            qWarning() << manager->errorString();
        return loaded;
    }
    void build()
    {
        root = std::make_unique<QWidget>();
        root->resize(1280, 720);
        modules = std::make_unique<OrvApplicationModuleController>(nullptr);
        module = new OrvZuServiceModule(bonuses.get(), nullptr);
        module->initView(root.get());
        modules->addModule(module, QStringLiteral("Service"));
        root->show();
        QApplication::setActiveWindow(root.get());
        QVERIFY(QTest::qWaitForWindowActive(root.get()));
    }
    bool open(const QString &instruction = QString())
    {
        return modules->activateModule(QStringLiteral("Service"), instruction, nullptr);
    }
    // Moves the column's cursor onto the category by keys.
    void goToCategory(int id)
    {
        const int row = int(categories().indexOf(id));
        QVERIFY2(row >= 0, "no such category");
        while (window()->currentCategoryIndex().row() > row)
            key(Qt::Key_Up);
        while (window()->currentCategoryIndex().row() < row)
            key(Qt::Key_Down);
        QCOMPARE(window()->currentCategoryId().toInt(), id);
    }

private Q_SLOTS:
    void init()
    {
        setFeature(QStringLiteral("noOtherServiceActions"), false);
        setFeature(QStringLiteral("accountBlockingEnabled"), true);
        setFeature(QStringLiteral("deviceGroupVisible"), false);
        rig = std::make_unique<SubscriptionRig>();
        shell = std::make_unique<RecordingUiShell>();
        SdpServiceRoutes &routes = rig->platform.routes;
        routes.services.clear();
        routes.states.clear();
        const auto add = [&routes](int id, const QString &type, const QString &name, int price, bool basic) {
            routes.add(id, type,
                       {{QStringLiteral("name"), name},
                        {QStringLiteral("price"), QString::number(price)},
                        {QStringLiteral("subscribeMode"), QStringLiteral("1")},
                        {QStringLiteral("sortOrder"), QString::number(id)},
                        {QStringLiteral("duration"), QString::number(30 * 86400)},
                        {QStringLiteral("plType"), QStringLiteral("subscribe")},
                        {QStringLiteral("isBasic"), basic ? QStringLiteral("true") : QStringLiteral("false")}});
        };
        add(BasicActiveId, QStringLiteral("CHANNELPACKAGE"), QStringLiteral("Базовый"), 29900, true);
        add(SecondaryId, QStringLiteral("CHANNELPACKAGE"), QStringLiteral("Кино & Sport #1"), 19900, false);
        if (QByteArrayView(QTest::currentTestFunction()) == "activeMarkEndsItsRow")
            routes.services[BasicActiveId].fields.insert(QStringLiteral("name"), LongName);
        if (QByteArrayView(QTest::currentTestFunction()) == "cardBesideTheList"
            || QByteArrayView(QTest::currentTestFunction()) == "packageRowsAreAsHighAsTheirLines") {
            routes.services[SecondaryId].fields.insert(QStringLiteral("name"), LongName);
            routes.services[SecondaryId].fields.insert(QStringLiteral("description"), LongDescription);
        }
        add(BasicOtherId, QStringLiteral("CHANNELPACKAGE"), QStringLiteral("Детский"), 9900, true);
        add(BundleActiveId, QStringLiteral("BUNDLEPACKAGE"), QStringLiteral("Пауза"), 5000, false);
        add(KaraokeId, QStringLiteral("KARAOKEABONEMENT"), QStringLiteral("Караоке"), 15000, false);
        const unsigned now = routes.now;
        routes.setState(BasicActiveId, 1, now - 86400, now + 30 * 86400);
        routes.setState(BundleActiveId, 1, now - 86400, now + 30 * 86400);
        QVERIFY(rig->start());
        account().activationNumber = QStringLiteral("100200300");
        rig->operations->context.setAppController(&controller);
        controller.calls.clear();
        bonuses = std::make_unique<Orv::SdpBonuses>(nullptr);
    }
    void cleanup()
    {
        if (modules) {
            modules->exitAllActive();
            modules->takeModule(QStringLiteral("Service"));
        }
        delete module.data();
        modules.reset();
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        purchases.reset();
        bonuses.reset();
        client()->setDeviceType(0);
        shell.reset();
        rig->operations->context.setAppController(&rig->operations->controller);
        rig.reset();
    }

    // The column for each kind of account.
    void categoryList_data()
    {
        QTest::addColumn<bool>("ott");
        QTest::addColumn<bool>("financial");
        QTest::addColumn<bool>("noOtherActions");
        QTest::addColumn<bool>("bonusVisible");
        QTest::addColumn<Ids>("ids");
        const Ids packages{15, 16, 18, 19, 20, 21, 26, 6, 4};
        QTest::newRow("managed, financial account") << false << true << false << false << packages + Ids{25, 24};
        QTest::newRow("managed, no financial account") << false << false << false << false << packages + Ids{24};
        QTest::newRow("ott, no financial account: bank cards first") << true << false << false << false << Ids{28} + packages + Ids{24};
        QTest::newRow("ott, financial account") << true << true << false << false << packages + Ids{25, 24};
        QTest::newRow("no other actions") << false << true << true << false << packages + Ids{25};
        QTest::newRow("bonus programme visible") << false << true << false << true << packages + Ids{25, 24, 11};
    }
    void categoryList()
    {
        QFETCH(bool, ott);
        QFETCH(bool, financial);
        QFETCH(bool, noOtherActions);
        QFETCH(bool, bonusVisible);
        QFETCH(Ids, ids);
        client()->setDeviceType(ott ? int(Sdp::OttSetTopBox) : 0);
        account().isOss = financial;
        setFeature(QStringLiteral("noOtherServiceActions"), noOtherActions);
        bonuses->setOfferBonusProgram(bonusVisible);
        build();
        QVERIFY(open());
        QCOMPARE(categories(), ids);
        QCOMPARE(state(), 0);
    }

    // The end-to-end path: the column, a package list with its prices, the
    // card, and back out by Back.
    void keysOpenPackagesWithPrices()
    {
        build();
        QVERIFY(open());
        goToCategory(19);
        key(Qt::Key_Return);
        QCOMPARE(state(), 1);
        QCOMPARE(contentTexts(0), (QStringList{QStringLiteral("Детский"), QStringLiteral("Кино & Sport #1"),
                                               QStringLiteral("Базовый")}));
        QCOMPARE(contentTexts(0, 38), (QStringList{priceToText(9900, QLocale::LongFormat, Nominative),
                                                   priceToText(19900, QLocale::LongFormat, Nominative),
                                                   priceToText(29900, QLocale::LongFormat, Nominative)}));
        key(Qt::Key_Return);
        QCOMPARE(state(), 2);
        QCOMPARE(window()->state(), 2);
        QVERIFY(card()->isVisible());
        QCOMPARE(card()->contentIndex().data(32).toInt(), BasicOtherId);
        key(Orv::Key_Back);
        QCOMPARE(state(), 1);
        key(Orv::Key_Back);
        QCOMPARE(state(), 0);
        QSignalSpy exits(module.data(), &OrvApplicationModule::exit);
        key(Orv::Key_Back);
        QCOMPARE(exits.size(), 1);
        QCOMPARE(state(), 3);
    }

    // With the program's style at either size, the card of a long-named
    // package opens beside the list, not over it, with its title, text and
    // buttons inside it.
    void cardBesideTheList_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::addColumn<QSize>("screen");
        QTest::newRow("HD") << true << QSize(1280, 720);
        QTest::newRow("SD") << false << QSize(720, 576);
    }
    void cardBesideTheList()
    {
        QFETCH(bool, hd);
        QFETCH(QSize, screen);
        OrvStyleManager manager;
        QVERIFY(buildStyled(hd, screen, &manager));
        QVERIFY(open(QStringLiteral("linkTo?serviceId=%1").arg(SecondaryId)));
        QCOMPARE(state(), 2);
        OrvTextBrowserWindow *card = this->card();
        QVERIFY(card->isVisible());
        QVERIFY(window()->rect().contains(card->geometry()));
        const OrvZuContentFrame *list = window()->view(window()->activeViewIndex());
        QVERIFY(list->isVisible());
        QVERIFY(!list->geometry().intersects(card->geometry()));
        // The card takes the category column's room, not the list's: the
        // list keeps a third of the screen at either size.
        QVERIFY(!window()->categoryPanel()->isVisible());
        // The screen keeps its title over the list.
        const QString screenTitle = window()->categoryPanel()->headerWidget()->headerText();
        QVERIFY(!screenTitle.isEmpty());
        QCOMPARE(window()->headerWidget()->headerText(), screenTitle);
        QVERIFY(window()->headerWidget()->isVisible());
        QVERIFY2(list->width() >= safeContentsRect(window()).width() / 3, qPrintable(QString::number(list->width())));

        const QRect inside = card->contentsRect();
        const QRect title = card->render()->item(QStringLiteral("name"))->boundingRect(card->renderOptions());
        QVERIFY(!screenTitle.isEmpty());
        QVERIFY(inside.contains(title));
        QCOMPARE(card->text(), LongDescription);
        const QRect text = card->textBrowser()->geometry();
        QVERIFY(inside.contains(text));
        QVERIFY(text.top() > title.top());
        QVERIFY(text.width() > inside.width() / 2);
        int buttons = 0;
        for (const OrvButtonBox *box : card->findChildren<OrvButtonBox *>()) {
            if (!box->isVisible())
                continue;
            // The box's margins may reach into the card's; its buttons stay inside.
            QVERIFY(card->rect().contains(box->geometry()));
            for (int i = 0; i < box->buttonCount(); ++i, ++buttons) {
                QVERIFY2(box->contentsRect().contains(box->buttonRect(i)), qPrintable(box->buttonCaptions().value(i)));
                QVERIFY2(inside.contains(box->buttonRect(i).translated(box->pos())), qPrintable(box->buttonCaptions().value(i)));
            }
        }
        QVERIFY(buttons >= 2);
        // Closed, the column is back beside the list.
        key(Orv::Key_Back);
        QCOMPARE(state(), 1);
        QVERIFY(window()->categoryPanel()->isVisible());
        QCOMPARE(window()->headerWidget()->headerText(), QString());
        QTRY_VERIFY(list->geometry().left() > window()->categoryPanel()->geometry().right());
    }

    // The subscribed packages: the account's number stands with the balance
    // above the list, which runs from the column to the safe area's edge at
    // either size; a package's rows stand clear of the next one's.
    void activePackagesKeepTheirRoom()
    {
        QFETCH(bool, hd);
        QFETCH(QSize, screen);
        account().serviceAccountNumber = QStringLiteral("100200300");
        OrvStyleManager manager;
        QVERIFY(buildStyled(hd, screen, &manager));
        QVERIFY(open());
        goToCategory(15);
        key(Qt::Key_Right);
        const OrvZuContentFrame *frame = window()->view(window()->activeViewIndex());
        QVERIFY(frame && frame->isVisible());
        const auto *header = window()->findChild<QLabel *>(QStringLiteral("InfoHeader"));
        QVERIFY(header && header->isVisible());
        QCOMPARE(header->text().section(QLatin1Char('\n'), -1), QStringLiteral("ACCOUNT_NUMBER: 100200300"));
        QVERIFY(frame->geometry().top() > header->geometry().bottom());
        // The balance lines stand clear of the list under them.
        const int clear = frame->geometry().top() - (header->y() + header->contentsRect().bottom()) - 1;
        QVERIFY2(clear >= 8, qPrintable(QString::number(clear)));
        const QRect safe = safeContentsRect(window());
        const OrvListView *list = frame->listView();
        const QRect shown(list->mapTo(window(), QPoint(0, 0)), list->size());
        QVERIFY(safe.contains(shown));
        QCOMPARE(shown.right(), safe.right());
        QVERIFY(shown.left() > window()->categoryPanel()->geometry().right());
        const QAbstractItemModel *packages = list->model();
        QCOMPARE(packages->rowCount(), 2);
        const int gap = list->visualRect(packages->index(1, 0)).top() - list->visualRect(packages->index(0, 0)).bottom() - 1;
        QVERIFY2(gap >= 8, qPrintable(QString::number(gap)));
    }
    void activePackagesKeepTheirRoom_data() { cardBesideTheList_data(); }

    // Each package's row is as high as its lines, with the program's style
    // at either size: one without a description leaves no gap under its price.
    void packageRowsAreAsHighAsTheirLines()
    {
        QFETCH(bool, hd);
        QFETCH(QSize, screen);
        OrvStyleManager manager;
        QVERIFY(buildStyled(hd, screen, &manager));
        QVERIFY(open());
        goToCategory(19);
        key(Qt::Key_Right);
        const OrvListView *list = window()->view(window()->activeViewIndex())->listView();
        const QStringList names = contentTexts(window()->activeViewIndex());
        const QModelIndex bare = list->model()->index(names.indexOf(QStringLiteral("Детский")), 0);
        const QModelIndex described = list->model()->index(names.indexOf(LongName), 0);
        QVERIFY(bare.isValid() && described.isValid());
        const int bareHeight = list->visualRect(bare).height();
        const int describedHeight = list->visualRect(described).height();
        QVERIFY2(bareHeight > 0 && bareHeight < describedHeight,
                 qPrintable(QStringLiteral("%1 px without a description, %2 px with one").arg(bareHeight).arg(describedHeight)));
    }
    void packageRowsAreAsHighAsTheirLines_data() { cardBesideTheList_data(); }

    // An active package's mark stands inside its row at the row's right end
    // (inside its text margin)
    // at either size; a long name ends before it.
    void activeMarkEndsItsRow()
    {
        QFETCH(bool, hd);
        QFETCH(QSize, screen);
        OrvStyleManager manager;
        QVERIFY(buildStyled(hd, screen, &manager));
        QVERIFY(open());
        goToCategory(15);
        key(Qt::Key_Right);
        const OrvListView *list = window()->view(window()->activeViewIndex())->listView();
        auto *render = qobject_cast<OrvItemRender *>(list->itemRender());
        QVERIFY(render);
        QCOMPARE(render->objectName(), QStringLiteral("ServiceRender"));
        const QModelIndex active = list->model()->index(contentTexts(window()->activeViewIndex()).indexOf(LongName), 0);
        QVERIFY(active.isValid());
        QVERIFY(active.data(39).toBool());
        OrvRenderOption option;
        option.initFrom(list);
        option.index = active;
        option.rect = QRect(QPoint(0, 0), list->visualRect(active).size());
        render->relayout(option);
        const QRect mark = render->item(QStringLiteral("active-indicator-icon"))->rect();
        QVERIFY(!mark.isEmpty());
        QVERIFY2(option.rect.contains(mark),
                 qPrintable(QStringLiteral("mark at %1, row %2 px wide").arg(mark.left()).arg(option.rect.width())));
        // At the row's end, no further in than the row's text margin.
        QVERIFY2(option.rect.right() - mark.right() <= 16,
                 qPrintable(QStringLiteral("mark ends at %1, row at %2").arg(mark.right()).arg(option.rect.right())));
        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        QRect name;
        option.paintedRect = &name;
        render->item(QStringLiteral("name"))->paint(&painter, option, active);
        QVERIFY(!name.isEmpty());
        QVERIFY2(name.right() < mark.left(),
                 qPrintable(QStringLiteral("name to %1, mark from %2").arg(name.right()).arg(mark.left())));
    }
    void activeMarkEndsItsRow_data() { cardBesideTheList_data(); }

    // Every kind of instruction: the result, the category shown and the
    // controller's state afterwards.
    void instructions_data()
    {
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("logged");
        QTest::newRow("active package: card") << "linkTo?serviceId=1" << true << 15 << 2 << QString();
        QTest::newRow("package to buy: card") << "linkTo?serviceId=3" << true << 19 << 2 << QString();
        QTest::newRow("details 0: list only") << "linkTo?serviceId=3&details=0" << true << 19 << 1 << QString();
        QTest::newRow("details 1: card") << "linkTo?serviceId=3&details=1" << true << 19 << 2 << QString();
        QTest::newRow("details not a number: card") << "linkTo?serviceId=3&details=x" << true << 19 << 2 << QString();
        QTest::newRow("discriminator given") << "linkTo?serviceId=4&discr=BUNDLEPACKAGE" << true << 6 << 2 << QString();
        QTest::newRow("unknown discriminator")
            << "linkTo?serviceId=4&discr=Nothing" << false << -1 << 0 << "No service category for ID";
        QTest::newRow("id not a number") << "linkTo?serviceId=abc" << false << -1 << 0 << "No service category for ID";
        QTest::newRow("top-up without rows") << "linkTo?serviceId=3&discr=ACCOUNT_REPLENISHMENT_DISCRIMINATOR" << false << -1
                                             << 0 << QString();
        QTest::newRow("service not in its list")
            << "linkTo?serviceId=1&discr=KARAOKEABONEMENT" << false << 4 << 0 << "No service with ID";
        QTest::newRow("bonus programme row") << "linkTo?serviceId=BONUS_PROGRAM_ID" << true << 11 << 2 << QString();
        QTest::newRow("balance category") << "linkTo?categoryId=25" << true << 25 << 0 << QString();
        QTest::newRow("junk category") << "linkTo?categoryId=2x5" << false << -1 << 0 << QString();
        QTest::newRow("neither item") << "linkTo?x=1" << false << -1 << -1 << QString();
        QTest::newRow("other path") << "open?serviceId=1" << false << -1 << -1 << QString();
        QTest::newRow("10 KB of junk") << "linkTo?serviceId=" + QString(10240, QLatin1Char('9')) << false << -1 << 0
                                       << "No service category for ID";
    }
    void instructions()
    {
        QFETCH(QString, instruction);
        QFETCH(bool, accepted);
        QFETCH(int, category);
        QFETCH(int, state);
        QFETCH(QString, logged);
        account().isOss = true;
        bonuses->setOfferBonusProgram(true);
        build();
        QVERIFY(open());
        const int before = window()->currentCategoryId().toInt();
        OrvLogCapture log;
        QCOMPARE(module->passInstructions(instruction), accepted);
        QCOMPARE(window()->currentCategoryId().toInt(), category == -1 ? before : category);
        QCOMPARE(this->state(), state == -1 ? 0 : state);
        if (!logged.isEmpty())
            QVERIFY2(log.contains(logged), qPrintable(log.lines().join(QLatin1Char('\n'))));
        if (state == 2)
            QVERIFY(card()->isVisible());
        if (accepted && state >= 1) {
            const QString id = QUrlQuery(QUrl(instruction)).queryItemValue(QStringLiteral("serviceId"));
            QCOMPARE(window()->currentContentIndex().data(32).toString(), id);
        }
    }

    // A rebuilt column keeps the highlighted category by its id when rows
    // before it come and go.
    void selectionKeptById()
    {
        client()->setDeviceType(int(Sdp::OttSetTopBox));
        account().isOss = true;
        build();
        QVERIFY(open());
        goToCategory(26);
        account().isOss = false; // the bank card row comes first now
        module->fillCategoryModel();
        QCOMPARE(categories().first(), 28);
        QCOMPARE(window()->currentCategoryId().toInt(), 26);
        account().isOss = true;
        module->fillCategoryModel();
        QCOMPARE(categories().first(), 15);
        QCOMPARE(window()->currentCategoryId().toInt(), 26);
    }

    // An empty purchase history says so; another category hides the text.
    void emptyPurchaseHistorySaysSo()
    {
        // The history loads through this test's own platform and goes with it.
        purchases = std::make_unique<Sdp::PurchaseModule>(Sdp::ClientTypedLayer::programLayer()->gateway());
        build();
        QVERIFY(open());
        auto *info = window()->findChild<QLabel *>(QStringLiteral("InfoText"));
        QVERIFY(info);
        goToCategory(26);
        key(Qt::Key_Return);
        QTRY_VERIFY(window()->isInfoTextVisible());
        QCOMPARE(info->text(), QStringLiteral("NO_PURCHASES"));
        QCOMPARE(state(), 0);
        goToCategory(15);
        key(Qt::Key_Return);
        QTRY_VERIFY(!window()->isInfoTextVisible());
    }

    // The purchase history with the program's style at either size: a
    // month's heading is as high as its own line, not as a purchase's lines,
    // and the list starts at its first heading.
    void purchaseRowsAreAsHighAsTheirLines()
    {
        QFETCH(bool, hd);
        QFETCH(QSize, screen);
        SdpTypedRoutes history;
        const auto day = [this](int daysAgo) { return QString::number(rig->platform.routes.now - unsigned(daysAgo) * 86400); };
        history.history = {{{"su_id", "13"}, {"dsc", QStringLiteral("Кино и сериалы")}, {"unixDate", day(2)}, {"price", "19900"}},
                           {{"su_id", "11"}, {"dsc", QStringLiteral("Sport HD")}, {"unixDate", day(40)}, {"price", "34900"}}};
        history.install(&rig->platform.sim);
        purchases = std::make_unique<Sdp::PurchaseModule>(Sdp::ClientTypedLayer::programLayer()->gateway());
        OrvStyleManager manager;
        QVERIFY(buildStyled(hd, screen, &manager));
        QVERIFY(open());
        goToCategory(26);
        key(Qt::Key_Return);
        const OrvListView *list = window()->view(window()->activeViewIndex())->listView();
        QTRY_VERIFY(list->model() && list->model()->rowCount() >= 2);
        const QModelIndex heading = list->model()->index(0, 0);
        const QModelIndex purchase = list->model()->index(1, 0);
        QVERIFY(!(heading.flags() & Qt::ItemIsEnabled));
        QVERIFY(purchase.flags() & Qt::ItemIsEnabled);
        const int headingHeight = list->visualRect(heading).height();
        const int purchaseHeight = list->visualRect(purchase).height();
        QVERIFY2(headingHeight > 0 && headingHeight < purchaseHeight,
                 qPrintable(QStringLiteral("heading %1 px, purchase %2 px").arg(headingHeight).arg(purchaseHeight)));
        // The first heading stays at the list's top, and a purchase stands
        // clear of the next month's heading.
        QVERIFY2(list->visualRect(heading).top() <= list->margin(), qPrintable(QString::number(list->visualRect(heading).top())));
        const int gap = list->visualRect(list->model()->index(2, 0)).top() - list->visualRect(purchase).bottom() - 1;
        QVERIFY2(gap >= 10, qPrintable(QString::number(gap)));
        key(Orv::Key_Back);
        key(Orv::Key_Back);
    }
    void purchaseRowsAreAsHighAsTheirLines_data() { cardBesideTheList_data(); }

    // The card's ends: done and deferred close it and rebuild the lists
    // (the subscription event), a failure keeps it open.
    void cardResults_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("state");
        QTest::addColumn<Ids>("active");
        QTest::newRow("done") << 0 << 1 << Ids{BasicActiveId, BasicOtherId};
        QTest::newRow("deferred") << 2 << 1 << Ids{BasicActiveId};
        QTest::newRow("failed") << 99 << 2 << Ids{BasicActiveId};
    }
    void cardResults()
    {
        QFETCH(int, code);
        QFETCH(int, state);
        QFETCH(Ids, active);
        rig->platform.routes.subscribeCodes.insert(BasicOtherId, code);
        build();
        QVERIFY(open());
        QVERIFY(module->passInstructions(QStringLiteral("linkTo?serviceId=3")));
        QCOMPARE(this->state(), 2);
        OrvButtonBox *box = window()->findChild<OrvTextBrowserWindow *>()->buttonBox(0);
        box->setCurrentButton(OrvZuStandardButtons::SUBSCRIBE);
        QCOMPARE(box->currentButton(), int(OrvZuStandardButtons::SUBSCRIBE));
        box->setFocus();
        key(Qt::Key_Return);
        QVERIFY(rig->operations->choose(ConfirmId, QStringLiteral("AGREE")));
        QTRY_COMPARE(rig->requests("ServiceAccount/subscribe_on"), 1);
        QTRY_COMPARE(this->state(), state);
        QVERIFY(module->passInstructions(QStringLiteral("linkTo?categoryId=16")));
        Ids shown;
        for (const QString &id : contentTexts(3, 32))
            shown << id.toInt();
        QCOMPARE(shown, active);
    }

    // A subscription or unsubscription event rebuilds the column and the
    // shown list; other events leave them.
    void changeEvents_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("rebuilt");
        QTest::newRow("subscribed (6)") << 6 << true;
        QTest::newRow("unsubscribed (8)") << 8 << true;
        QTest::newRow("another event (2)") << 2 << false;
    }
    void changeEvents()
    {
        QFETCH(int, type);
        QFETCH(bool, rebuilt);
        build();
        QVERIFY(open());
        QVERIFY(module->passInstructions(QStringLiteral("linkTo?categoryId=15")));
        Ids shown;
        for (const QString &id : contentTexts(3, 32))
            shown << id.toInt();
        QCOMPARE(shown, (Ids{BasicActiveId, BundleActiveId}));
        // The account lost the package without a word; then the event.
        rig->platform.services()->removeFromActiveServices(OrvId(BasicActiveId));
        Q_EMIT rig->platform.services()->changeEvent(OrvSDPServiceControllerEvent(type, BasicActiveId));
        QCOMPARE(categories().contains(16), !rebuilt);
        shown.clear();
        for (const QString &id : contentTexts(3, 32))
            shown << id.toInt();
        QCOMPARE(shown, rebuilt ? Ids{BundleActiveId} : (Ids{BasicActiveId, BundleActiveId}));
        QCOMPARE(window()->currentCategoryId().toInt(), 15);
    }

    // A hotel's room shows no account number; a home account's stands last
    // with its balance, above every list but the balance's own.
    void hotelView_data()
    {
        QTest::addColumn<QString>("accountType");
        QTest::addColumn<bool>("numbered");
        QTest::newRow("hotel") << QString::fromLatin1(OrvSDPAccount::ACCOUNT_TYPE_HOTEL) << false;
        QTest::newRow("home") << QString() << true;
    }
    void hotelView()
    {
        QFETCH(QString, accountType);
        QFETCH(bool, numbered);
        account().accountType = accountType;
        account().serviceAccountNumber = QStringLiteral("100200300");
        account().isOss = true;
        build();
        QVERIFY(open());
        const auto *header = window()->findChild<QLabel *>(QStringLiteral("InfoHeader"));
        QVERIFY(header && header->isVisible());
        const QStringList lines = header->text().split(QLatin1Char('\n'));
        QVERIFY2(lines.first().startsWith(QStringLiteral("YOUR_BALANCE: ")), qPrintable(lines.first()));
        QCOMPARE(lines.last() == QStringLiteral("ACCOUNT_NUMBER: 100200300"), numbered);
        QVERIFY(!header->text().contains(QStringLiteral("100200300")) || numbered);
    }

    // The balance lines before and after the billing information came.
    void balanceTexts_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("balance");
        QTest::newRow("not loaded") << false << "YOUR_BALANCE: -/-";
        QTest::newRow("12345 kopecks") << true << QString(QStringLiteral("YOUR_BALANCE: ") + priceToTextWithPenny(12345));
    }
    void balanceTexts()
    {
        QFETCH(bool, loaded);
        QFETCH(QString, balance);
        account().isOss = true;
        account().billingInfoValid = loaded;
        account().balance = 12345;
        account().ossAccount = "OSS-77";
        account().state = OrvSDPAccount::Active;
        build();
        QVERIFY(open());
        QVERIFY(module->passInstructions(QStringLiteral("linkTo?categoryId=25")));
        QCOMPARE(contentTexts(7), (QStringList{balance, QStringLiteral("OSS_ACCOUNT_NUMBER_TEXT_OSS-77"),
                                               QStringLiteral("ACCOUNT_STATE_TEXT_ACTIVE")}));
        // The list names the balance: the header above it would repeat it,
        // and its room goes to the list. Another category has it back.
        const auto *header = window()->findChild<QLabel *>(QStringLiteral("InfoHeader"));
        QVERIFY(header && header->isHidden());
        const int listTop = window()->view(7)->geometry().top();
        QVERIFY(module->passInstructions(QStringLiteral("linkTo?categoryId=24")));
        QVERIFY(!header->isHidden());
        QCOMPARE(header->text().section(QLatin1Char('\n'), 0, 0), balance);
        QCOMPARE(header->geometry().top(), listTop);
        QVERIFY(window()->view(2)->geometry().top() > header->geometry().bottom());
    }

    // The top-up ways: the payment system's, any bank card's, neither on a
    // hotel account; the category only while there is one.
    void replenishment_data()
    {
        QTest::addColumn<bool>("gateway");
        QTest::addColumn<bool>("anyCard");
        QTest::addColumn<bool>("hotel");
        QTest::addColumn<Ids>("rows");
        QTest::newRow("both") << true << true << false << Ids{0, 1};
        QTest::newRow("payment system only") << true << false << false << Ids{0};
        QTest::newRow("any card only") << false << true << false << Ids{1};
        QTest::newRow("neither: no category") << false << false << false << Ids{};
        QTest::newRow("hotel: never") << true << true << true << Ids{};
    }
    void replenishment()
    {
        QFETCH(bool, gateway);
        QFETCH(bool, anyCard);
        QFETCH(bool, hotel);
        QFETCH(Ids, rows);
        SdpSimulator &sim = rig->platform.sim;
        const auto answer = [&sim](const QString &service, bool yes) {
            sim.setAnswer(service, yes ? SdpSimulator::okAnswer({}) : SdpSimulator::errorAnswer(2, QStringLiteral("no")));
        };
        answer(QStringLiteral("PaymentSystem/checkPayment"), gateway);
        answer(QStringLiteral("PaymentSystem/checkContentPayment"), anyCard);
        answer(QStringLiteral("PaymentSystem/checkSubscribePayment"), anyCard);
        account().isOss = true;
        if (hotel)
            account().accountType = QString::fromLatin1(OrvSDPAccount::ACCOUNT_TYPE_HOTEL);
        Ulpa::CardPaymentGateway payments(client());
        Zu::CardPaymentService cards(client(), nullptr, QString());
        ReplenishServices services;
        services.cards = &cards;
        ReplenishPaymentSystem system;
        system.gateway = &payments;
        Zu::ApplicationServices::setInstance(&services);
        Zu::PaymentSystemAccess::setInstance(&system);
        // Gone before the pieces above, whatever the test's end.
        struct Uninstall
        {
            ~Uninstall()
            {
                Zu::PaymentSystemAccess::setInstance(nullptr);
                Zu::ApplicationServices::setInstance(nullptr);
            }
        } uninstall;
        build();
        QVERIFY(open());
        cards.checkAvailability();
        vesk::DataLoader *loader = client()->gateway()->loader();
        QVERIFY(QTest::qWaitFor([loader] { return !loader->isLoading(); }, 20000));
        QSignalSpy checked(&payments, &Ulpa::CardPaymentGateway::availabilityChecked);
        payments.checkAvailability();
        QVERIFY(checked.wait(20000) || !checked.isEmpty());
        QCOMPARE(categories().contains(27), !rows.isEmpty());
        if (!rows.isEmpty()) {
            QVERIFY(module->passInstructions(QStringLiteral("linkTo?categoryId=27")));
            Ids shown;
            for (const QString &id : contentTexts(5, 32))
                shown << id.toInt();
            QCOMPARE(shown, rows);
            // OK on the first way opens its screen and keeps the list.
            key(Qt::Key_Return);
            key(Qt::Key_Return);
            const QString screen = rows.first() == 0 ? QStringLiteral("CardPayment") : QStringLiteral("ReplenishAccountByArbCard");
            QCOMPARE(controller.calls, QStringList{QStringLiteral("activate ") + screen + QLatin1Char(' ')});
            QCOMPARE(state(), 1);
        }
    }

    // The account actions listed for each kind of device and features.
    void actionList_data()
    {
        QTest::addColumn<bool>("ott");
        QTest::addColumn<bool>("blocking");
        QTest::addColumn<bool>("deviceGroup");
        QTest::addColumn<Ids>("ids");
        QTest::newRow("managed") << false << true << true << Ids{1, 0, 3};
        QTest::newRow("managed, blocking off") << false << false << true << Ids{0, 3};
        QTest::newRow("ott with device group") << true << true << true << Ids{0, 2, 3};
        QTest::newRow("ott without device group") << true << true << false << Ids{0, 3};
    }
    void actionList()
    {
        QFETCH(bool, ott);
        QFETCH(bool, blocking);
        QFETCH(bool, deviceGroup);
        QFETCH(Ids, ids);
        client()->setDeviceType(ott ? int(Sdp::OttSetTopBox) : 0);
        account().isOss = true;
        setFeature(QStringLiteral("accountBlockingEnabled"), blocking);
        setFeature(QStringLiteral("deviceGroupVisible"), deviceGroup);
        build();
        QVERIFY(open());
        Ids shown;
        for (const QString &id : contentTexts(2, 32))
            shown << id.toInt();
        QCOMPARE(shown, ids);
    }

    // Password recovery at the platform: the notice holds the new login and
    // code, the log never holds the code; a platform error gives the error
    // notice.
    void passwordRecovery_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("answered") << false;
        QTest::newRow("platform error") << true;
    }
    void passwordRecovery()
    {
        QFETCH(bool, fails);
        if (fails)
            rig->platform.sim.setAnswer(QLatin1String(RestoreRoute), SdpSimulator::errorAnswer(5, QStringLiteral("denied")));
        setFeature(QStringLiteral("accountBlockingEnabled"), false);
        build();
        QVERIFY(open());
        goToCategory(24);
        key(Qt::Key_Return);
        QCOMPARE(state(), 1);
        OrvLogCapture log;
        key(Qt::Key_Return); // the first row: password recovery
        QCOMPARE(rig->requests(RestoreRoute), 1);
        const QString queued = notices();
        QCOMPARE(queued.contains(QStringLiteral("NEW_LOGIN 100200300 NEW_PASSWORD 778899")), !fails);
        QVERIFY(!log.lines().join(QLatin1Char('\n')).contains(QStringLiteral("778899")));
        QCOMPARE(state(), 1);
    }

    // Self-blocking: the confirmation, then the request with the state and
    // the date; unblocking asks through the message with its own action.
    void selfBlocking_data()
    {
        QTest::addColumn<int>("accountState");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("externalId");
        QTest::newRow("active: block") << int(OrvSDPAccount::Active) << "AGREE" << "SELFBLOCKED";
        QTest::newRow("self-blocked: unlock") << int(OrvSDPAccount::SelfBlocked) << "UNLOCK" << "ACTIVE";
        QTest::newRow("blocked by the operator: nothing") << int(OrvSDPAccount::Blocked) << QString() << QString();
    }
    void selfBlocking()
    {
        QFETCH(int, accountState);
        QFETCH(QString, action);
        QFETCH(QString, externalId);
        build();
        account().state = OrvSDPAccount::State(accountState);
        QVERIFY(open());
        goToCategory(24);
        key(Qt::Key_Return);
        QCOMPARE(window()->currentContentIndex().data(32).toInt(), 1);
        key(Qt::Key_Return);
        if (action.isEmpty()) {
            QVERIFY(notices().isEmpty());
            return;
        }
        bool chosen = false;
        for (const OrvNotificationPtr &n : rig->engine().notifications()) {
            for (const OrvNotification::Action &a : n->actions()) {
                if (!chosen && a.text == action) {
                    rig->engine().submit(n, a);
                    chosen = true;
                }
            }
        }
        QVERIFY(chosen);
        const auto sent = rig->platform.sim.requestsFor(QLatin1String(StateRoute));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().item(QStringLiteral("serviceAccountStateExternalId")), externalId);
        QCOMPARE(sent.first().item(QStringLiteral("updateDate")),
                 ServiceMatrixPlatform::start().date().toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 00:00:00"));
        QVERIFY(notices().contains(QStringLiteral("ACCOUNT_BLOCK_HEADER|")));
    }

    // Promo codes open their screen, for any profile.
    void promoCodesOpenTheirScreen()
    {
        rig->profile()->setMaster(false);
        build();
        QVERIFY(open());
        goToCategory(24);
        key(Qt::Key_Return);
        while (window()->currentContentIndex().data(32).toInt() != 3)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(controller.calls, QStringList{QStringLiteral("activate PromoCode ")});
        QCOMPARE(state(), 1);
    }

    // A child profile gets the master-profile notice and nothing is sent.
    void childProfileGetsMasterNotice()
    {
        rig->profile()->setMaster(false);
        setFeature(QStringLiteral("accountBlockingEnabled"), false);
        build();
        QVERIFY(open());
        goToCategory(24);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(rig->requests(RestoreRoute), 0);
        QVERIFY(notices().contains(QStringLiteral("ACTION_CAN_BE_ONLY_PROCCESSED_BY_MASTER_PROFILE")));
    }

    // No card is kept on the box: the row offers entry, and choosing it
    // tells so and sends nothing.
    void bankCardRegistrationSendsNothing()
    {
        client()->setDeviceType(int(Sdp::OttSetTopBox));
        account().isOss = false;
        build();
        QVERIFY(open());
        goToCategory(28);
        key(Qt::Key_Return);
        QCOMPARE(contentTexts(6, 32), QStringList{QStringLiteral("0")});
        rig->platform.sim.clearRequests();
        key(Qt::Key_Return);
        QCOMPARE(rig->platform.sim.requests().size(), 0);
        QVERIFY(notices().contains(QStringLiteral("BANK_CARD_ENTERED_FOR_EACH_PAYMENT")));
    }
};

QTEST_MAIN(tst_OrvZuServiceModule)
#include "tst_orvzuservicemodule.moc"

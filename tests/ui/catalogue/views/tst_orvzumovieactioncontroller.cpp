// The movie card's action controller over a real card window, the real
// application context and notification engine; the shell, the VOD playback
// and purchase services and the card's presentation model are doubles that
// record what reaches them. Also the two makers of the card.
#include "catalogue/views/orvzumovieactioncontroller.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/orvapplicationmodule.h"
#include "app/core/vodplaybackaccess.h"
#include "app/core/vodpurchaseaccess.h"
#include "catalogue/views/moviecardfactory.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvfastimage.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/storage/orvmutabledataschema.h"
#include "platform/typed/sdpseason.h"
#include "toolkit/orvbuttonbox.h"
#include "widgets/composites/orvzumoviedetailswindow.h"
#include "widgets/orvzustandardbuttons.h"

#include "moviecardmodeldouble.h"

#include <QtCore/QMap>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using SB = OrvZuStandardButtons;

namespace {

const int MovieId = 501;
const QDateTime MovieStart(QDate(2027, 2, 14), QTime(20, 0), Qt::UTC);

// The shell: module activations and the option screens, whose callbacks
// the test then answers as the user would.
class CardShell : public Zu::ApplicationControllerInterface
{
public:
    QStringList *journal = nullptr;
    OrvCallback purchaseCallback;
    OrvCallback preorderCallback;

    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    void activateModule(const QString &name, const QString &instructions) override
    {
        *journal << QStringLiteral("activate %1 %2").arg(name, instructions);
    }
    void showPurchaseOptions(const QList<Orv::PurchaseOption> &options, const OrvCallback &callback) override
    {
        *journal << QStringLiteral("purchase options %1 -> %2").arg(options.size()).arg(QString::fromLatin1(callback.slotName()));
        purchaseCallback = callback;
    }
    void showPreorderOptions(const QList<Sdp::PriceList> &priceLists, const QDateTime &startTime,
                             const OrvCallback &callback) override
    {
        *journal << QStringLiteral("preorder options %1 at %2 -> %3")
                        .arg(priceLists.size())
                        .arg(startTime.toString(Qt::ISODate), QString::fromLatin1(callback.slotName()));
        preorderCallback = callback;
    }
};

class CardPlayback : public Zu::VodPlaybackAccess
{
public:
    QStringList *journal = nullptr;
    CardPlayback() { setInstance(this); }
    ~CardPlayback() override { setInstance(nullptr); }

    void play(const OrvDataStorageItem &, const Orv::PurchaseOption &) override { }
    void startPreview(const OrvDataStorageItem &, const Orv::PurchaseOption &, const OrvCallback &) override { }
    void offerSavedPositionIfAnyAndPlay(const OrvDataStorageItem &movie, bool asset3d) override
    {
        *journal << QStringLiteral("play %1%2").arg(movie.valueAsString("id"), asset3d ? QStringLiteral(" in 3D") : QString());
    }
    void playTrailerOf(const OrvDataStorageItem &movie) override
    {
        *journal << QStringLiteral("trailer of movie %1").arg(movie.valueAsString("id"));
    }
    void playTrailerOf(const Sdp::Season &season) override
    {
        *journal << QStringLiteral("trailer of season %1").arg(season.id());
    }
};

} // namespace

// The screen the controller belongs to.
class CardModule : public OrvApplicationModule
{
    Q_OBJECT
protected:
    void onInitView(QWidget *) override { }
};

// An operation of the purchase service; the test ends it.
class CardOperation : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void success();
};

namespace {

class CardPurchases : public Zu::VodPurchaseAccess
{
public:
    QStringList *journal = nullptr;
    bool accept = true;
    QPointer<CardOperation> last;
    std::vector<std::unique_ptr<CardOperation>> operations;

    CardPurchases() { setInstance(this); }
    ~CardPurchases() override { setInstance(nullptr); }

    QObject *operation()
    {
        if (!accept)
            return nullptr;
        operations.push_back(std::make_unique<CardOperation>());
        return last = operations.back().get();
    }
    QObject *startPurchaseOrAbonementSubscriptionFor(const OrvDataStorageItem &movie,
                                                     const Orv::PurchaseOption &option) override
    {
        *journal << QStringLiteral("purchase %1 by %2").arg(movie.valueAsString("id"))
                        .arg(option.isValid() ? QString::number(option.id()) : QStringLiteral("nothing"));
        return operation();
    }
    bool preorder(const OrvDataStorageItem &movie, const Sdp::PriceList &priceList) override
    {
        *journal << QStringLiteral("preorder movie %1 by %2").arg(movie.valueAsString("id")).arg(priceList.id());
        return accept;
    }
    bool preorder(const Sdp::Season &season, const Sdp::PriceList &priceList) override
    {
        *journal << QStringLiteral("preorder season %1 by %2").arg(season.id()).arg(priceList.id());
        return accept;
    }
    QObject *cancelPreorder(int contentId, int contentType) override
    {
        *journal << QStringLiteral("cancel preorder %1 of type %2").arg(contentId).arg(contentType);
        return operation();
    }
};

} // namespace

// A list whose bookmark (role 90) the test accepts or refuses; it tells a
// changed field as the VOD models do.
class CardListModel : public QStandardItemModel
{
    Q_OBJECT
public:
    QStringList *journal = nullptr;
    bool acceptBookmark = true;

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != 90)
            return QStandardItemModel::setData(index, value, role);
        *journal << QStringLiteral("bookmark %1 %2%3")
                        .arg(index.data(32).toString(), value.toBool() ? QStringLiteral("on") : QStringLiteral("off"),
                             acceptBookmark ? QString() : QStringLiteral(" refused"));
        if (!acceptBookmark)
            return false;
        QStandardItemModel::setData(index, value, role);
        Q_EMIT dataFieldChanged(index, role);
        return true;
    }

Q_SIGNALS:
    void dataFieldChanged(const QModelIndex &index, int role);
};

namespace {

OrvDataStorageItem cardRecord(int id, bool comingSoon)
{
    OrvDataStorageItem item(new OrvMutableDataSchema);
    item.insert("id", id);
    item.insert("name", QStringLiteral("Мельница на Волге & %1"));
    item.insert("skoro", comingSoon);
    item.insert("sDate", MovieStart.toSecsSinceEpoch());
    item.insert("duration", 5400);
    return item;
}

Sdp::PriceList priceList(int id, const char *packageType)
{
    OrvDataStorageItem item(new OrvMutableDataSchema);
    item.insert("id", id);
    item.insert("usage_rule_type", QString::fromLatin1(packageType));
    item.insert("cur_price", 14900);
    return Sdp::PriceList(item);
}

// The ids of the box in their order.
QList<int> boxIds(const OrvButtonBox *box)
{
    QMap<int, int> byIndex;
    for (int id = 0; id < 200; ++id) {
        const int index = box->indexOfButton(id);
        if (index >= 0)
            byIndex.insert(index, id);
    }
    return byIndex.values();
}

} // namespace

class tst_OrvZuMovieActionController : public QObject
{
    Q_OBJECT

    QStringList journal;
    CardShell shell;
    CardPlayback playback;
    CardPurchases purchases;
    OrvNotificationEngine notifications;
    std::unique_ptr<Zu::ApplicationContext> context;
    std::unique_ptr<MovieCardModelFactoryDouble> cards;

    std::unique_ptr<QWidget> screen;
    std::unique_ptr<CardModule> module;
    std::unique_ptr<CardListModel> model;
    OrvZuMovieDetailsWindow *window = nullptr;
    OrvZuMovieActionController *controller = nullptr;
    std::unique_ptr<QSignalSpy> startPlays;

    MovieCardModelDouble *card() const { return static_cast<MovieCardModelDouble *>(controller->presentationModel()); }

    // What happened since the last call, the queued notices included.
    QStringList take()
    {
        QStringList out = journal;
        for (int i = 0; i < startPlays->size(); ++i)
            out << QStringLiteral("requestForStartPlay");
        for (const OrvNotificationPtr &notice : notifications.notifications()) {
            out << QStringLiteral("notice %1: %2").arg(notice->header(), notice->text());
            notifications.remove(notice);
        }
        journal.clear();
        startPlays->clear();
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        orv_freezeTime(QDateTime(QDate(2027, 1, 10), QTime(12, 0), Qt::UTC));
        shell.journal = &journal;
        playback.journal = &journal;
        purchases.journal = &journal;
        OrvNotificationEngine::setInstance(&notifications);
        context = std::make_unique<Zu::ApplicationContext>();
        context->setAppController(&shell);
        setGlobalApplicationContext(context.get());
    }

    void cleanupTestCase()
    {
        setGlobalApplicationContext(nullptr);
        context.reset();
        OrvNotificationEngine::setInstance(nullptr);
    }

    void init()
    {
        cards = std::make_unique<MovieCardModelFactoryDouble>();
        screen = std::make_unique<QWidget>();
        screen->resize(1280, 720);
        module = std::make_unique<CardModule>();
        model = std::make_unique<CardListModel>();
        model->journal = &journal;
        for (int id : {MovieId, MovieId + 1}) {
            auto *row = new QStandardItem(QStringLiteral("Мельница на Волге"));
            row->setData(QString::number(id), 32);
            row->setData(QVariant::fromValue(cardRecord(id, id == MovieId)), 81);
            row->setData(false, 90);
            model->appendRow(row);
        }
        window = createMovieDetailsWindow(screen.get());
        window->setGeometry(100, 60, 1080, 600);
        controller = createMovieActionController(window, module.get(), model.get());
        startPlays = std::make_unique<QSignalSpy>(controller, &OrvZuMovieActionController::requestForStartPlay);
        window->setContentIndex(model->index(0, 0));
        controller->setCurrentIndex(model->index(0, 0));
        screen->show();
        window->open();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        journal.clear();
    }

    void cleanup()
    {
        startPlays.reset();
        module.reset(); // the controller with it
        screen.reset();
        model.reset();
        cards.reset();
        purchases.accept = true;
        purchases.operations.clear();
        journal.clear();
    }

    void makers()
    {
        QCOMPARE(window->objectName(), QStringLiteral("OrvZuMovieDetailsWindow"));
        QCOMPARE(controller->parent(), module.get());
        QCOMPARE(controller->view(), window);
        QVERIFY(card());
        QCOMPARE(window->presentationModel(), controller->presentationModel());
        QCOMPARE(card()->widget.data(), window);
        QCOMPARE(card()->maxTextWidth, isHD() ? 700 : 275);
        QCOMPARE(card()->movies.size(), 1);
        QCOMPARE(card()->movies.first().valueAsInt("id"), MovieId);
        QCOMPARE(controller->currentIndex(), model->index(0, 0));
        // A window made by the maker starts hidden.
        OrvZuMovieDetailsWindow *fresh = createMovieDetailsWindow(screen.get());
        QVERIFY(fresh->isHidden());
        // rebuildModel() goes to the presentation model, whose update
        // reaches the window.
        card()->view = true;
        controller->rebuildModel();
        QCOMPARE(card()->rebuilds, 1);
        QCOMPARE(boxIds(window->mainButtonBox()), QList<int>{SB::VIEW});
    }

    // The window's presses reach the controller; the model's changed fields
    // reach the window.
    void connections()
    {
        card()->view = true;
        controller->rebuildModel();
        window->mainButtonBox()->pressButton(SB::VIEW);
        QCOMPARE(take(), QStringList{QStringLiteral("play %1").arg(MovieId)});
        QCOMPARE(boxIds(window->detailButtonBox()).at(1), int(SB::WANT_TO_WATCH));
        controller->processAction(SB::WANT_TO_WATCH);
        QCOMPARE(boxIds(window->detailButtonBox()).at(1), int(SB::WILL_NOT_WATCH));
        QCOMPARE(window->detailButtonBox()->currentButton(), int(SB::WILL_NOT_WATCH));
    }

    void buttons_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("contentType");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QStringList>("calls");
        const QString id = QString::number(MovieId);
        const QString next = QString::number(MovieId + 1);
        QTest::newRow("9 rating editor") << 9 << 0 << 1 << true
                                         << QStringList{QStringLiteral("activate MovieRatingEditor ?id=") + id};
        QTest::newRow("11 asset quality") << 11 << 1 << 1 << true
                                          << QStringList{QStringLiteral("activate AssetQuality ?movieId=") + next};
        QTest::newRow("12 view, no start report") << 12 << 0 << 1 << true << QStringList{QStringLiteral("play ") + id};
        QTest::newRow("120 view in 3D") << 120 << 0 << 1 << true
                                        << QStringList{QStringLiteral("play %1 in 3D").arg(id), "requestForStartPlay"};
        QTest::newRow("16 trailer of a movie") << 16 << 0 << 1 << true << QStringList{"trailer of movie " + id};
        QTest::newRow("16 trailer of a season") << 16 << 0 << 2 << true << QStringList{"trailer of season " + id};
        // Only the coming-soon row's bookmark is an analytics event; a
        // refused one is none either (the log shows it, not the journal).
        QTest::newRow("17 bookmark") << 17 << 0 << 1 << true << QStringList{"bookmark " + id + " on"};
        QTest::newRow("17 bookmark refused") << 17 << 0 << 1 << false << QStringList{"bookmark " + id + " on refused"};
        QTest::newRow("18 no more") << 18 << 1 << 1 << true << QStringList{"bookmark " + next + " off"};
        QTest::newRow("19 watched") << 19 << 0 << 1 << true << QStringList{"bookmark " + id + " off"};
        QTest::newRow("26 bonus programme") << 26 << 0 << 1 << true
                                            << QStringList{"notice BONUS_PROGRAM_NAME: OFFER_BONUS_PROGRAM"};
        // The code goes in as it is, "%1" and "&" included.
        QTest::newRow("30 no options for the code")
            << 30 << 0 << 1 << true << QStringList{"notice INFORMATION: PURCHASE_OPTIONS_NOT_FOUND_PROMO-%1&2"};
        QTest::newRow("101 purchase options") << 101 << 0 << 1 << true
                                              << QStringList{"purchase options 2 -> processPurchaseOption"};
        QTest::newRow("116 preorder options")
            << 116 << 0 << 1 << true << QStringList{"preorder options 2 at 2027-02-14T20:00:00Z -> processPreorderOption"};
        QTest::newRow("117 cancel a movie's preorder") << 117 << 0 << 1 << true
                                                       << QStringList{"cancel preorder " + id + " of type 1"};
        QTest::newRow("117 cancel a season's preorder") << 117 << 1 << 2 << false
                                                        << QStringList{"cancel preorder " + next + " of type 2"};
        QTest::newRow("125 first purchase") << 125 << 0 << 1 << true
                                            << QStringList{"purchase " + id + " by 7", "requestForStartPlay"};
        QTest::newRow("126 second purchase refused")
            << 126 << 0 << 1 << false << QStringList{"purchase " + id + " by 8", "requestForStartPlay"};
        QTest::newRow("15 is the window's") << 15 << 0 << 1 << true << QStringList{};
        QTest::newRow("unknown id") << 4711 << 0 << 1 << true << QStringList{};
    }
    void buttons()
    {
        QFETCH(int, id);
        QFETCH(int, row);
        QFETCH(int, contentType);
        QFETCH(bool, accept);
        QFETCH(QStringList, calls);
        card()->type = contentType;
        card()->options = {Orv::PurchaseOption(priceList(7, "VODPACKAGE")), Orv::PurchaseOption(priceList(8, "ESTVODPACKAGE"))};
        card()->preorders = {priceList(9, "VODPACKAGE"), priceList(10, "CONTENTBUNDLEPACKAGE")};
        model->acceptBookmark = accept;
        purchases.accept = accept;
        controller->setCurrentIndex(model->index(row, 0));
        window->setContentIndex(model->index(row, 0));
        journal.clear();
        controller->processAction(id, QVariant(QStringLiteral("ignored")));
        QCOMPARE(take(), calls);
    }

    // The user's choice among the purchase options is bought; its success
    // rebuilds the card's buttons.
    void purchaseByChosenOption()
    {
        card()->options = {Orv::PurchaseOption(priceList(7, "VODPACKAGE"))};
        card()->firstPurchase = true;
        controller->rebuildModel();
        controller->processAction(SB::SELECT_PURCHASE_METHOD);
        QVERIFY(shell.purchaseCallback.isValid());
        take();
        QVERIFY(shell.purchaseCallback.invoke(Q_ARG(Orv::PurchaseOption, card()->options.first())));
        QCOMPARE(take(), (QStringList{"purchase " + QString::number(MovieId) + " by 7", "requestForStartPlay"}));
        QVERIFY(purchases.last);
        QCOMPARE(boxIds(window->mainButtonBox()), QList<int>{125});
        card()->firstPurchase = false;
        card()->view = true;
        Q_EMIT purchases.last->success();
        QCOMPARE(boxIds(window->mainButtonBox()), QList<int>{SB::VIEW});
    }

    void afterPreorder_data()
    {
        QTest::addColumn<QString>("packageType");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("current");
        const QString id = QString::number(MovieId);
        QTest::newRow("movie") << "VODPACKAGE" << true << QStringList{"preorder movie " + id + " by 9"}
                               << int(SB::CANCEL_PREORDER);
        QTest::newRow("season") << "CONTENTBUNDLEPACKAGE" << true << QStringList{"preorder season " + id + " by 9"}
                                << int(SB::CANCEL_PREORDER);
        QTest::newRow("refused: no refresh") << "VODPACKAGE" << false << QStringList{"preorder movie " + id + " by 9"}
                                             << int(SB::PREORDER);
        QTest::newRow("franchise: nothing") << "FRANCHISEPACKAGE" << true << QStringList{} << int(SB::PREORDER);
    }
    void afterPreorder()
    {
        QFETCH(QString, packageType);
        QFETCH(bool, accept);
        QFETCH(QStringList, calls);
        QFETCH(int, current);
        purchases.accept = accept;
        card()->preorderMode = true;
        card()->trailer = true;
        card()->preorderButton = true;
        card()->preorders = {priceList(9, packageType.toLatin1().constData())};
        controller->rebuildModel();
        window->setCurrentButton(SB::PREORDER);
        controller->processAction(SB::PREORDER);
        QVERIFY(shell.preorderCallback.isValid());
        take();
        // The service has the preorder now: the card offers its cancellation.
        card()->preorderButton = false;
        card()->preorderCancel = true;
        QVERIFY(shell.preorderCallback.invoke(Q_ARG(Sdp::PriceList, card()->preorders.first())));
        QCOMPARE(take(), calls);
        QCOMPARE(window->mainButtonBox()->currentButton(), current);
        QCOMPARE(boxIds(window->mainButtonBox()).contains(SB::CANCEL_PREORDER), current == SB::CANCEL_PREORDER);
    }

    // A cancelled preorder brings PREORDER back as the current button once
    // the cancellation succeeded.
    void afterCancel()
    {
        card()->preorderMode = true;
        card()->trailer = true;
        card()->preorderCancel = true;
        controller->rebuildModel();
        window->setCurrentButton(SB::CANCEL_PREORDER);
        controller->processAction(SB::CANCEL_PREORDER);
        QVERIFY(purchases.last);
        QCOMPARE(take(), QStringList{QStringLiteral("cancel preorder %1 of type 1").arg(MovieId)});
        QCOMPARE(boxIds(window->mainButtonBox()), (QList<int>{SB::VIEW_TRAILER, SB::CANCEL_PREORDER}));
        card()->preorderCancel = false;
        card()->preorderButton = true;
        Q_EMIT purchases.last->success();
        QCOMPARE(boxIds(window->mainButtonBox()), (QList<int>{SB::VIEW_TRAILER, SB::PREORDER}));
        QCOMPARE(window->mainButtonBox()->currentButton(), int(SB::PREORDER));
        // A press on the restored button asks for the options again.
        window->mainButtonBox()->pressButton(SB::PREORDER);
        QVERIFY(take().first().startsWith(QStringLiteral("preorder options 0")));
    }

    // Without a card model or services nothing is done, and nothing breaks.
    void withoutParts()
    {
        cards.reset();
        OrvZuMovieActionController bare;
        QVERIFY(!bare.presentationModel());
        bare.setView(window);
        QVERIFY(!window->presentationModel());
        bare.setCurrentIndex(model->index(0, 0));
        // No list model: the bookmark is refused before it reaches any row.
        for (int id : {12, 16, 17, 30, 101, 116, 117, 125})
            bare.processAction(id);
        bare.refreshViewButtons();
        QVERIFY(window->mainButtonBox()->isEmpty());
        QStringList calls = take();
        QVERIFY(calls.removeAll(QStringLiteral("notice INFORMATION: PURCHASE_OPTIONS_NOT_FOUND_")) == 1);
        QCOMPARE(calls, (QStringList{QStringLiteral("play %1").arg(MovieId), QStringLiteral("trailer of movie %1").arg(MovieId),
                                     QStringLiteral("cancel preorder %1 of type 1").arg(MovieId)}));
    }
};

QTEST_MAIN(tst_OrvZuMovieActionController)
#include "tst_orvzumovieactioncontroller.moc"

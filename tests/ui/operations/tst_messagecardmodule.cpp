#include "operations/messagecardmodule.h"
#include "operations/messagecardparts.h"
#include "operations/messagefilter.h"

#include "core/orvtime.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/messagelistmodel.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvsdpmessagesmodule.h"

#include "orvlogcapture.h"
#include "sdptypedroutes.h"
#include "typedplatformfixture.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

namespace {

SdpTypedRoutes::Row cardMessage(int id, const QString &name, const QString &extra = QString())
{
    SdpTypedRoutes::Row row{{"id", QString::number(id)},
                            {"status", QStringLiteral("0")},
                            {"creationDate", QString::number(10 + id)},
                            {"accessLevel_ID", QStringLiteral("1")},
                            {"name", name}};
    for (const QString &pair : extra.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        row.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return row;
}

class RecordingCardController : public Zu::MessageCardController
{
public:
    using Zu::MessageCardController::MessageCardController;
    void setMessageIndex(const QModelIndex &index) override { indexes << index.data(Qt::DisplayRole).toString(); }
    void deactivate() override { ++deactivations; }
    QStringList indexes;
    int deactivations = 0;
};

class RecordingCardParts : public Zu::MessageCardParts
{
public:
    RecordingCardParts() { setInstance(this); }
    ~RecordingCardParts() override { setInstance(nullptr); }

    QWidget *createMessageDetailsWindow(QWidget *parent) override { return window = new QWidget(parent); }
    void openMessageDetailsWindow(QWidget *shown) override
    {
        if (shown == window)
            ++opened;
    }
    Zu::MessageCardController *createMessageWidgetController(QWidget *, Zu::Messages::MessageListModel *cardModel,
                                                             QObject *parent) override
    {
        model = cardModel;
        return controller = new RecordingCardController(parent);
    }

    QWidget *window = nullptr;
    RecordingCardController *controller = nullptr;
    Zu::Messages::MessageListModel *model = nullptr;
    int opened = 0;
};

QList<int> cardIds(const QList<OrvDataStorageItem> &records)
{
    QList<int> list;
    for (const OrvDataStorageItem &record : records)
        list << record.valueAsInt("id");
    return list;
}

} // namespace

// The card over the real messages module, loaded from the platform simulator.
class tst_MessageCardModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<TypedPlatformFixture> rig;

private Q_SLOTS:
    void init()
    {
        orv_setTestDateTime(QDateTime::fromSecsSinceEpoch(1700000000));
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:1a"));
        TypedPlatformOptions options;
        options.routes = false;
        options.defaultTransport = true;
        rig.reset(new TypedPlatformFixture(options));
        QVERIFY(rig->listening());
        const QList<SdpTypedRoutes::Row> list{
            cardMessage(1, QStringLiteral("Сообщение A")), cardMessage(2, QStringLiteral("Message B")),
            cardMessage(3, QStringLiteral("Linked to a movie not held"),
                        QStringLiteral("linkedId=99;linkedDescriminator=VideoMovie")),
            cardMessage(4, QStringLiteral("Bill into the menu"), QStringLiteral("linkedId=0;linkedDescriminator=GOTO;isBill=1"))};
        rig->sim.setAnswer(QStringLiteral("Message/list_by_mac"), SdpSimulator::rowsAnswer(SdpTypedRoutes::rows(list)));
        rig->sim.setAnswer(QStringLiteral("ServiceAccount/get_message_const_values"), SdpSimulator::rowsAnswer(QByteArray()));
    }

    void cleanup()
    {
        rig.reset();
        orv_setTestDateTime(QDateTime());
    }

    // The filter installed in the messages module keeps out what the
    // device cannot open and bills that do not concern the account.
    void filterInTheMessagesModule()
    {
        OrvSDPMessagesModule messages(rig->client.get());
        Zu::Messages::MessageFilter::Checks checks;
        checks.hasMovie = [](int id) { return id == 5; };
        checks.billsConcernAccount = [] { return false; };
        messages.setFilter(new Zu::Messages::MessageFilter(checks));
        messages.load();
        QCOMPARE(cardIds(messages.messages()), (QList<int>{2, 1}));
    }

    void openMessages()
    {
        OrvSDPMessagesModule messages(rig->client.get());
        messages.load();
        RecordingCardParts parts;
        QWidget parent;
        Zu::MessageCardModule card(&messages, nullptr);
        card.initView(&parent);
        QCOMPARE(card.view(), parts.window);
        QVERIFY(parts.window->windowFlags().testFlag(Qt::SubWindow));
        QCOMPARE(parts.window->parentWidget(), &parent);
        QVERIFY(parts.controller);

        QVERIFY(card.passInstructions(QStringLiteral("showMessages?id=1")));
        QCOMPARE(parts.model->rowCount(), 1);
        QCOMPARE(card.shownMessageId(), QStringLiteral("1"));
        QCOMPARE(parts.opened, 1);
        QCOMPARE(parts.controller->indexes.size(), 1);

        // Another message takes the place of the first.
        QVERIFY(card.passInstructions(QStringLiteral("showMessages?id=2")));
        QCOMPARE(parts.model->rowCount(), 1);
        QCOMPARE(card.shownMessageId(), QStringLiteral("2"));
        QCOMPARE(parts.opened, 2);

        // Unknown or missing ids and other paths leave the card as it is.
        {
            OrvLogCapture log(OrvLog::Warning);
            QVERIFY(card.passInstructions(QStringLiteral("showMessages")));
            QVERIFY(card.passInstructions(QStringLiteral("showMessages?id=42")));
            QVERIFY(log.contains(QStringLiteral("No message with id = \"\"")));
            QVERIFY(log.contains(QStringLiteral("No message with id = \"42\"")));
        }
        QVERIFY(card.passInstructions(QStringLiteral("openSomethingElse?id=1")));
        QCOMPARE(card.shownMessageId(), QStringLiteral("2"));
        QCOMPARE(parts.opened, 2);

        // The controller's requests go out as the module's.
        QSignalSpy actions(&card, &OrvApplicationModule::requestAction);
        QSignalSpy exits(&card, &OrvApplicationModule::exit);
        Q_EMIT parts.controller->requestAction(QStringLiteral("openService?id=3"));
        Q_EMIT parts.controller->exited();
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.first().first().toString(), QStringLiteral("openService?id=3"));
        QCOMPARE(exits.size(), 1);
    }

    void withoutParts()
    {
        OrvSDPMessagesModule messages(rig->client.get());
        messages.load();
        QWidget parent;
        Zu::MessageCardModule card(&messages, nullptr);
        card.initView(&parent);
        QVERIFY(!card.view());
        QVERIFY(card.passInstructions(QStringLiteral("showMessages?id=1")));
        QCOMPARE(card.shownMessageId(), QStringLiteral("1"));
    }
};

QTEST_MAIN(tst_MessageCardModule)
#include "tst_messagecardmodule.moc"

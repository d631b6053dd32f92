#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/orvquestioningengine.h"
#include "platform/typed/orvquestionnaireform.h"
#include "platform/client/orvsdpapi.h"
#include "core/orvtime.h"
#include "sdpsimulator.h"
#include "sdptypedroutes.h"
#include "typedtestclient.h"

#include <QTest>
#include <QSignalSpy>

namespace {

// A form that "loads" every id but 404, with one question of two options.
class FormDouble : public OrvQuestionnaireForm
{
public:
    explicit FormDouble(int *loads) : m_loads(loads) { }
    bool load(int formId, OrvDataStorageItem *record) override
    {
        ++*m_loads;
        if (formId == 404)
            return false;
        m_id = formId;
        record->insert("id", formId);
        record->insert("name", QStringLiteral("Form %1").arg(formId));
        return true;
    }
    int formId() const override { return m_id; }
    QString formName() const override { return QStringLiteral("Form %1").arg(m_id); }
    int questionId() const override { return 70; }
    QString questionText() const override { return QStringLiteral("Which?"); }
    QString answerAsText() const override { return QStringLiteral("none"); }
    QList<Option> questionOptions() const override { return m_options; }
    void setActiveOption(int optionId, bool active) override
    {
        for (Option &option : m_options) {
            if (option.id == optionId)
                option.active = active;
        }
        Q_EMIT questionChanged();
    }

private:
    int *m_loads;
    int m_id = 0;
    QList<Option> m_options{{1, QStringLiteral("Yes"), false}, {2, QStringLiteral("No"), false}};
};

} // namespace

class tst_SdpQuestioning : public QObject
{
    Q_OBJECT
private:
    SdpSimulator *sim = nullptr;
    TypedTestClient *client = nullptr;
    int loads = 0;

    OrvQuestioningEngine *engine()
    {
        return new OrvQuestioningEngine(client, [this] { return new FormDouble(&loads); });
    }

private Q_SLOTS:
    void init()
    {
        loads = 0;
        orv_setTestDateTime(QDateTime::fromSecsSinceEpoch(1700000000));
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:1a"));
        sim = new SdpSimulator;
        QVERIFY(sim->listen());
        client = new TypedTestClient(sim);
        sim->setAnswer(QStringLiteral("Form/list_by_mac"), SdpSimulator::rowsAnswer(SdpTypedRoutes::rows(
                                                               {{{"id", "1"}, {"name", "Old"}, {"eDate", "1600000000"}},
                                                                {{"id", "2"}, {"name", "Open"}},
                                                                {{"id", "3"}, {"name", "Later"}, {"eDate", "1800000000"}}})));
        sim->setAnswer(QStringLiteral("Form/set_status"), SdpSimulator::rowsAnswer(QByteArray()));
    }

    void cleanup()
    {
        orv_setTestDateTime(QDateTime());
        delete client;
        delete sim;
    }

    void listAndPushedForms()
    {
        std::unique_ptr<OrvQuestioningEngine> questions(engine());
        QSignalSpy updated(questions.get(), &OrvQuestioningEngine::dataUpdated);
        QSignalSpy received(questions.get(), &OrvQuestioningEngine::newFormRecieved);
        questions->init();
        QCOMPARE(updated.count(), 1);
        QVERIFY(questions->hasForms());
        QVERIFY(questions->hasFormWithId(3));
        QCOMPARE(questions->formName(OrvId(2)), QStringLiteral("Open"));
        QCOMPARE(questions->formsData().size(), 2);
        QVERIFY(questions->options(OrvId(2)).isEmpty());

        client->push(QStringLiteral("command?commandType=Any&commandName=formDisplay&formId=12"));
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);
        QCOMPARE(received.first().at(1).toString(), QStringLiteral("Form 12"));
        QVERIFY(questions->hasFormWithId(12));
        client->push(QStringLiteral("command?commandName=formDisplay&formId=12&Orv-formId=15"));
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 10000);
        QCOMPARE(received.last().at(0).value<OrvId>().toInt(), 15);
        client->push(QStringLiteral("command?commandName=formDisplay&formId=15&Orv-formId=0"));
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 3, 10000);
        QCOMPARE(loads, 2);
        // The other command goes first, so once the failing load has been
        // tried both were handled.
        client->push(QStringLiteral("command?commandName=other&formId=5"));
        client->push(QStringLiteral("command?commandName=formDisplay&formId=404"));
        QTRY_COMPARE_WITH_TIMEOUT(loads, 3, 10000);
        QCOMPARE(received.count(), 3);

        // The failed load left no form current.
        QVERIFY(questions->options(OrvId(15)).isEmpty());
        OrvDataStorageItem record;
        QVERIFY(questions->form(OrvId(15), &record));
        QCOMPARE(loads, 3);
        const QList<OrvDataStorageItem> options = questions->options(OrvId(15));
        QCOMPARE(options.size(), 2);
        QCOMPARE(options.at(1).valueAsString("option-text"), QStringLiteral("No"));
        QCOMPARE(options.at(0).valueAsInt("id"), 70);
        questions->setActiveOptionForm(2, true);
        QCOMPARE(updated.last().first().toString(), QStringLiteral("70"));
        QVERIFY(questions->options(OrvId(15)).at(1).valueAsBool("option-isActive"));

        questions->removeForm(OrvId(15));
        QVERIFY(!questions->hasFormWithId(15));
        QVERIFY(questions->options(OrvId(15)).isEmpty());
    }

    void statusReportsAndFailedList()
    {
        std::unique_ptr<OrvQuestioningEngine> questions(engine());
        QVERIFY(questions->setFormShownStatus(OrvId(4)));
        QVERIFY(questions->commitForm(OrvId(4)));
        QCOMPARE(client->commands.last(), QStringLiteral("Form/set_status?id=4&mac-address=00%3A1a&status=3"));
        sim->setAnswer(QStringLiteral("Form/set_status"), SdpSimulator::errorAnswer(3, QStringLiteral("no")));
        QVERIFY(!questions->commitForm(OrvId(4)));

        sim->setAnswer(QStringLiteral("Form/list_by_mac"), SdpSimulator::errorAnswer(8, QStringLiteral("down")));
        QSignalSpy updated(questions.get(), &OrvQuestioningEngine::dataUpdated);
        questions->init();
        QCOMPARE(updated.count(), 0);
        QVERIFY(!questions->hasForms());

        QStringList shown;
        questions->setNotificationSink([&shown](const QString &header, const QString &text) { shown << header << text; });
        questions->addToNotifications(QStringLiteral("Vote"));
        QCOMPARE(shown, QStringList({QStringLiteral("NOTIFICATION_HEADER"), QStringLiteral("Vote")}));
    }
};

QTEST_GUILESS_MAIN(tst_SdpQuestioning)
#include "tst_sdpquestioning.moc"

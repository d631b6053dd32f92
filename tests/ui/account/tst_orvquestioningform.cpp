#include "account/orvquestioningform.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platform/client/orvsdpsubsystemfactory.h"

#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

// "id:type:order[:next[:options]]", options "id/next/right" joined by ",".
QByteArray page(const QString &spec)
{
    const QStringList parts = spec.split(':');
    QByteArray xml = "<question><id>" + parts.at(0).toUtf8() + "</id><type>" + parts.at(1).toUtf8() + "</type><orderNumber>"
                     + parts.at(2).toUtf8() + "</orderNumber><text>Page " + parts.at(0).toUtf8()
                     + "</text><required>true</required>";
    if (parts.size() > 3 && !parts.at(3).isEmpty())
        xml += "<next>" + parts.at(3).toUtf8() + "</next>";
    if (parts.size() > 4 && !parts.at(4).isEmpty()) {
        xml += "<options>";
        int sort = 10;
        for (const QString &option : parts.at(4).split(',')) {
            const QStringList o = option.split('/');
            xml += "<option><id>" + o.at(0).toUtf8() + "</id><text>Option " + o.at(0).toUtf8() + "</text><sortOrder>"
                   + QByteArray::number(sort--) + "</sortOrder>";
            if (o.size() > 1 && !o.at(1).isEmpty())
                xml += "<next>" + o.at(1).toUtf8() + "</next>";
            if (o.size() > 2)
                xml += "<isRight>" + o.at(2).toUtf8() + "</isRight>";
            xml += "</option>";
        }
        xml += "</options>";
    }
    return xml + "</question>";
}

QByteArray form(const QStringList &pages, int rightCount = 0)
{
    QByteArray xml = "<row><id>42</id><name>The quiz</name><isCompetition>true</isCompetition><rightCnt>"
                     + QByteArray::number(rightCount) + "</rightCnt><questions>";
    for (const QString &spec : pages)
        xml += page(spec);
    return SdpSimulator::rowsAnswer(xml + "</questions></row>");
}

} // namespace

class tst_OrvQuestioningForm : public QObject
{
    Q_OBJECT

    SdpSimulator *sim = nullptr;
    TestSubsystemFactory factory;
    PlatformTestStb *stb = nullptr;

    QList<SdpSimulator::Request> answers() const { return sim->requestsFor("Form/answer"); }

    // Loads the form through the program's client.
    bool load(OrvQuestioningForm *target, const QStringList &pages, int rightCount = 0)
    {
        sim->setAnswer("Form/get_form", form(pages, rightCount));
        return target->load(OrvId(42), nullptr);
    }

private Q_SLOTS:
    void initTestCase()
    {
        stb = new PlatformTestStb;
        sim = new SdpSimulator;
        QVERIFY(sim->listen());
        OrvSdpSubsystemFactory::setInstance(&factory);
        OrvSDP *client = OrvSDP::instance();
        connectToSimulator(client, *sim);
        client->setSyncRequestTimeout(10000);
        client->account().serviceAccountNumber = "SA&1";
        sim->setAnswer("Form/answer", SdpSimulator::okAnswer({}));
    }

    void init() { sim->clearRequests(); }

    void cleanupTestCase()
    {
        delete sim;
        delete stb;
    }

    void beforeLoading()
    {
        OrvQuestioningForm empty;
        QCOMPARE(int(empty.questionType()), 2);
        QCOMPARE(empty.questionId(), 0);
        QVERIFY(empty.questionText().isEmpty());
        QVERIFY(empty.captionText().isEmpty());
        QVERIFY(empty.questionOptions().isEmpty());
        QVERIFY(!empty.canQuestionBeSkiped());
        QVERIFY(!empty.hasNextPage());
        QVERIFY(!empty.next());
        QVERIFY(!empty.setActiveOption(OrvId(1), true));
        QVERIFY(!empty.registerAnswer(OrvId(1)));
        QVERIFY(!empty.registerAnswer(QStringLiteral("x")));
        QVERIFY(answers().isEmpty());
    }

    void failedLoads_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("platform error") << SdpSimulator::errorAnswer(3, "no form");
        QTest::newRow("empty") << SdpSimulator::rowsAnswer("");
        QTest::newRow("only start and finish") << form({"1:startpage:1", "2:finishpage:2"});
        QTest::newRow("unknown types") << form({"1:slider:1", "2:Dropdown:2"});
    }

    void failedLoads()
    {
        QFETCH(QByteArray, answer);
        sim->setAnswer("Form/get_form", answer);
        OrvQuestioningForm target;
        QVERIFY(!target.load(OrvId(42), nullptr));
        QCOMPARE(sim->requestsFor("Form/get_form").last().item("id"), QStringLiteral("42"));
    }

    void startAndFinishLinking()
    {
        OrvQuestioningForm target;
        OrvDataStorageItem record;
        sim->setAnswer("Form/get_form", form({"9:FINISHPAGE:99", "2:radio:20::21,22", "1:checkbox:10", "8:StartPage:0"}));
        QVERIFY(target.load(OrvId(42), &record));
        QCOMPARE(record.valueAsString("name"), QStringLiteral("The quiz"));
        QCOMPARE(target.formId(), 42);
        QVERIFY(target.isCompetition());
        QVERIFY(target.isStartPage());
        QCOMPARE(target.captionText(), QStringLiteral("The quiz"));
        QSignalSpy changed(&target, &OrvQuestionnaireForm::questionChanged);
        target.setLastQuestion();
        QCOMPARE(changed.size(), 1);
        // The start page's missing "next" points at the finish page (order 21).
        QVERIFY(!target.hasNextQuestion());
        QVERIFY(target.hasNextFinishPage());
        QVERIFY(target.next());
        QVERIFY(target.isFinishPage());
        QVERIFY(target.hasPreviousPage());
        QVERIFY(!target.hasPreviousQuestion());
    }

    void chainWalksBothWays()
    {
        OrvQuestioningForm target;
        QVERIFY(load(&target, {"3:free:3:-1", "1:checkbox:1:2", "2:checkbox:2:3"}));
        target.setLastQuestion();
        QStringList walk;
        walk << QString::number(target.questionId());
        while (target.next())
            walk << QString::number(target.questionId());
        QCOMPARE(walk, (QStringList{"1", "2", "3"}));
        QVERIFY(!target.hasNextPage());
        QVERIFY(target.previous());
        QCOMPARE(target.questionId(), 2);
        QVERIFY(target.previous());
        QCOMPARE(target.questionId(), 1);
        QVERIFY(!target.previous());
    }

    void optionJumpAndUndo()
    {
        OrvQuestioningForm target;
        QVERIFY(load(&target, {"1:radio:1:2:11/5,12", "2:checkbox:2", "5:checkbox:5"}));
        target.setLastQuestion();
        QVERIFY(!target.setActiveOption(OrvId(99), true));
        QVERIFY(target.setActiveOption(OrvId(11), true));
        QCOMPARE(target.activeOptions(), QSet<OrvId>{OrvId(11)});
        QVERIFY(target.isActiveId(OrvId(11)));
        QVERIFY(target.next());
        QCOMPARE(target.questionId(), 5);
        QVERIFY(target.previous());
        QVERIFY(target.setActiveOption(OrvId(11), false));
        QVERIFY(target.next());
        QCOMPARE(target.questionId(), 2);
        // A single choice replaces the earlier one.
        QVERIFY(target.previous());
        QVERIFY(target.setActiveOption(OrvId(11), true));
        QVERIFY(target.setActiveOption(OrvId(12), true));
        QCOMPARE(target.activeOptions(), QSet<OrvId>{OrvId(12)});
        // Options come sorted by their sort order.
        QCOMPARE(target.questionOptions().first().id, 12);
        QCOMPARE(target.questionOptionText(OrvId(11)), QStringLiteral("Option 11"));
        QVERIFY(target.questionOptionText(OrvId(3)).isEmpty());
    }

    void cyclicLinksEnd()
    {
        OrvQuestioningForm target;
        // Page 3's option leads back to page 1.
        QVERIFY(load(&target, {"1:checkbox:1:2", "2:checkbox:2:3", "3:radio:3::31/1"}));
        target.setLastQuestion();
        QVERIFY(target.next());
        QVERIFY(target.next());
        QVERIFY(target.setActiveOption(OrvId(31), true));
        QVERIFY(target.next());
        QCOMPARE(target.questionId(), 1);
        QSignalSpy changed(&target, &OrvQuestionnaireForm::questionChanged);
        target.setFirstQuestion();
        QCOMPARE(changed.size(), 1);
        QVERIFY(target.questionId() != 0);
    }

    void answersAreSentOnce()
    {
        OrvQuestioningForm target;
        QVERIFY(load(&target, {"1:radio:1:2:11,12", "2:checkbox:2:3:21,22,23", "3:free:3:4:31", "4:free:4"}));
        target.setLastQuestion();
        QVERIFY(!target.registerAnswer(QSet<OrvId>{OrvId(11)})); // wrong kind
        QVERIFY(target.registerAnswer(OrvId(11)));
        QVERIFY(target.registerAnswer(OrvId(11)));
        QCOMPARE(answers().size(), 1);
        QCOMPARE(target.checkedOptions(), QSet<OrvId>{OrvId(11)});
        const SdpSimulator::Request first = answers().first();
        QCOMPARE(first.item("serviceAccountNumber"), QStringLiteral("SA&1"));
        QCOMPARE(first.item("formId"), QStringLiteral("42"));
        QCOMPARE(first.item("questionId"), QStringLiteral("1"));
        QCOMPARE(first.item("optionId"), QStringLiteral("11"));

        QVERIFY(target.next());
        QVERIFY(target.registerAnswer(QSet<OrvId>{OrvId(21), OrvId(23)}));
        QStringList ids = answers().last().item("optionId").split(',');
        ids.sort();
        QCOMPARE(ids, (QStringList{"21", "23"}));

        // Free text travels encoded; a refused answer keeps the last one.
        QVERIFY(target.next());
        QVERIFY(target.registerAnswer(QStringLiteral("yes & no=maybe")));
        QCOMPARE(answers().last().item("text"), QStringLiteral("yes & no=maybe"));
        QCOMPARE(answers().last().item("optionId"), QStringLiteral("31"));
        QCOMPARE(target.answerAsText(), QStringLiteral("yes & no=maybe"));
        sim->setAnswer("Form/answer", SdpSimulator::errorAnswer(7, "refused"));
        QVERIFY(!target.registerAnswer(QStringLiteral("other")));
        QCOMPARE(target.answerAsText(), QStringLiteral("yes & no=maybe"));
        sim->setAnswer("Form/answer", SdpSimulator::okAnswer({}));

        // Free text without options: refused at once.
        const int sent = int(answers().size());
        QVERIFY(target.next());
        QVERIFY(!target.registerAnswer(QStringLiteral("x")));
        QCOMPARE(answers().size(), sent);
    }

    void quizScore()
    {
        OrvQuestioningForm target;
        QVERIFY(load(&target, {"1:radio:1:2:11//true,12", "2:checkbox:2::21//true,22//false"}, 2));
        target.setLastQuestion();
        QCOMPARE(target.needAnswersCount(), 2);
        QVERIFY(target.setActiveOption(OrvId(11), true));
        QVERIFY(target.next());
        QVERIFY(target.setActiveOption(OrvId(21), true));
        QCOMPARE(target.rightAnswersCount(), 2);
        QVERIFY(target.wonPrize());
        QVERIFY(target.previous());
        QVERIFY(target.setActiveOption(OrvId(12), true));
        QCOMPARE(target.rightAnswersCount(), 1);
        QVERIFY(!target.wonPrize());
    }
};

QTEST_GUILESS_MAIN(tst_OrvQuestioningForm)
#include "tst_orvquestioningform.moc"

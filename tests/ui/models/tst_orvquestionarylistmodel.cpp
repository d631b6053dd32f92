// The questionnaire model over the real questioning engine and forms,
// loaded from the platform simulator.

#include "models/orvquestionarylistmodel.h"

#include "account/orvquestioningform.h"
#include "core/orvtime.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platform/typed/orvquestioningengine.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpclienttypedlayer.h"

#include "platformdoubles.h"
#include "questionnaireforms.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using QuestionnaireForms::Page;

class tst_OrvQuestionaryListModel : public QObject
{
    Q_OBJECT

    PlatformTestStb *stb = nullptr;
    SdpSimulator *sim = nullptr;
    TestSubsystemFactory factory;
    std::unique_ptr<OrvQuestioningEngine> engine;

    OrvQuestioningForm *openForm()
    {
        OrvDataStorageItem record;
        auto *form = qobject_cast<OrvQuestioningForm *>(engine->form(OrvId(qint64(42)), &record));
        if (form)
            form->setLastQuestion();
        return form;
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
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:1a"));
        orv_setTestDateTime(QDateTime::fromSecsSinceEpoch(1700000000));
        sim->setAnswer(QStringLiteral("Form/list_by_mac"),
                       SdpSimulator::rowsAnswer("<row><id>42</id><name>Опрос &amp; приз %1</name></row>"
                                                "<row><id>43</id><name>Quiz</name><eDate>1800000000</eDate></row>"
                                                "<row><id>44</id><name>Expired</name><eDate>1600000000</eDate></row>"));
        sim->setAnswer(QStringLiteral("Form/get_form"),
                       SdpSimulator::rowsAnswer(QuestionnaireForms::formRow(
                           42, QStringLiteral("Опрос"),
                           {{1, QStringLiteral("radio"), 1, 2, true, {"11", "12", "13"}, QStringLiteral("Which?")},
                            {2, QStringLiteral("checkbox"), 2, -1, false, {"21", "22"}, QString()}})));
    }

    void cleanupTestCase()
    {
        orv_setTestDateTime(QDateTime());
        delete sim;
        delete stb;
    }

    void init()
    {
        engine = std::make_unique<OrvQuestioningEngine>(Sdp::ClientTypedLayer::programLayer()->gateway()->client(),
                                                        [] { return new OrvQuestioningForm; });
    }

    void cleanup() { engine.reset(); }

    // Mode 0 lists the forms that have not expired and follows the engine.
    void forms()
    {
        OrvQuestionaryListModel model(engine.get(), nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.mode(), OrvQuestionaryListModel::FormMode);
        model.activate();
        engine->init();
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0, 0).data(0).toString(), QStringLiteral("Опрос & приз %1"));
        QCOMPARE(model.index(0, 0).data(32).toInt(), 42);
        QCOMPARE(model.index(1, 0).data(32).toInt(), 43);
        QVERIFY(!model.index(0, 0).data(36).isValid());
        QVERIFY(!model.setData(model.index(0, 0), true, 39));
        engine->removeForm(OrvId(qint64(43)));
        QCOMPARE(model.rowCount(), 1);

        // Inactive, a change waits for the next activation.
        model.deactivate();
        engine->init();
        QCOMPARE(model.rowCount(), 1);
        model.activate();
        QCOMPARE(model.rowCount(), 2);
    }

    // Mode 1 lists the open form's options with their state and pictures;
    // a bool written to role 39 marks the option in the form.
    void options()
    {
        OrvQuestionaryListModel model(engine.get(), nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setMode(OrvQuestionaryListModel::QuestionMode);
        QCOMPARE(model.rowCount(), 0);
        OrvQuestioningForm *form = openForm();
        QVERIFY(form);
        model.updateData(true);
        QCOMPARE(model.rowCount(), 3);
        const QModelIndex first = model.index(0, 0);
        QCOMPARE(first.data(36).toInt(), 11);
        QCOMPARE(first.data(37).toString(), QStringLiteral("Option 11"));
        QCOMPARE(first.data(32).toInt(), 1);
        QCOMPARE(first.data(39).toBool(), false);
        QCOMPARE(first.data(40).toString(), QString::fromLatin1(OrvQuestionaryListModel::CheckBoxOffPicture));
        QCOMPARE(first.data(41).toString(), QString::fromLatin1(OrvQuestionaryListModel::RadioButtonOffPicture));

        const QPersistentModelIndex second(model.index(1, 0));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QVERIFY(model.setData(model.index(0, 0), true, 39));
        QVERIFY(form->isActiveId(OrvId(qint64(11))));
        QCOMPARE(model.index(0, 0).data(40).toString(), QString::fromLatin1(OrvQuestionaryListModel::CheckBoxOnPicture));
        QCOMPARE(model.index(0, 0).data(41).toString(), QString::fromLatin1(OrvQuestionaryListModel::RadioButtonOnPicture));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 2);
        QVERIFY(reset.isEmpty());
        QCOMPARE(second.row(), 1);

        // A single choice: marking another unmarks the first.
        QVERIFY(model.setData(second, true, 39));
        QCOMPARE(model.index(0, 0).data(39).toBool(), false);
        QCOMPARE(model.index(1, 0).data(39).toBool(), true);
        QVERIFY(model.setData(second, false, 39));
        QVERIFY(form->activeOptions().isEmpty());
    }

    void refusedWrites_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("role");
        QTest::newRow("int") << QVariant(1) << 39;
        QTest::newRow("text") << QVariant(QStringLiteral("true")) << 39;
        QTest::newRow("invalid") << QVariant() << 39;
        QTest::newRow("other role") << QVariant(true) << 38;
        QTest::newRow("edit role") << QVariant(true) << int(Qt::EditRole);
    }
    void refusedWrites()
    {
        QFETCH(QVariant, value);
        QFETCH(int, role);
        OrvQuestionaryListModel model(engine.get(), nullptr);
        model.setMode(OrvQuestionaryListModel::QuestionMode);
        OrvQuestioningForm *form = openForm();
        QVERIFY(form);
        model.updateData(true);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(!model.setData(model.index(0, 0), value, role));
        QVERIFY(!model.setData(QModelIndex(), true, 39));
        QVERIFY(form->activeOptions().isEmpty());
        QVERIFY(changed.isEmpty());
    }

    // Rows of a question the form has left are refused.
    void staleRowRefused()
    {
        OrvQuestionaryListModel model(engine.get(), nullptr);
        model.setMode(OrvQuestionaryListModel::QuestionMode);
        OrvQuestioningForm *form = openForm();
        QVERIFY(form);
        model.updateData(true);
        QVERIFY(model.setData(model.index(0, 0), true, 39));
        QVERIFY(form->next());
        QVERIFY(!model.setData(model.index(2, 0), true, 39));
        model.updateData(true);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0, 0).data(36).toInt(), 21);
    }
};

QTEST_MAIN(tst_OrvQuestionaryListModel)
#include "tst_orvquestionarylistmodel.moc"

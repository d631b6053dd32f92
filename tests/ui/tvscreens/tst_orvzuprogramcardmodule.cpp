// The programme card: the programme it is handed, the screen it was opened
// from as the actions' source, an empty record, and its place on screen.
#include "catalogue/views/orvzuprogramactioncontroller.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "tvscreens/orvzuprogramcardmodule.h"
#include "tvscreens/widgets/orvzuepgdetailswindow.h"

#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <memory>

class tst_OrvZuProgramCardModule : public QObject
{
    Q_OBJECT

    OrvDataStorage programmes;
    std::unique_ptr<QWidget> screen;
    std::unique_ptr<OrvZuProgramCardModule> card;

    OrvDataStorageItem programme(int id, const QString &name)
    {
        OrvDataStorageItem item(&programmes);
        item.insert("id", id);
        item.insert("s_id", id);
        item.insert("c_id", 3);
        item.insert("name", name);
        return item;
    }
    OrvZuEPGDetailsWindow *details() const { return qobject_cast<OrvZuEPGDetailsWindow *>(card->view()); }
    QString source() const { return card->findChild<OrvZuProgramActionController *>()->rootModule(); }

private Q_SLOTS:
    void init()
    {
        screen = std::make_unique<QWidget>();
        screen->resize(1280, 720);
        card = std::make_unique<OrvZuProgramCardModule>();
        QCOMPARE(Zu::ProgramCardAccess::instance(), static_cast<Zu::ProgramCardAccess *>(card.get()));
    }

    void cleanup()
    {
        card.reset();
        QVERIFY(!Zu::ProgramCardAccess::instance());
        screen.reset();
    }

    void noViewNoProgramme()
    {
        card->openProgram(programme(1, QStringLiteral("Футбол")), QStringLiteral("Olympics"));
        QVERIFY(!card->view());
    }

    void programmeAndSource_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("from");
        QTest::newRow("olympic screen") << QStringLiteral("Хоккей. Финал") << QStringLiteral("Olympics");
        QTest::newRow("football screen") << QStringLiteral("Match \"%1\" & more") << QStringLiteral("FootballCup");
    }
    void programmeAndSource()
    {
        QFETCH(QString, name);
        QFETCH(QString, from);
        card->initView(screen.get());
        QVERIFY(details()->windowFlags().testFlag(Qt::SubWindow));
        screen->show();
        card->activate();
        card->openProgram(programme(7, QStringLiteral("First")), QStringLiteral("EPG"));
        QCOMPARE(source(), QStringLiteral("EPG"));
        card->openProgram(programme(8, name), from);
        QCOMPARE(source(), from);
        QVERIFY(details()->isVisible());
        QCOMPARE(details()->contentIndex().row(), 0);
        QCOMPARE(details()->contentIndex().data(32).toInt(), 8);
        QCOMPARE(details()->contentIndex().model()->rowCount(), 1);
        QVERIFY(details()->width() > screen->width() / 2 && details()->height() > screen->height() / 2);
        const QPoint offset = details()->geometry().center() - screen->rect().center();
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    }

    void emptyRecordOpensAnEmptyRow()
    {
        card->initView(screen.get());
        screen->show();
        card->activate();
        card->openProgram(OrvDataStorageItem(), QStringLiteral("Olympics"));
        QVERIFY(details()->isVisible());
        QVERIFY(details()->contentIndex().isValid());
        QVERIFY(details()->contentIndex().data(32).toString().isEmpty());
    }
};

QTEST_MAIN(tst_OrvZuProgramCardModule)
#include "tst_orvzuprogramcardmodule.moc"

// The card of one channel: the instruction's id read as a decimal number,
// the channel's description from the broadcast-TV module, and the button
// playing the channel through the shell, also when the id was unusable.

#include "tvscreens/channelcardmodule.h"

#include "widgets/windows/orvtextbrowserwindow.h"

#include "cardscreenrig.h"
#include "tvlineup.h"

#include <QtTest/QTest>

class tst_ChannelCardModule : public QObject
{
    Q_OBJECT

    TvLineUp lineUp;

private Q_SLOTS:
    void initTestCase() { QVERIFY(lineUp.start()); }

    void channelOfTheInstruction_data()
    {
        QTest::addColumn<QString>("instructions");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("description");

        QTest::newRow("known") << "?channelId=2" << 2 << QStringLiteral("Новости и погода круглые сутки");
        QTest::newRow("escaped text") << "?channelId=5" << 5 << QStringLiteral("Football & hockey, live");
        QTest::newRow("encoded digit") << "?channelId=%35" << 5 << QStringLiteral("Football & hockey, live");
        QTest::newRow("repeated: the first") << "?channelId=2&channelId=5" << 2 << QStringLiteral("Новости и погода круглые сутки");
        QTest::newRow("unknown") << "?channelId=77" << 77 << QString();
        QTest::newRow("no items") << "?" << 0 << QString();
        QTest::newRow("not a number") << "?channelId=2abc" << 0 << QString();
        QTest::newRow("too large") << "?channelId=99999999999" << 0 << QString();
        QTest::newRow("other item") << "?id=2" << 0 << QString();
    }
    void channelOfTheInstruction()
    {
        QFETCH(QString, instructions);
        QFETCH(int, id);
        QFETCH(QString, description);
        CardScreenRig rig;
        auto *card = rig.add(new Zu::ChannelCardModule(lineUp.tv.get(), nullptr), QStringLiteral("ChannelCard"));
        auto *window = qobject_cast<OrvTextBrowserWindow *>(card->view());
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("ChannelCard"));
        QVERIFY(window->windowFlags() & Qt::SubWindow);
        QCOMPARE(card->channelId(), -1);
        QVERIFY(rig.show());
        QVERIFY(rig.open(QStringLiteral("ChannelCard"), instructions));
        QCOMPARE(card->channelId(), id);
        QCOMPARE(window->text(), description);
        QCOMPARE(window->contentIndex().row(), 0);
        QCOMPARE(window->contentIndex().data(10005).toString(), description.isEmpty() ? QString() : QString::number(id));
        QTRY_VERIFY(window->isAncestorOf(QApplication::focusWidget()));
        rig.key(Qt::Key_Return);
        QCOMPARE(rig.actions, QStringList{QStringLiteral("ChannelCard playChannel?id=") + QString::number(id)});
    }
};

QTEST_MAIN(tst_ChannelCardModule)
#include "tst_channelcardmodule.moc"

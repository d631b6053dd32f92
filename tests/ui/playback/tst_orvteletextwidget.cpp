// The teletext overlay over the in-memory SDK's player: the page text reaches
// the player through the facade, anything but one to three hexadecimal
// digits is no page, and only updates of the page shown repaint it.
#include "playbacktestrig.h"

#include "app/core/applicationservices.h"
#include "orvlogcapture.h"
#include "playback/orvplayermanager.h"
#include "playback/orvteletextwidget.h"
#include "playback/orvzuplayerfacade.h"

#include <dralosdk/playertypes.h>
#include <dralosdk/testcontrol.h>

#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;

namespace {
class TeletextTestServices : public Zu::ApplicationServices
{
public:
    OrvZuPlayerFacade *facade = nullptr;
    OrvZuPlayerFacade *playerFacade() const override { return facade; }
};

class PaintCountingTeletextWidget : public OrvTeletextWidget
{
public:
    using OrvTeletextWidget::OrvTeletextWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        OrvTeletextWidget::paintEvent(event);
    }
};

// The page the player now shows, as "magazine/page" (255/255 for none).
QString teletextShownPage()
{
    uchar magazine = 0;
    uchar page = 0;
    OrvPlayer::player()->getCurrentTeletextPage(&magazine, &page);
    return QStringLiteral("%1/%2").arg(magazine).arg(page, 0, 16);
}
} // namespace

class tst_OrvTeletextWidget : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    std::unique_ptr<OrvZuPlayerFacade> facade;
    TeletextTestServices services;
    std::unique_ptr<QWidget> window;
    PaintCountingTeletextWidget *widget = nullptr;

private Q_SLOTS:
    void init()
    {
        resetSdkPlayer();
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        facade = std::make_unique<OrvZuPlayerFacade>(manager.get(), nullptr, nullptr, timers.get());
        services.facade = facade.get();
        Zu::ApplicationServices::setInstance(&services);
        window = std::make_unique<QWidget>();
        window->resize(1280, 720);
        widget = new PaintCountingTeletextWidget(OrvPlayer::player(), window.get());
        widget->setGeometry(window->rect());
        window->show();
    }
    void cleanup()
    {
        window.reset();
        Zu::ApplicationServices::setInstance(nullptr);
        facade.reset();
        manager.reset();
        timers.reset();
    }

    void pageText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("magazine");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("warning");
        QTest::newRow("888") << "888" << true << 8 << 0x88 << "8/88" << false;
        QTest::newRow("100") << "100" << true << 1 << 0 << "1/0" << false;
        QTest::newRow("upper-case digits") << "1FE" << true << 1 << 0xFE << "1/fe" << false;
        QTest::newRow("one digit") << "8" << true << 0 << 8 << "0/8" << false;
        QTest::newRow("empty") << "" << false << -1 << -1 << "255/ff" << false;
        QTest::newRow("not hexadecimal") << "zz8" << false << -1 << -1 << "255/ff" << true;
        QTest::newRow("four digits") << "8888" << false << -1 << -1 << "255/ff" << true;
        QTest::newRow("prefix") << "0x8" << false << -1 << -1 << "255/ff" << true;
        QTest::newRow("blank") << " 88" << false << -1 << -1 << "255/ff" << true;
        QTest::newRow("sign") << "-88" << false << -1 << -1 << "255/ff" << true;
        QTest::newRow("wide digits") << QString::fromUtf8("８８８") << false << -1 << -1 << "255/ff" << true;
    }
    void pageText()
    {
        QFETCH(QString, text);
        QFETCH(bool, visible);
        QFETCH(int, magazine);
        QFETCH(int, page);
        QFETCH(QString, shown);
        QFETCH(bool, warning);
        // A page shows before, so that "no page" must undo it.
        widget->setTeletextPage(QStringLiteral("777"));
        QCOMPARE(teletextShownPage(), QStringLiteral("7/77"));
        OrvLogCapture log(OrvLog::Info);
        widget->setTeletextPage(text);
        QCOMPARE(widget->isVisible(), visible);
        QCOMPARE(widget->magazine(), magazine);
        QCOMPARE(widget->page(), page);
        QCOMPARE(teletextShownPage(), shown);
        QCOMPARE(log.contains(QStringLiteral("not a page")), warning);
    }

    // Updates come for every page the stream carries: only the page shown
    // repaints.
    void updatesOfOtherPages()
    {
        widget->setTeletextPage(QStringLiteral("888"));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const int before = widget->paints;
        widget->onTeletextPageUpdated(8, 0x87);
        widget->onTeletextPageUpdated(1, 0x88);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCOMPARE(widget->paints, before);
        // The player reports the page shown (as the SDK does: event 17).
        sdkEvent(17, 0x888);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCOMPARE(widget->paints, before + 1);
    }

    // A page whose box is the whole page, a page the player does not have,
    // and a real subtitle box: nothing breaks.
    void paintsPlayerPages()
    {
        auto content = QSharedPointer<DraloSdk::TeletextPage>::create();
        content->set(22, 5, DraloSdk::TeletextChar(7, 0, 0, true, false, QLatin1Char('A')));
        content->setBoxedMode(true);
        DraloSdk::TestControl::setTeletextPage(8, 0x88, content);
        widget->setTeletextPage(QStringLiteral("888"));
        QImage target(widget->size(), QImage::Format_ARGB32);
        widget->render(&target);
        widget->setTeletextPage(QStringLiteral("123"));
        widget->render(&target);
        QCOMPARE(widget->page(), 0x23);
    }
};

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_OrvTeletextWidget>(argc, argv);
}
#include "tst_orvteletextwidget.moc"

// The playback window's episode panel: the factory's strip fills it, takes
// the focus given to it, gets the window's calls and reports the strip's
// current episode and pressed buttons, with keys through the window system.

#include "catalogue/views/playbackepisodeinfopanel.h"

#include "moviecardmodeldouble.h"
#include "fieldmodel.h"
#include "sizingrender.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderwidget.h"
#include "widgets/composites/episodeinfowidget.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtGui/QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

void playbackPanelPress(QWidget *screen, int key)
{
    QWindow *window = screen->windowHandle();
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyPress, key,
                                                                                       Qt::NoModifier);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyRelease, key,
                                                                                       Qt::NoModifier);
}

} // namespace

class tst_PlaybackEpisodeInfoPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stripFillsThePanel()
    {
        QWidget window;
        window.resize(1280, 720);
        auto *panel = new Zu::PlaybackEpisodeInfoPanel(&window);
        Zu::EpisodeInfoWidget *strip = panel->episodeInfoWidget();
        QVERIFY(strip);
        QCOMPARE(strip->parentWidget(), panel);
        QCOMPARE(panel->focusProxy(), strip);
        QCOMPARE(strip->backgroundRole(), QPalette::Dark);
        panel->setGeometry(0, 0, 1280, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(strip->geometry(), QRect(0, 0, 1280, 300));
        panel->resize(1000, 240);
        QCOMPARE(strip->geometry(), QRect(0, 0, 1000, 240));
    }

    // The window's calls reach the strip; its current episode and the
    // button pressed on it come back as the panel's signals.
    void callsAndSignals()
    {
        QWidget screen;
        screen.resize(1280, 720);
        auto *panel = new Zu::PlaybackEpisodeInfoPanel(&screen);
        Zu::EpisodeInfoWidget *strip = panel->episodeInfoWidget();
        strip->listView()->setAutoSelectionDelay(0);
        auto *render = new SizingRender(strip);
        render->hint = QSize(300, 60);
        strip->listView()->setItemRender(render);
        panel->setGeometry(0, 0, 1280, 360);
        FieldModel model(3);
        panel->setModel(&model);
        QCOMPARE(strip->model(), &model);
        MovieCardModelDouble card;
        card.view = true;
        panel->setPresentationModel(&card);
        QCOMPARE(strip->presentationModel(), &card);

        QSignalSpy current(panel, &Zu::PlaybackEpisodeInfo::currentChanged);
        QSignalSpy pressed(panel, &Zu::PlaybackEpisodeInfo::buttonPressed);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        panel->setCurrentIndex(model.index(1, 0));
        QCOMPARE(strip->currentIndex(), model.index(1, 0));
        QVERIFY(!current.isEmpty());
        QCOMPARE(current.last().at(0).toModelIndex(), model.index(1, 0));
        QTRY_VERIFY(strip->buttonBox()->containsButton(OrvZuStandardButtons::VIEW));

        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        panel->setFocus();
        QTRY_VERIFY(strip->buttonBox()->hasFocus());
        playbackPanelPress(&screen, Qt::Key_Return);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.at(0).at(0).toInt(), int(OrvZuStandardButtons::VIEW));
    }
};

QTEST_MAIN(tst_PlaybackEpisodeInfoPanel)
#include "tst_playbackepisodeinfopanel.moc"

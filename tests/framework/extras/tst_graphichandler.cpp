#include "extras/graphichandler.h"
#include "extras/graphichandler_p.h"
#include "groupcall.h"
#include "testsettingsstb.h"

#include <QtTest/QTest>

class tst_GraphicHandler : public QObject
{
    Q_OBJECT
private:
    TestSettingsStb *m_stb = nullptr;
    GraphicHandler m_group{nullptr};
    double m_now = 0;

private Q_SLOTS:
    void init()
    {
        m_stb = new TestSettingsStb;
        m_stb->resolution = OrvStb::HD720;
        // Each reading of the clock is one second later: four frames.
        m_now = 100;
        GraphicHandler::setClock([this](double *seconds) {
            *seconds = m_now;
            m_now += 1.0;
            return true;
        });
    }
    void cleanup()
    {
        GraphicHandler::setClock(GraphicHandler::Clock());
        delete m_stb;
    }

    void speed_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("measured") << "stretch=0&accelerated=0" << 200 << QByteArray("fps=1&image=320x180&screen=1280x720\r\n");
        QTest::newRow("accelerated") << "stretch=0&accelerated=1" << 200
                                     << QByteArray("description=OrvDirectFB is not obtained&err=1\r\n");
        QTest::newRow("stretch missing") << "accelerated=0" << 400 << QByteArray("Parameter is not specified: stretch");
        QTest::newRow("accelerated bad") << "stretch=1&accelerated=yes" << 400
                                         << QByteArray("The parameter is incorrect: accelerated");
    }
    void speed()
    {
        QFETCH(QString, query);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        const GroupReply reply = callGroup(m_group, QStringLiteral("/graphic?command=speed&") + query);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.body, body);
    }

    void failures()
    {
        m_stb->resolution = OrvStb::GraphicResolutionUnknown;
        QCOMPARE(callGroup(m_group, QStringLiteral("/graphic?command=speed&stretch=0&accelerated=0")).body,
                 QByteArray("description=The screen resolution is not defined&err=1\r\n"));
        m_stb->resolution = OrvStb::HD720;
        GraphicHandler::setClock([](double *) { return false; });
        QCOMPARE(callGroup(m_group, QStringLiteral("/graphic?command=speed&stretch=0&accelerated=0")).body,
                 QByteArray("description=could not get the time&err=1\r\n"));
        GraphicHandlerUtil::Widget widget(0, false);
        QVERIFY(!widget.process());
        QCOMPARE(widget.error(), QStringLiteral("No image"));
    }

    void stretch_data()
    {
        QTest::addColumn<int>("stretch");
        QTest::addColumn<QSize>("drawn");
        QTest::newRow("shrink") << -1 << QSize(240, 135);
        QTest::newRow("keep") << 0 << QSize(320, 180);
        QTest::newRow("enlarge") << 1 << QSize(400, 225);
    }
    void stretch()
    {
        QFETCH(int, stretch);
        QFETCH(QSize, drawn);
        GraphicHandlerUtil::Widget widget(stretch, false);
        QVERIFY(widget.init());
        QVERIFY(widget.process());
        QCOMPARE(widget.counter(), 4);
        QCOMPARE(widget.time(), 4.0);
        QCOMPARE(widget.lastRect().size(), drawn);
        QSize screen, image;
        widget.geometry(screen, image);
        QCOMPARE(screen, QSize(1280, 720));
        QCOMPARE(image, QSize(320, 180));
    }

    void bounce_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("newPosition");
        QTest::addColumn<int>("newDirection");
        QTest::newRow("inside") << 10 << 1 << 10 << 1;
        QTest::newRow("past the far edge") << 95 << 1 << 90 << -1;
        QTest::newRow("at the far edge") << 90 << 1 << 90 << 1;
        QTest::newRow("past the near edge") << -1 << -1 << 0 << 1;
        QTest::newRow("near edge moving away") << -1 << 1 << -1 << 1;
    }
    void bounce()
    {
        QFETCH(int, position);
        QFETCH(int, direction);
        QFETCH(int, newPosition);
        QFETCH(int, newDirection);
        GraphicHandlerUtil::Widget::updateSideDirection(position, 10, direction, 100);
        QCOMPARE(position, newPosition);
        QCOMPARE(direction, newDirection);
    }
};

QTEST_MAIN(tst_GraphicHandler)
#include "tst_graphichandler.moc"

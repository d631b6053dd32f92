// The file panel of the playback window: which text names the file, its
// font and where it goes.
#include "playback/orvzulocalfileplaybackinfowidget.h"
#include "widgets/orvzuclockwidget.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>

class tst_OrvZuLocalFilePlaybackInfoWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileNameFromIndex_data()
    {
        QTest::addColumn<QVariant>("path");    // role 34
        QTest::addColumn<QVariant>("display"); // display text
        QTest::addColumn<QString>("shown");
        QTest::newRow("role 34 first") << QVariant(QStringLiteral("/mnt/usb/Фильм.mkv")) << QVariant(QStringLiteral("Film"))
                                       << "/mnt/usb/Фильм.mkv";
        QTest::newRow("display text") << QVariant() << QVariant(QStringLiteral("Film.avi")) << "Film.avi";
        QTest::newRow("neither") << QVariant() << QVariant() << "";
        QTest::newRow("number in role 34") << QVariant(42) << QVariant(QStringLiteral("Film")) << "42";
    }
    void fileNameFromIndex()
    {
        QFETCH(QVariant, path);
        QFETCH(QVariant, display);
        QFETCH(QString, shown);
        QStandardItemModel model;
        auto *row = new QStandardItem;
        if (path.isValid())
            row->setData(path, 34);
        if (display.isValid())
            row->setData(display, Qt::DisplayRole);
        model.appendRow(row);
        OrvZuLocalFilePlaybackInfoWidget widget;
        widget.setFileName(QStringLiteral("before"));
        widget.setContentIndex(model.index(0, 0));
        QCOMPARE(widget.fileName(), shown);
        widget.setContentIndex(QModelIndex());
        QCOMPARE(widget.fileName(), QString());
    }

    void fontAndLayout()
    {
        QWidget window;
        window.resize(1280, 720);
        auto *widget = new OrvZuLocalFilePlaybackInfoWidget(&window);
        widget->setContentsMargins(40, 20, 40, 20);
        widget->setGeometry(0, 0, 1280, 200);
        widget->setFileName(QString(300, QLatin1Char('x')));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(widget->fileNameFont().pointSize(), 26);
        QCOMPARE(widget->fileNameFont().weight(), QFont::Bold);
        // Room for one whole line of the name's own font, not of the smaller
        // font the widget started with.
        QVERIFY(widget->fileNameRect().height() >= QFontMetrics(widget->fileNameFont()).height());
        QFont font(QStringLiteral("Sans Serif"), 11);
        widget->setFont(font);
        QCOMPARE(widget->fileNameFont().pointSize(), 26);
        QCOMPARE(widget->fileNameFont().weight(), QFont::Bold);
        QCOMPARE(widget->fileNameFont().family(), widget->font().family());
        QVERIFY(widget->fileNameRect().height() >= QFontMetrics(widget->fileNameFont()).height());

        const QRect contents = widget->contentsRect();
        QCOMPARE(widget->fileNameRect().topLeft(), contents.topLeft());
        QVERIFY(widget->fileNameRect().width() <= contents.width());
        const QRect clock = widget->clock()->geometry();
        QCOMPARE(clock.bottomRight(), contents.bottomRight());
        QCOMPARE(clock.height(), widget->clock()->sizeHint().height());
        QCOMPARE(widget->backgroundRole(), QPalette::Base);
    }

    // The style's font names the file; a long name takes the lines above
    // the clock, as many as the panel has up to three, and never reaches
    // the clock.
    void styledNameTakesTheLinesAboveTheClock_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("lines");
        QTest::newRow("room for three lines") << 200 << 3;
        QTest::newRow("the window's panel") << 240 << 3;
        QTest::newRow("room for one line") << 90 << 1;
    }
    void styledNameTakesTheLinesAboveTheClock()
    {
        QFETCH(int, height);
        QFETCH(int, lines);
        QWidget window;
        window.resize(720, 576);
        auto *widget = new OrvZuLocalFilePlaybackInfoWidget(&window);
        widget->setContentsMargins(36, 29, 36, 13);
        QFont styled(QStringLiteral("Sans Serif"));
        styled.setPixelSize(19);
        styled.setBold(true);
        widget->setFileNameFont(styled);
        widget->setGeometry(0, 0, 720, height);
        widget->setFileName(QStringLiteral("/media/usb0/Видео/2026 — Отпуск на Байкале, день третий: по льду к острову.mkv"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(widget->fileNameFont().pixelSize(), 19);
        QCOMPARE(widget->fileNameFont().weight(), QFont::Bold);
        const QRect name = widget->fileNameRect();
        const int line = QFontMetrics(styled).lineSpacing();
        QVERIFY(name.height() >= lines * line && name.height() < (lines + 1) * line);
        QVERIFY(name.bottom() < widget->clock()->geometry().top());
    }
};

QTEST_MAIN(tst_OrvZuLocalFilePlaybackInfoWidget)
#include "tst_orvzulocalfileplaybackinfowidget.moc"

// The loading bar's pattern period, the render label and button widget,
// and the scroll bar widget's policy.

#include "paintrecorder.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvloadingbar.h"
#include "toolkit/orvrenderbuttonwidget.h"
#include "toolkit/orvrenderlabel.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvscrollbarwidget.h"
#include "toolkit/orvstylemanager.h"
#include "resources/orvresourcepaths.h"

#include <QtCore/QFile>
#include <QtCore/QResource>

#include <QtCore/QTimerEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QSignalSpy>
#include <QTest>

class tst_OrvSmallWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadingBarPeriod();
    void loadingBarStartStop();
    void bundleStylesTheLoadingBar();
    void renderLabelText();
    void renderButtonWidget();
    void scrollBarPolicy_data();
    void scrollBarPolicy();
};

void tst_OrvSmallWidgets::loadingBarPeriod()
{
    OrvLoadingBar bar;
    QPalette palette = bar.palette();
    QPixmap texture(40, 8);
    texture.fill(Qt::darkBlue);
    palette.setBrush(QPalette::Window, QBrush(texture));
    bar.setPalette(palette);
    bar.setFrameWidth(1);
    bar.resize(300, 10);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QTRY_VERIFY(!bar.isScrollPending());

    // Ticks are driven by hand; each waits for its strip to be painted.
    QList<int> offsets;
    for (int tick = 0; tick < 20; ++tick) {
        QTimerEvent event(0);
        QCoreApplication::sendEvent(&bar, &event);
        QVERIFY(bar.isScrollPending());
        QCoreApplication::sendEvent(&bar, &event); // before the paint: skipped
        offsets << bar.offset();
        QTRY_VERIFY(!bar.isScrollPending());
    }
    QCOMPARE(offsets.first(), 2);
    QCOMPARE(offsets.at(18), 38);
    QCOMPARE(offsets.last(), 0); // back to the starting pattern after 20 ticks
}

void tst_OrvSmallWidgets::loadingBarStartStop()
{
    OrvLoadingBar bar;
    QVERIFY(!bar.isRunning());
    bar.start();
    bar.start();
    QVERIFY(bar.isRunning());
    bar.stop();
    QVERIFY(!bar.isRunning());
    QCOMPARE(bar.animationStep(), 2);
}

void tst_OrvSmallWidgets::bundleStylesTheLoadingBar()
{
    const QString bundle = QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(true);
    QVERIFY(QResource::registerResource(bundle));
    for (const char *name : {"checkbox_on", "checkbox_off", "placeholder", "rating_on", "rating_half", "rating_off"})
        QCOMPARE(QImage(QStringLiteral(":/style/pix/%1.png").arg(QLatin1String(name))).size(), QSize(48, 48));
    QWidget root;
    auto *bar = new OrvLoadingBar(&root);
    OrvStyleManager manager;
    manager.addObjectRoot(&root);
    QVERIFY2(manager.loadStyle(QStringLiteral(":/style/data/style.xml")), qPrintable(manager.errorString()));
    QCOMPARE(bar->frameWidth(), 1);
    QCOMPARE(bar->palette().brush(QPalette::Window).texture().width(), 48);
    QVERIFY(QResource::unregisterResource(bundle));
}

void tst_OrvSmallWidgets::renderLabelText()
{
    QStandardItemModel model;
    auto *item = new QStandardItem(QStringLiteral("Title"));
    item->setData(QStringLiteral("Other"), Qt::UserRole + 5);
    model.appendRow(item);
    OrvRenderLabel label;
    QCOMPARE(label.text(), QString());
    label.connectToModel(&model);
    label.setContentIndex(model.index(0, 0));
    QCOMPARE(label.text(), QStringLiteral("Title"));
    label.setDataRole(Qt::UserRole + 5);
    QCOMPARE(label.text(), QStringLiteral("Other"));
    label.setTextFlags(Qt::AlignCenter);
    QCOMPARE(label.textFlags(), int(Qt::AlignCenter));
    label.setUppercase(true);
    QVERIFY(label.isUppercase());
    QVERIFY(label.render()->item(QStringLiteral("text")));
    QVERIFY(label.render()->isAnimated());

    // At rest a title longer than the label ends in an ellipsis inside it.
    item->setData(QStringLiteral("Северная музыка: история одного хора"), Qt::UserRole + 5);
    label.resize(160, 40);
    PaintRecorder recorder(label.size());
    label.QWidget::render(&recorder);
    QString painted;
    for (const PaintCommand &command : recorder.commands(PaintCommand::Text)) {
        painted += command.text;
        QVERIFY(command.rect.right() <= label.width());
    }
    QVERIFY2(painted.endsWith(QChar(0x2026)), qPrintable(painted));
}

void tst_OrvSmallWidgets::renderButtonWidget()
{
    OrvRenderButtonWidget widget;
    widget.resize(400, 200);
    widget.setContentsMargins(10, 10, 10, 10);
    QCOMPARE(widget.focusProxy(), widget.buttonBox());
    widget.setButtons({});
    QVERIFY(widget.buttonBox()->isEmpty());

    OrvButton ok(1, QStringLiteral("OK"));
    OrvButton cancel(2, QStringLiteral("Cancel"));
    widget.buttonBox()->setButtonWidth(80);
    widget.addButton(&ok, 7);
    widget.addButton(&cancel);
    QCOMPARE(widget.userDataForButton(1), QVariant(7));
    QCOMPARE(widget.userDataForButton(9), QVariant());
    const QSize hint = widget.buttonBox()->sizeHint();
    QCOMPARE(widget.buttonBox()->geometry(), QRect(QPoint(10, 190 - hint.height()), hint));
    widget.setButtonAlignment(Qt::AlignRight | Qt::AlignTop);
    widget.relayout();
    QCOMPARE(widget.buttonBox()->geometry(), QRect(QPoint(390 - hint.width(), 10), hint));

    QSignalSpy pressed(&widget, &OrvRenderButtonWidget::buttonPressed);
    widget.buttonBox()->pressButton(2);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed.at(0).at(0).toInt(), 2);
    widget.setObjectNameToButtonBox(QStringLiteral("DialogButtons"));
    QCOMPARE(widget.buttonBox()->objectName(), QStringLiteral("DialogButtons"));
}

void tst_OrvSmallWidgets::scrollBarPolicy_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("shown");
    QTest::newRow("as needed, range") << int(Qt::ScrollBarAsNeeded) << 100 << true;
    QTest::newRow("as needed, collapsed") << int(Qt::ScrollBarAsNeeded) << 0 << false;
    QTest::newRow("always on") << int(Qt::ScrollBarAlwaysOn) << 0 << true;
    QTest::newRow("always off") << int(Qt::ScrollBarAlwaysOff) << 100 << false;
}

void tst_OrvSmallWidgets::scrollBarPolicy()
{
    QFETCH(int, policy);
    QFETCH(int, maximum);
    QFETCH(bool, shown);

    OrvScrollBarWidget container;
    QWidget content(&container);
    container.resize(300, 200);
    container.setScrollBarWidth(8);
    container.setContentsSpacing(4);
    container.setWidget(&content);
    container.setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(policy));
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    container.setVerticalScrollBarRange(0, maximum);
    QCOMPARE(container.verticalScrollBar()->isVisible(), shown);
    QCOMPARE(container.verticalScrollBar()->geometry(), QRect(292, 0, 8, 200));
    QCOMPARE(content.geometry(), shown ? QRect(0, 0, 292 - 4 + 1, 200) : QRect(0, 0, 300, 200));
}

QTEST_MAIN(tst_OrvSmallWidgets)
#include "tst_orvsmallwidgets.moc"

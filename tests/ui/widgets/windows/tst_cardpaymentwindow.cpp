#include "windowkeys.h"
#include "orvlogcapture.h"
#include "paintrecorder.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "widgets/windows/cardpaymentwindow.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QTest>

static void typePaymentDigits(QWidget *widget, const QString &digits)
{
    for (const QChar c : digits)
        WindowKeys::press(widget, Qt::Key_0 + (c.unicode() - '0'), QString(c));
}

// A shown top-level with a centred payment window in it.
class PaymentRig
{
public:
    PaymentRig()
    {
        top.resize(1280, 720);
        window = createCardPaymentWindow(&top);
        window->setHeaderText(QStringLiteral("ПОПОЛНЕНИЕ СЧЁТА"));
        window->setInfoText(QStringLiteral("<b>Лицевой счёт</b> 123456789012"));
        window->setButtons({OrvZuStandardButtons::CONTINUE, OrvZuStandardButtons::CLOSE});
    }
    bool show()
    {
        top.show();
        QApplication::setActiveWindow(&top);
        return QTest::qWaitForWindowActive(&top);
    }

    QWidget top;
    Zu::CardPaymentWindow *window = nullptr;
};

class tst_CardPaymentWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The panel can be the colour of the screen under it: an outline along
    // its edge tells where it ends.
    void outlinedAlongItsEdge()
    {
        PaymentRig rig;
        QVERIFY(rig.show());
        PaintRecorder recorder(rig.window->size());
        rig.window->render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const QRectF edge = QRectF(rig.window->rect()).adjusted(1, 1, -1, -1);
        bool outlined = false;
        for (const PaintCommand &shape : recorder.commands(PaintCommand::Shape))
            outlined = outlined || shape.rect == edge;
        QVERIFY(outlined);
    }

    // The amount prompt wraps on lines of even length: its last line is no
    // stub, none is wider than the label, and the limit "10 000" is whole.
    void messageLinesAreBalanced_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        // The styled windows of both screens.
        QTest::newRow("wide screen") << 20 << 640 << 32;
        QTest::newRow("small screen") << 16 << 480 << 20;
    }
    void messageLinesAreBalanced()
    {
        QFETCH(int, pointSize);
        QFETCH(int, width);
        QFETCH(int, margin);
        PaymentRig rig;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(pointSize);
        rig.window->setFont(font);
        rig.window->setContentsMargins(margin, margin, margin, margin);
        rig.window->setFixedWidth(width);
        rig.window->setInfoText(QStringLiteral("Введите сумму пополнения лицевого счёта №100200300 в рублях, от 5 до "
                                               "10\u00a0000."));
        QVERIFY(rig.show());
        auto *label = rig.window->findChild<QLabel *>(QStringLiteral("CardPaymentWindow_InfoLabel"));
        QVERIFY(label);
        const QFontMetrics metrics(label->font());
        const int fullLines =
            metrics.boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text()).height() / metrics.lineSpacing();
        QVERIFY(fullLines >= 2);
        PaintRecorder recorder(label->size());
        label->render(&recorder);
        // The runs of text painted, gathered into their lines.
        QMap<int, QRectF> lines;
        QMap<int, QString> texts;
        for (const PaintCommand &run : recorder.commands(PaintCommand::Text)) {
            QVERIFY2(run.rect.left() >= 0 && run.rect.right() <= label->width(), qPrintable(run.text));
            lines[qRound(run.rect.top())] |= run.rect;
            texts[qRound(run.rect.top())] += run.text;
        }
        QCOMPARE(lines.size(), fullLines);
        qreal longest = 0;
        for (const QRectF &line : std::as_const(lines))
            longest = qMax(longest, line.width());
        QVERIFY2(lines.last().width() * 2 >= longest,
                 qPrintable(QStringLiteral("%1 of %2: %3").arg(lines.last().width()).arg(longest).arg(texts.last())));
        QVERIFY2(texts.last().contains(QStringLiteral("10\u00a0000")), qPrintable(texts.last()));
    }

    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("fieldShown");
        QTest::addColumn<bool>("fieldFocused");
        QTest::addColumn<bool>("messageCentred");
        QTest::newRow("amount") << int(Zu::CardPaymentWindow::AmountInputMode) << true << true << false;
        QTest::newRow("sms code") << int(Zu::CardPaymentWindow::SmsCodeInputMode) << true << true << false;
        QTest::newRow("information") << int(Zu::CardPaymentWindow::InformationMode) << false << false << true;
    }
    void modes()
    {
        QFETCH(int, mode);
        QFETCH(bool, fieldShown);
        QFETCH(bool, fieldFocused);
        QFETCH(bool, messageCentred);
        PaymentRig rig;
        QVERIFY(rig.show());
        rig.window->setMode(Zu::CardPaymentWindow::AmountInputMode);
        QTRY_VERIFY(rig.window->lineEdit()->hasFocus());
        typePaymentDigits(rig.window, QStringLiteral("500"));
        QCOMPARE(rig.window->text(), QStringLiteral("500"));
        // Every mode change starts with an empty field.
        rig.window->setMode(Zu::CardPaymentWindow::Mode(mode));
        QCOMPARE(rig.window->mode(), Zu::CardPaymentWindow::Mode(mode));
        QCOMPARE(rig.window->text(), QString());
        QCOMPARE(rig.window->lineEdit()->isVisible(), fieldShown);
        if (fieldFocused)
            QTRY_VERIFY(rig.window->lineEdit()->hasFocus());
        else
            QTRY_VERIFY(rig.window->buttonBox()->hasFocus());
        // Made centred: it keeps within the screen and centred on it.
        QCOMPARE(rig.window->property("custom_alignment").toInt(), 132);
        QVERIFY(rig.top.rect().contains(rig.window->geometry()));
        QVERIFY(qAbs(rig.window->geometry().center().x() - rig.top.rect().center().x()) <= 1);
        QVERIFY(qAbs(rig.window->geometry().center().y() - rig.top.rect().center().y()) <= 1);
        QVERIFY(rig.window->buttonBox()->geometry().bottom() <= rig.window->rect().bottom());
        // A prompt starts where the field does; a message alone is centred
        // under the centred header, above the centred buttons.
        auto *label = rig.window->findChild<QLabel *>(QStringLiteral("CardPaymentWindow_InfoLabel"));
        QVERIFY(label);
        PaintRecorder recorder(label->size());
        label->render(&recorder);
        QRectF painted;
        for (const PaintCommand &run : recorder.commands(PaintCommand::Text))
            painted |= run.rect;
        QVERIFY(!painted.isEmpty());
        const QRect room = label->contentsRect();
        const qreal before = painted.left() - room.left();
        const qreal after = room.right() + 1 - painted.right();
        if (messageCentred)
            QVERIFY2(before > 8 && qAbs(before - after) <= 2, qPrintable(QStringLiteral("%1 | %2").arg(before).arg(after)));
        else
            QVERIFY2(qAbs(before) <= 1, qPrintable(QString::number(before)));
    }

    void keysReachFieldAndButtons()
    {
        PaymentRig rig;
        QSignalSpy edited(rig.window, &Zu::CardPaymentWindow::textEdited);
        QSignalSpy pressed(rig.window, &Zu::CardPaymentWindow::buttonPressed);
        QVERIFY(rig.show());
        rig.window->setMode(Zu::CardPaymentWindow::SmsCodeInputMode);
        rig.window->setButtonEnabled(OrvZuStandardButtons::CONTINUE, false);
        QTRY_VERIFY(rig.window->lineEdit()->hasFocus());
        typePaymentDigits(rig.window, QStringLiteral("0427"));
        QCOMPARE(edited.count(), 4);
        QCOMPARE(edited.last().first().toString(), QStringLiteral("0427"));
        WindowKeys::press(rig.window, Qt::Key_Left);
        QCOMPARE(rig.window->text(), QStringLiteral("042"));
        rig.window->setButtonEnabled(OrvZuStandardButtons::CONTINUE, true);
        rig.window->setCurrentButton(OrvZuStandardButtons::CONTINUE);
        WindowKeys::press(rig.window, Qt::Key_Down);
        QTRY_VERIFY(rig.window->buttonBox()->hasFocus());
        WindowKeys::press(rig.window, Qt::Key_Return);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.first().first().toInt(), int(OrvZuStandardButtons::CONTINUE));
        WindowKeys::press(rig.window, Qt::Key_Up);
        QTRY_VERIFY(rig.window->lineEdit()->hasFocus());
        QCOMPARE(rig.window->text(), QStringLiteral("042"));
        // Plain text: markup from outside is not interpreted.
        QCOMPARE(rig.window->infoText(), QStringLiteral("<b>Лицевой счёт</b> 123456789012"));
        const auto *info = rig.window->findChild<QLabel *>(QStringLiteral("CardPaymentWindow_InfoLabel"));
        QVERIFY(info);
        QCOMPARE(info->textFormat(), Qt::PlainText);
    }

    void typedCodeGoneAfterCloseAndNeverLogged_data()
    {
        QTest::addColumn<bool>("closeWindow");
        QTest::newRow("window hidden") << false;
        QTest::newRow("window closed") << true;
    }
    void typedCodeGoneAfterCloseAndNeverLogged()
    {
        QFETCH(bool, closeWindow);
        OrvLogCapture logs;
        PaymentRig rig;
        QVERIFY(rig.show());
        rig.window->setMode(Zu::CardPaymentWindow::SmsCodeInputMode);
        QTRY_VERIFY(rig.window->lineEdit()->hasFocus());
        const QString code = QStringLiteral("918273");
        typePaymentDigits(rig.window, code);
        QCOMPARE(rig.window->text(), code);
        WindowKeys::press(rig.window, Qt::Key_Down);
        WindowKeys::press(rig.window, Qt::Key_Return);
        if (closeWindow)
            rig.window->close();
        else
            rig.window->hide();
        QCOMPARE(rig.window->text(), QString());
        QCOMPARE(rig.window->lineEdit()->displayText(), QString());
        const QRegularExpression codeRun(QStringLiteral("(?<![0-9])%1(?![0-9])").arg(code));
        for (const QString &line : logs.lines())
            QVERIFY2(!codeRun.match(line).hasMatch(), qPrintable(line));
    }
};

QTEST_MAIN(tst_CardPaymentWindow)
#include "tst_cardpaymentwindow.moc"

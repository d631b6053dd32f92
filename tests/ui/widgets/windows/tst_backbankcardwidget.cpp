#include "windowkeys.h"
#include "orvlogcapture.h"
#include "toolkit/orvlineedit.h"
#include "widgets/windows/backbankcardwidget.h"
#include "widgets/windows/frontbankcardwidget.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QTest>

class tst_BackBankCardWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void typedCvc_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("finished");
        QTest::newRow("three digits") << QStringLiteral("042") << QStringLiteral("042") << 1;
        QTest::newRow("two digits") << QStringLiteral("42") << QStringLiteral("42") << 0;
        QTest::newRow("five digits") << QStringLiteral("12345") << QStringLiteral("123") << 1;
        // Kept as typed; the payment screen refuses what is no number.
        QTest::newRow("letters") << QStringLiteral("1a") << QStringLiteral("1a") << 0;
        QTest::newRow("blank") << QStringLiteral(" 1") << QStringLiteral(" 1") << 0;
    }
    void typedCvc()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, finished);
        OrvLogCapture logs;
        QWidget top;
        top.resize(800, 500);
        auto *card = new Zu::BackBankCardWidget(&top);
        card->resize(card->sizeHint());
        card->setCvcText(QStringLiteral("CVC2/CVV2"));
        card->setCvcDescriptionText(QStringLiteral("Последние три цифры на полосе для подписи <b>"));
        QSignalSpy lastSymbol(card->cvcLineEdit(), &OrvLineEdit::lastSymbolEntered);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        card->setFocus();
        QTRY_VERIFY(card->cvcLineEdit()->hasFocus());
        WindowKeys::type(card, typed);
        QCOMPARE(card->cvcLineEdit()->text(), kept);
        QCOMPARE(lastSymbol.count(), finished);
        // Masked on the screen.
        QCOMPARE(card->cvcLineEdit()->displayText(), QString(kept.size(), QLatin1Char('*')));
        QVERIFY(card->rect().contains(card->cvcLineEdit()->geometry()));
        const auto *description = card->findChild<QLabel *>(QStringLiteral("BackBankCardWidget_CvcDescriptionLabel"));
        QVERIFY(description);
        QCOMPARE(description->textFormat(), Qt::PlainText);
        QVERIFY(card->rect().contains(description->geometry()));
        // Gone once the window is closed; never in the log.
        top.close();
        QCOMPARE(card->cvcLineEdit()->text(), QString());
        // As a whole run of digits: a port or an address may hold the same ones.
        const QRegularExpression typedRun(QStringLiteral("(?<![0-9])%1(?![0-9])").arg(QRegularExpression::escape(kept)));
        if (kept.size() == Zu::BackBankCardWidget::CvcLength) {
            for (const QString &line : logs.lines())
                QVERIFY2(!typedRun.match(line).hasMatch(), qPrintable(line));
        }
    }

    // Both card sides in a window with less room than they ask for: they
    // narrow alike, never below what their contents need.
    void sidesNarrowToTheRoom_data()
    {
        QTest::addColumn<int>("shortBy");
        QTest::newRow("room enough") << 0;
        QTest::newRow("a little short") << 40;
        QTest::newRow("far too short") << 400;
    }
    void sidesNarrowToTheRoom()
    {
        QFETCH(int, shortBy);
        QWidget top;
        auto *front = new Zu::FrontBankCardWidget(&top);
        auto *back = new Zu::BackBankCardWidget(&top);
        back->setCvcText(QStringLiteral("CVC2/CVV2"));
        back->setCvcDescriptionText(QStringLiteral("Три последние цифры на обороте карты, на полосе для подписи"));
        auto *row = new QHBoxLayout(&top);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(front, 1);
        row->addWidget(back, 1);
        QCOMPARE(back->sizeHint().width(), front->sizeHint().width());
        const int width = qMax(front->sizeHint().width() + back->sizeHint().width() - shortBy,
                               front->minimumSizeHint().width() + back->minimumSizeHint().width());
        top.resize(width, top.sizeHint().height());
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        QCOMPARE(front->width() + back->width(), width);
        QCOMPARE(front->height(), back->height());
        const int narrowest = qMax(front->minimumSizeHint().width(), back->minimumSizeHint().width());
        if (width >= 2 * narrowest)
            QVERIFY(qAbs(front->width() - back->width()) <= 1);
        for (QWidget *card : {static_cast<QWidget *>(front), static_cast<QWidget *>(back)}) {
            QVERIFY(card->width() >= card->minimumSizeHint().width());
            for (const QWidget *part : card->findChildren<QWidget *>())
                QVERIFY2(card->rect().contains(part->geometry()), qPrintable(part->objectName()));
        }
        const QFontMetrics metrics(front->cardNumberLineEdit()->font());
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("0000 0000 0000 0000"))
                <= front->cardNumberLineEdit()->contentsRect().width());
        const auto *description = back->findChild<QLabel *>(QStringLiteral("BackBankCardWidget_CvcDescriptionLabel"));
        QVERIFY(description->height() >= description->heightForWidth(description->width()));
    }
};

QTEST_MAIN(tst_BackBankCardWidget)
#include "tst_backbankcardwidget.moc"

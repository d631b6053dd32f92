#include "windowkeys.h"
#include "orvlogcapture.h"
#include "toolkit/orvlineedit.h"
#include "widgets/windows/backbankcardwidget.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QSignalSpy>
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
};

QTEST_MAIN(tst_BackBankCardWidget)
#include "tst_backbankcardwidget.moc"

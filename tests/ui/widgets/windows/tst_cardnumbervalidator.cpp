#include "windowkeys.h"
#include "toolkit/orvlineedit.h"
#include "widgets/windows/cardnumbervalidator.h"

#include <QtTest/QSignalSpy>
#include <QTest>

class tst_CardNumberValidator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void validateGroupsDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("result");
        QTest::newRow("empty") << QString() << int(OrvValidator::Acceptable) << QString();
        QTest::newRow("one group") << QStringLiteral("1234") << int(OrvValidator::Acceptable) << QStringLiteral("1234");
        QTest::newRow("fifth digit behind a blank")
            << QStringLiteral("12345") << int(OrvValidator::Acceptable) << QStringLiteral("1234 5");
        QTest::newRow("trailing blank removed")
            << QStringLiteral("1234 ") << int(OrvValidator::Acceptable) << QStringLiteral("1234");
        QTest::newRow("blanks anywhere regrouped")
            << QStringLiteral(" 12 3456  78") << int(OrvValidator::Acceptable) << QStringLiteral("1234 5678");
        QTest::newRow("sixteen digits")
            << QStringLiteral("4276123456789012") << int(OrvValidator::Acceptable) << QStringLiteral("4276 1234 5678 9012");
        QTest::newRow("seventeen digits")
            << QStringLiteral("42761234567890123") << int(OrvValidator::Invalid) << QStringLiteral("42761234567890123");
        QTest::newRow("thirty digits")
            << QStringLiteral("123456789012345678901234567890") << int(OrvValidator::Invalid)
            << QStringLiteral("123456789012345678901234567890");
        QTest::newRow("letter") << QStringLiteral("1234 5a") << int(OrvValidator::Invalid) << QStringLiteral("1234 5a");
        QTest::newRow("dash") << QStringLiteral("1234-5678") << int(OrvValidator::Invalid) << QStringLiteral("1234-5678");
        QTest::newRow("other script digits")
            << QStringLiteral("١٢٣٤") << int(OrvValidator::Invalid) << QStringLiteral("١٢٣٤");
        QTest::newRow("tab") << QStringLiteral("1234\t5") << int(OrvValidator::Invalid) << QStringLiteral("1234\t5");
    }
    void validateGroupsDigits()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        QFETCH(QString, result);
        Zu::CardNumberValidator validator;
        QCOMPARE(validator.validate(text, 0), state);
        QCOMPARE(text, result);
    }

    void resultIsSixteenDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refined");
        QTest::addColumn<bool>("valid");
        QTest::newRow("four groups") << QStringLiteral("1234 5678 9012 3456") << QStringLiteral("1234567890123456") << true;
        QTest::newRow("no blanks") << QStringLiteral("1234567890123456") << QStringLiteral("1234567890123456") << true;
        QTest::newRow("fifteen digits") << QStringLiteral("1234 5678 9012 345") << QStringLiteral("123456789012345") << false;
        QTest::newRow("seventeen digits")
            << QStringLiteral("1234 5678 9012 3456 7") << QStringLiteral("12345678901234567") << false;
        QTest::newRow("a letter among sixteen")
            << QStringLiteral("1234 5678 9012 345x") << QStringLiteral("123456789012345x") << false;
        QTest::newRow("blanks only") << QStringLiteral("    ") << QString() << false;
        QTest::newRow("empty") << QString() << QString() << false;
    }
    void resultIsSixteenDigits()
    {
        QFETCH(QString, text);
        QFETCH(QString, refined);
        QFETCH(bool, valid);
        Zu::CardNumberValidator validator;
        QCOMPARE(validator.refineResult(text), refined);
        QCOMPARE(validator.validateResult(text), valid);
    }

    void typedNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("lastSymbolSignals");
        QTest::newRow("sixteen digits") << QStringLiteral("4276123456789012") << QStringLiteral("4276 1234 5678 9012") << 1;
        QTest::newRow("thirty digits stop at sixteen")
            << QStringLiteral("123456789012345678901234567890") << QStringLiteral("1234 5678 9012 3456") << 1;
        QTest::newRow("letters refused") << QStringLiteral("12ab34cd5") << QStringLiteral("1234 5") << 0;
        QTest::newRow("blanks ignored") << QStringLiteral("1234  5 6") << QStringLiteral("1234 56") << 0;
        QTest::newRow("only blanks") << QStringLiteral("   ") << QString() << 0;
    }
    void typedNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, lastSymbolSignals);
        QWidget top;
        top.resize(600, 200);
        auto *field = new OrvLineEdit(&top);
        field->setMaxLength(Zu::CardNumberValidator::FormattedLength);
        field->resize(500, 60);
        Zu::CardNumberValidator validator;
        field->setValidator(&validator);
        // The field holds the whole number when the signal arrives.
        QStringList textsAtSignal;
        connect(&validator, &Zu::CardNumberValidator::lastSymbolEntered, this,
                [&] { textsAtSignal << field->text(); });
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        WindowKeys::type(field, typed);
        QCOMPARE(field->text(), shown);
        QTRY_COMPARE(int(textsAtSignal.size()), lastSymbolSignals);
        for (const QString &text : std::as_const(textsAtSignal))
            QCOMPARE(text, shown);
        QCoreApplication::processEvents();
        QCOMPARE(int(textsAtSignal.size()), lastSymbolSignals);
    }

    void wholeTextsAreRegrouped()
    {
        QWidget top;
        auto *field = new OrvLineEdit(&top);
        Zu::CardNumberValidator validator;
        field->setValidator(&validator);
        field->setMaxLength(Zu::CardNumberValidator::FormattedLength);
        // The on-screen keyboard hands over a whole text.
        field->setText(QStringLiteral("42761234"));
        QCOMPARE(field->text(), QStringLiteral("4276 1234"));
        field->setText(QStringLiteral("4276 1234 x"));
        QCOMPARE(field->text(), QStringLiteral("4276 1234"));
        field->clear();
        QCOMPARE(field->text(), QString());
    }
};

QTEST_MAIN(tst_CardNumberValidator)
#include "tst_cardnumbervalidator.moc"

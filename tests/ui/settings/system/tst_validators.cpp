#include "settings/system/emailvalidator.h"
#include "settings/system/intvalidator.h"
#include "settings/system/phonevalidator.h"
#include "settings/system/stringvalidator.h"

#include <QTest>

class tst_Validators : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void intRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("lower bound") << "1" << true;
        QTest::newRow("upper bound") << "5" << true;
        QTest::newRow("inside") << "3" << true;
        QTest::newRow("below") << "0" << false;
        QTest::newRow("above") << "6" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("number then letter") << "3a" << false;
        QTest::newRow("hexadecimal") << "0x3" << false;
        QTest::newRow("beyond int") << "99999999999" << false;
        QTest::newRow("leading blank") << " 3" << true; // QString::toInt trims
    }
    void intRange()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        const Zu::IntValidator validator(1, 5);
        QCOMPARE(validator.validate(text), accepted);
    }

    void stringLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty at zero minimum") << "" << true;
        QTest::newRow("at maximum") << "abc" << true;
        QTest::newRow("over maximum") << "abcd" << false;
        QTest::newRow("Cyrillic at maximum") << QStringLiteral("Юля") << true;
    }
    void stringLength()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        const Zu::StringValidator validator(0, 3);
        QCOMPARE(validator.validate(text), accepted);
    }

    void email_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("small letters") << "user.name+tag@mail.example.org" << true;
        QTest::newRow("capital letters") << "USER@MAIL.RU" << true;
        QTest::newRow("one-letter top level") << "user@mail.r" << false;
        QTest::newRow("no at sign") << "user.mail.ru" << false;
        QTest::newRow("two at signs") << "a@b@mail.ru" << false;
        QTest::newRow("trailing text") << "user@mail.ru x" << false;
        QTest::newRow("50 characters") << QString(QString(42, QLatin1Char('a')) + QStringLiteral("@mail.ru")) << true;
        QTest::newRow("51 characters") << QString(QString(43, QLatin1Char('a')) + QStringLiteral("@mail.ru")) << false;
        QTest::newRow("51 characters of anything") << QString(51, QLatin1Char('@')) << false;
    }
    void email()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        const Zu::EmailValidator validator;
        QCOMPARE(validator.validate(text), accepted);
        QCOMPARE(validator.errorMessage(), QStringLiteral("EMAIL_IS_INCORRECT"));
        QVERIFY(validator.errorMessagePattern().isEmpty());
    }

    void phone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("ten digits") << "9161234567" << true;
        QTest::newRow("eleven digits") << "89161234567" << false;
        QTest::newRow("nine digits") << "916123456" << false;
        QTest::newRow("leading plus") << "+916123456" << false;
        QTest::newRow("blanks between") << "916 123 45" << false;
        QTest::newRow("trailing newline") << "9161234567\n" << false;
        // Arabic-Indic and full-width digits are digits, but not ours.
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("٩١٦١٢٣٤٥٦٧") << false;
        QTest::newRow("full-width digits") << QString::fromUtf8("９１６１２３４５６７") << false;
    }
    void phone()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        const Zu::PhoneValidator validator;
        QCOMPARE(validator.validate(text), accepted);
        QCOMPARE(validator.errorMessage(), QStringLiteral("PHONE_NUMBER_FORMAT"));
    }

    void messagesFollowBounds()
    {
        Zu::IntValidator numbers(1, 5);
        QCOMPARE(numbers.errorMessagePattern(), QStringLiteral("VALUE_MUST_BE_IN_RANGE %1 %2"));
        QCOMPARE(numbers.errorMessage(), QStringLiteral("VALUE_MUST_BE_IN_RANGE 1 5"));
        numbers.setMinimum(-7);
        QCOMPARE(numbers.errorMessage(), QStringLiteral("VALUE_MUST_BE_IN_RANGE -7 5"));
        numbers.setMaximum(7200000);
        QCOMPARE(numbers.errorMessage(), QStringLiteral("VALUE_MUST_BE_IN_RANGE -7 7200000"));
        QVERIFY(numbers.validate(QStringLiteral("-7")));
        QVERIFY(!numbers.validate(QStringLiteral("-8")));
        numbers.setErrorMessagePattern(QStringLiteral("from %1 to %2"));
        QCOMPARE(numbers.errorMessage(), QStringLiteral("from -7 to 7200000"));

        Zu::StringValidator lengths(3, 100);
        QCOMPARE(lengths.errorMessage(), QStringLiteral("STRING_LENGTH_MUST_BE_IN_RANGE 3 100"));
        lengths.setMaxLength(4);
        QCOMPARE(lengths.errorMessage(), QStringLiteral("STRING_LENGTH_MUST_BE_IN_RANGE 3 4"));
        QVERIFY(!lengths.validate(QStringLiteral("abcde")));
        lengths.setMinLength(0);
        QVERIFY(lengths.validate(QString()));

        // A fixed message gives way to a pattern unchanged.
        Zu::PhoneValidator phone;
        phone.setErrorMessagePattern(QStringLiteral("digits %1"));
        QCOMPARE(phone.errorMessage(), QStringLiteral("digits %1"));
    }
};

QTEST_GUILESS_MAIN(tst_Validators)
#include "tst_validators.moc"

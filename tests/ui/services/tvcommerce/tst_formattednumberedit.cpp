// The digit entry driven by keys through the window system, and from code.
#include "services/tvcommerce/formattednumberedit.h"

#include <QtGui/QKeyEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <qpa/qwindowsysteminterface.h>

namespace {

// The window around the entry: records the keys the entry leaves to it.
class Parent : public QWidget
{
public:
    QString keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys += token(event->key()); }

public:
    static QString token(int key)
    {
        switch (key) {
        case Qt::Key_Left: return QStringLiteral("L");
        case Qt::Key_Delete: return QStringLiteral("D");
        case Qt::Key_Backspace: return QStringLiteral("B");
        case Qt::Key_Up: return QStringLiteral("U");
        default: return key >= Qt::Key_0 && key <= Qt::Key_9 ? QString(QChar(key)) : QStringLiteral("?");
        }
    }
};

int keyOf(QChar token)
{
    switch (token.unicode()) {
    case 'L': return Qt::Key_Left;
    case 'D': return Qt::Key_Delete;
    case 'B': return Qt::Key_Backspace;
    case 'U': return Qt::Key_Up;
    default: return Qt::Key_0 + token.digitValue();
    }
}

} // namespace

class tst_FormattedNumberEdit : public QObject
{
    Q_OBJECT

    std::unique_ptr<Parent> parent;
    FormattedNumberEdit *edit = nullptr;
    QString signalLog; // "t" textChanged, "f" inputFinished

    void press(const QString &tokens)
    {
        for (QChar token : tokens) {
            const int key = keyOf(token);
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                parent->windowHandle(), QEvent::KeyPress, key, Qt::NoModifier, token.isDigit() ? QString(token) : QString());
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                parent->windowHandle(), QEvent::KeyRelease, key, Qt::NoModifier, token.isDigit() ? QString(token) : QString());
        }
    }

private Q_SLOTS:
    void init()
    {
        parent.reset(new Parent);
        parent->resize(400, 100);
        edit = new FormattedNumberEdit(parent.get());
        edit->setGeometry(10, 10, 380, 60);
        signalLog.clear();
        connect(edit, &FormattedNumberEdit::textChanged, this, [this] { signalLog += 't'; });
        connect(edit, &FormattedNumberEdit::inputFinished, this, [this] { signalLog += 'f'; });
        parent->show();
        QVERIFY(QTest::qWaitForWindowActive(parent.get()));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
    }

    void cleanup() { parent.reset(); }

    void emptyAfterConstruction()
    {
        FormattedNumberEdit fresh(nullptr);
        QCOMPARE(fresh.objectName(), QString("FormattedNumberEdit"));
        QVERIFY(fresh.format().isEmpty());
        QVERIFY(fresh.placeholder().isNull());
        QVERIFY(fresh.isInputEnabled());
        QVERIFY(!fresh.hasEmptyPlaceholders());
        QVERIFY(!fresh.enterDigit(1));
    }

    void keys_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("signals");
        QTest::addColumn<QString>("toParent");

        const QString phone = QStringLiteral("+7 (___) ___-__-__");
        QTest::newRow("partly filled") << phone << true << "900" << "+7 (900) ___-__-__" << "900" << "ttt" << "";
        QTest::newRow("ten digits fill") << phone << true << "9001234567" << "+7 (900) 123-45-67" << "9001234567"
                                         << "ttttttttttf" << "";
        QTest::newRow("eleventh digit") << phone << true << "90012345678" << "+7 (900) 123-45-67" << "9001234567"
                                        << "ttttttttttff" << "8";
        QTest::newRow("left removes the last") << "____" << true << "12L" << "1___" << "1" << "ttt" << "";
        QTest::newRow("delete removes the last") << "____" << true << "12D3" << "13__" << "13" << "tttt" << "";
        QTest::newRow("left on empty passes") << "____" << true << "L1LL" << "____" << "" << "tt" << "LL";
        QTest::newRow("backspace never handled") << "____" << true << "1B" << "1___" << "1" << "t" << "B";
        QTest::newRow("other keys pass") << "____" << true << "U" << "____" << "" << "" << "U";
        QTest::newRow("refill after removal") << "__" << true << "12L3" << "13" << "13" << "ttfttf" << "";
        QTest::newRow("no placeholder in mask") << "code:" << true << "55" << "code:" << "" << "ff" << "55";
        QTest::newRow("disabled") << "____" << false << "12LDB" << "____" << "" << "" << "12LDB";
    }

    void keys()
    {
        QFETCH(QString, mask);
        QFETCH(bool, enabled);
        QFETCH(QString, keys);
        edit->setFormat(mask, QLatin1Char('_'));
        edit->setInputEnabled(enabled);
        press(keys);
        QTEST(edit->formattedText(), "text");
        QTEST(edit->enteredText(), "entered");
        QTEST(signalLog, "signals");
        QTEST(parent->keys, "toParent");
    }

    void enterDigits_data()
    {
        QTest::addColumn<QList<int>>("first");
        QTest::addColumn<QList<int>>("second");
        QTest::addColumn<bool>("secondTaken");
        QTest::addColumn<QString>("text");

        QTest::newRow("fits") << QList<int>{1, 2} << QList<int>{3, 4} << true << "(12) 34";
        QTest::newRow("one too many") << QList<int>{1, 2} << QList<int>{3, 4, 5} << false << "(12) __";
        QTest::newRow("ten") << QList<int>{1} << QList<int>{2, 10} << false << "(1_) __";
        QTest::newRow("minus one") << QList<int>{} << QList<int>{-1} << false << "(__) __";
        QTest::newRow("nothing") << QList<int>{5} << QList<int>{} << true << "(5_) __";
    }

    void enterDigits()
    {
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, second);
        edit->setFormat(QStringLiteral("(__) __"), QLatin1Char('_'));
        QVERIFY(edit->enterDigits(first));
        signalLog.clear();
        const bool taken = edit->enterDigits(second);
        QTEST(taken, "secondTaken");
        QCOMPARE(signalLog, QString(taken ? "t" : ""));
        QTEST(edit->formattedText(), "text");
    }

    void codeWorksWhileKeysAreOff()
    {
        edit->setFormat(QStringLiteral("____"), QLatin1Char('_'));
        edit->setInputEnabled(false);
        QVERIFY(edit->enterDigit(7));
        QVERIFY(edit->removeLastEnteredDigit());
        QVERIFY(!edit->removeLastEnteredDigit());
        QCOMPARE(signalLog, QString("tt"));
    }

    void resetsAreSilent()
    {
        edit->setFormat(QStringLiteral("___"), QLatin1Char('_'));
        press("12");
        signalLog.clear();
        edit->clearEnteredText();
        QCOMPARE(edit->formattedText(), QString("___"));
        QVERIFY(edit->enterDigit(4));
        edit->setFormat(QStringLiteral("X-X"), QLatin1Char('X'));
        QCOMPARE(signalLog, QString("t"));
        QCOMPARE(edit->formattedText(), QString("X-X"));
        QCOMPARE(edit->placeholder(), QChar('X'));
        QVERIFY(edit->hasEmptyPlaceholders());
        press("56");
        QCOMPARE(edit->formattedText(), QString("5-6"));
        // The placeholder is compared exactly: "x" is no digit position.
        edit->setFormat(QStringLiteral("xX"), QLatin1Char('X'));
        press("9");
        QCOMPARE(edit->formattedText(), QString("x9"));
    }
};

QTEST_MAIN(tst_FormattedNumberEdit)
#include "tst_formattednumberedit.moc"

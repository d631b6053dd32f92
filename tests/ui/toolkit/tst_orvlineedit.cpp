#include "toolkit/orvlineedit.h"
#include "toolkit/orvvalidator.h"

#include <QTest>

namespace {

// Accepts digits only; fixup drops blanks.
class DigitsValidator : public OrvValidator
{
public:
    QList<int> positions;
    int validate(QString &text, int position) const override
    {
        const_cast<DigitsValidator *>(this)->positions << position;
        for (const QChar c : text) {
            if (!c.isDigit())
                return Intermediate;
        }
        return Acceptable;
    }
    void fixup(QString &text) const override { text.remove(QLatin1Char(' ')); }
};

} // namespace

class tst_OrvLineEdit : public QObject
{
    Q_OBJECT

    OrvLineEdit *edit = nullptr;
    QStringList log;

    void press(Qt::Key key, const QString &text = QString())
    {
        QTest::sendKeyEvent(QTest::Press, edit, key, text, Qt::NoModifier);
    }

private Q_SLOTS:
    void init()
    {
        edit = new OrvLineEdit;
        edit->resize(200, 40);
        log.clear();
        connect(edit, &OrvLineEdit::textChanged, this, [this](const QString &t) { log << "changed:" + t; });
        connect(edit, &OrvLineEdit::textEdited, this, [this](const QString &t) { log << "edited:" + t; });
        connect(edit, &OrvLineEdit::lastSymbolEntered, this, [this] { log << "last"; });
        connect(edit, &OrvLineEdit::exceededMaximumLenght, this, [this] { log << "exceeded"; });
        connect(edit, &OrvLineEdit::returnPressed, this, [this] { log << "return"; });
        edit->show();
        QVERIFY(QTest::qWaitForWindowExposed(edit));
        edit->setFocus();
    }
    void cleanup() { delete edit; }

    void construction()
    {
        QCOMPARE(edit->maxLength(), 100);
        QCOMPARE(edit->contentsMargins(), QMargins(10, 0, 10, 0));
        QCOMPARE(edit->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(edit->palette().color(QPalette::Inactive, QPalette::Window), QColor(Qt::white));
        const QFontMetrics fm(edit->font());
        QCOMPARE(edit->sizeHint(), QSize(17 * fm.horizontalAdvance('x') + 20, fm.lineSpacing()));
    }

    void keys_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("two chars, one place") << "abc" << 4 << int(Qt::Key_D) << "de"
                                              << "abcd" << QStringList{"changed:abcd", "last", "edited:abcd", "exceeded"} << true;
        QTest::newRow("typed char") << "" << 100 << int(Qt::Key_A) << "a"
                                    << "a" << QStringList{"changed:a", "edited:a"} << true;
        QTest::newRow("left on empty") << "" << 100 << int(Qt::Key_Left) << ""
                                       << "" << QStringList{} << false;
        QTest::newRow("left deletes") << "ab" << 100 << int(Qt::Key_Left) << ""
                                      << "a" << QStringList{"changed:a", "edited:a"} << true;
        QTest::newRow("backspace deletes") << "ab" << 100 << int(Qt::Key_Backspace) << ""
                                           << "a" << QStringList{"changed:a", "edited:a"} << true;
        QTest::newRow("return") << "ab" << 100 << int(Qt::Key_Return) << ""
                                << "ab" << QStringList{"return"} << true;
        QTest::newRow("key 0 replaces") << "old" << 100 << 0 << "new text"
                                        << "new text" << QStringList{"changed:new text", "edited:new text"} << true;
        QTest::newRow("key 0 long text") << "" << 5 << 0 << QString(5000, 'x') << "xxxxx"
                                         << QStringList{"changed:xxxxx", "edited:xxxxx"} << true;
        QTest::newRow("key 0 control text") << "" << 100 << 0
                                            << QString("a\x01\x7f"
                                                       "b")
                                            << QString("a\x01\x7f"
                                                       "b")
                                            << QStringList{QString("changed:a\x01\x7f"
                                                                   "b"),
                                                           QString("edited:a\x01\x7f"
                                                                   "b")}
                                            << true;
        QTest::newRow("no text") << "ab" << 100 << int(Qt::Key_Up) << ""
                                 << "ab" << QStringList{} << false;
        QTest::newRow("remote digit without text") << "ab" << 100 << int(Qt::Key_7) << ""
                                                   << "ab7" << QStringList{"changed:ab7", "edited:ab7"} << true;
        QTest::newRow("remote digit on a full field") << "abcd" << 4 << int(Qt::Key_7) << ""
                                                      << "abcd" << QStringList{"exceeded"} << true;
        QTest::newRow("control char stops") << "" << 100 << int(Qt::Key_A) << QString("a\tb") << "a"
                                            << QStringList{"changed:a", "edited:a"} << false;
        QTest::newRow("full field") << "abcd" << 4 << int(Qt::Key_E) << "e"
                                    << "abcd" << QStringList{"exceeded"} << true;
    }
    void keys()
    {
        QFETCH(QString, start);
        QFETCH(int, maxLength);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, result);
        QFETCH(QStringList, emitted);
        QFETCH(bool, accepted);
        edit->setMaxLength(maxLength);
        edit->setText(start);
        log.clear();
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &event);
        QCOMPARE(edit->text(), result);
        QCOMPARE(log, emitted);
        QCOMPARE(event.isAccepted(), accepted);
    }

    void typedThroughTheWindow()
    {
        QTest::keyClicks(edit, QStringLiteral("12"));
        QCOMPARE(edit->text(), QStringLiteral("12"));
        press(Qt::Key_Left);
        QCOMPARE(edit->text(), QStringLiteral("1"));
    }

    void appendRoom()
    {
        edit->setMaxLength(5);
        edit->setText(QStringLiteral("abcd"));
        log.clear();
        QVERIFY(edit->appendText(QStringLiteral("xyz")));
        QCOMPARE(edit->text(), QStringLiteral("abcdx"));
        QCOMPARE(log, QStringList({"changed:abcdx", "last"}));
        QVERIFY(!edit->appendText(QStringLiteral("q")));
        edit->setText(QString());
        edit->setMaxLength(3);
        log.clear();
        QVERIFY(edit->appendText(QStringLiteral("xyz")));
        QCOMPARE(log, QStringList({"changed:xyz"}));

        edit->setMaxLength(10);
        edit->setText(QStringLiteral("abcd"));
        log.clear();
        edit->setMaxLength(2);
        QCOMPARE(edit->text(), QStringLiteral("ab"));
        QVERIFY(log.isEmpty());
    }

    void passwordMode()
    {
        edit->setPasswordMode(true);
        edit->setText(QStringLiteral("4321"));
        QCOMPARE(edit->displayText(), QStringLiteral("****"));
        QCOMPARE(edit->text(), QStringLiteral("4321"));
        QCOMPARE(edit->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("4321"));
        QVERIFY(edit->inputMethodHints() & Qt::ImhHiddenText);
        QCOMPARE(edit->inputMethodQuery(Qt::ImCursorPosition).toInt(), edit->cursorRect().left());
        QVERIFY(!edit->inputMethodQuery(Qt::ImAnchorPosition).isValid());
        edit->setPasswordMode(false);
        QVERIFY(!(edit->inputMethodHints() & Qt::ImhHiddenText));
    }

    void validatorTakesStateTwoOnly()
    {
        DigitsValidator validator;
        edit->setValidator(&validator);
        edit->setText(QStringLiteral("12"));
        log.clear();
        validator.positions.clear();
        edit->setText(QStringLiteral("ab"));
        QCOMPARE(edit->text(), QStringLiteral("12"));
        QVERIFY(log.isEmpty());
        QCOMPARE(validator.positions, QList<int>({2, 2}));
        edit->setText(QStringLiteral("3 4"));
        QCOMPARE(edit->text(), QStringLiteral("34"));
        press(Qt::Key_X, QStringLiteral("x"));
        QCOMPARE(edit->text(), QStringLiteral("34"));
        QCOMPARE(log.last(), QStringLiteral("exceeded"));
        press(Qt::Key_5, QStringLiteral("5"));
        QCOMPARE(edit->text(), QStringLiteral("345"));
        edit->setValidator(nullptr);
    }

    void geometry()
    {
        QTRY_VERIFY(edit->hasFocus());
        const QFontMetrics fm(edit->font());
        edit->setText(QStringLiteral("ab"));
        QCOMPARE(edit->textPosition(), QPoint(10, qMax(0, fm.ascent() + (40 - fm.height()) / 2)));
        QCOMPARE(edit->cursorRect(), QRect(10 + fm.horizontalAdvance("ab"), (40 - fm.height()) / 2, 2, fm.height()));
        // Wider than the contents: right-aligned so that the end stays visible.
        const QString wide(80, QLatin1Char('w'));
        edit->setText(wide);
        const int w = fm.horizontalAdvance(wide);
        QCOMPARE(edit->textPosition().x(), edit->contentsRect().right() - w + 1);
        QCOMPARE(edit->textPosition().x() + w - 1, edit->contentsRect().right());
        QCOMPARE(edit->cursorRect().left(), edit->contentsRect().right());
    }

    // Without the focus a text too long for the field shows its start, and
    // its end again once the focus is back.
    void unfocusedFieldShowsItsStart()
    {
        QTRY_VERIFY(edit->hasFocus());
        const QFontMetrics fm(edit->font());
        const QString wide(80, QLatin1Char('w'));
        edit->setText(wide);
        edit->clearFocus();
        QCOMPARE(edit->textPosition().x(), edit->contentsRect().left());
        const QString wider = wide + QLatin1Char('w');
        edit->setText(wider);
        QCOMPARE(edit->textPosition().x(), edit->contentsRect().left());
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(edit->textPosition().x() + fm.horizontalAdvance(wider) - 1, edit->contentsRect().right());
    }

    void blinkFollowsFocus()
    {
        QVERIFY(QTest::qWaitForWindowActive(edit));
        QTRY_VERIFY(edit->hasFocus());
        QVERIFY(edit->isCursorVisible());
        edit->clearFocus();
        QVERIFY(!edit->isCursorVisible());
    }
};

QTEST_MAIN(tst_OrvLineEdit)
#include "tst_orvlineedit.moc"

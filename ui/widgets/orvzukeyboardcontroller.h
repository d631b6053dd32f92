#ifndef ORVZUKEYBOARDCONTROLLER_H
#define ORVZUKEYBOARDCONTROLLER_H

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

class QTimer;
class OrvKeyboard;
class OrvKeyboardButton;

// Fills an OrvKeyboard by layout and turns its presses into text. The
// layouts come from one table: Russian (with ё) and English letters, ASCII
// punctuation, digits, and the multi-tap keys of ITU E.161 with the usual
// Russian grouping. As the keyboard's event filter it turns the remote's
// digit keys into the digit (layouts 1 and 2) or into multi-tap presses
// (layouts 4 and 5), and a key that carries printable text (a real
// keyboard's letter) into that text. A multi-tap press within 50 ms of the
// last counts as the same press, the same key again within 750 ms replaces
// the last letter by the key's next one, and 750 ms after the last
// multi-tap press the input is finished. Times are measured on the uptime
// clock: the input-finish pause too, so a test that moves that clock moves
// the pause.
class OrvZuKeyboardController : public QObject
{
    Q_OBJECT
public:
    enum KeyboardLayout {
        NoLayout = 0,
        Russian = 1,
        English = 2,
        Symbols = 3,
        RussianMultiTap = 4,
        EnglishMultiTap = 5,
        Digits = 6,
        ExtendedSymbols = 7,
        RussianCapitals = 8,
        RussianSmall = 9,
        EnglishCapitals = 10,
        EnglishSmall = 11
    };
    Q_ENUM(KeyboardLayout)

    // Button codes; a character button has code CharacterCode and its
    // character as text; the multi-tap keys carry the code of their digit.
    enum ButtonCode {
        CharacterCode = 0,
        SpaceCode = 1,
        ActionCode = 2,
        BackspaceCode = 3,
        LayoutCode = 4,
        FirstMultiTapCode = 48, // '0'
        LastMultiTapCode = 57 // '9'
    };

    explicit OrvZuKeyboardController(QObject *parent = nullptr);
    ~OrvZuKeyboardController() override;

    // Not owned.
    void setKeyboard(OrvKeyboard *keyboard);
    OrvKeyboard *keyboard() const;
    KeyboardLayout currentLayout() const;
    void setCurrentLayout(KeyboardLayout layout);
    // The letters a multi-tap key steps through in the layout; empty for
    // other layouts and keys.
    static QString multiTapLetters(KeyboardLayout layout, int digit);
    // The characters a layout offers as character buttons.
    static QString layoutCharacters(KeyboardLayout layout);

    // A last-row button with ActionCode and this caption; none while empty.
    void setActionButtonText(const QString &text);
    QString actionButtonText() const;

    // 0 (the default) keeps no input-finish timer.
    void setInputFinishDelay(int ms);
    int inputFinishDelay() const;

    static constexpr int SameTapMs = 50;
    static constexpr int MultiTapMs = 750;
    // The key height of a keyboard the style gave none.
    static constexpr int ButtonHeight = 42;
    // Multiplies the timers' intervals; for tests. With 0 the input-finish
    // pause ends as soon as the event loop runs after the uptime clock
    // passed its end.
    static void setDelayScaleForTest(qreal scale);
    // The height that shows every row of the keyboard's keys.
    static int keyboardHeight(const OrvKeyboard *keyboard);

public Q_SLOTS:
    void processButtonPress(const OrvKeyboardButton &button);
    void delayInputFinish();
    void finishDelayedInput();

Q_SIGNALS:
    void keyPressed(const QString &text);
    void backspacePressed();
    void lastCharDeleted();
    void inputFinished();
    void layoutChanged(int layout);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void multiTap(int digit);
    void typed(const QString &text);
    void fill();
    void startFinishPause();
    void onFinishTimeout();

    QPointer<OrvKeyboard> m_keyboard;
    KeyboardLayout m_layout = NoLayout;
    QString m_actionText;
    QTimer *m_finishTimer;
    QTimer *m_multiTapTimer;
    int m_inputFinishDelay = 0;
    qint64 m_finishDeadlineMs = 0;
    int m_lastTapDigit = -1;
    qint64 m_lastTapMs = 0;
    int m_tapIndex = 0;
};

#endif // ORVZUKEYBOARDCONTROLLER_H

#ifndef ORVZUKEYBOARDPANEL_H
#define ORVZUKEYBOARDPANEL_H

#include "widgets/orvzukeyboardcontroller.h"

#include <QtWidgets/QWidget>

#include <memory>

class OrvButton;
class OrvButtonBox;
class OrvKeyboard;
class OrvLineEdit;
class OrvZuKeyboardPanelPrivate;

// The on-screen text entry of the search screens: a line edit over the
// keyboard "ZuKeyboard" and an optional row of control buttons at the
// right under it. Text typed with the keys or the remote's digits goes
// into the line edit; the owner hears of it (textChanged) once the input
// is finished: after the input-finish delay with no typing (moving over
// the keys keeps a running pause open), at finishDelayedInput(), or with
// the delay 0 as soon as the event loop runs. Up and Down move between the
// keyboard and the buttons. A language change to Russian or English shows
// that language's letters.
class OrvZuKeyboardPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
public:
    explicit OrvZuKeyboardPanel(QWidget *parent = nullptr);
    ~OrvZuKeyboardPanel() override;

    QString text() const;
    // Emits textChanged at once, also during a pause.
    void setText(const QString &text);
    OrvZuKeyboardController::KeyboardLayout currentLayout() const;
    void setCurrentLayout(OrvZuKeyboardController::KeyboardLayout layout);
    // Milliseconds; 0 until set.
    void setInputFinishDelay(int ms);
    int inputFinishDelay() const;
    // Not owned; shown at the right of the box under the keyboard.
    void addControlButton(OrvButton *button);
    void clearControlButtons();

    OrvKeyboard *keyboard() const;
    OrvLineEdit *lineEdit() const;
    OrvButtonBox *buttonBox() const;

    // The minimum width; the parent's height, or without one the minimum.
    QSize sizeHint() const override;
    // The height its parts ask for, margins included.
    virtual int partsHeight() const;

public Q_SLOTS:
    // Ends a running pause at once and announces the text; else nothing.
    void finishDelayedInput();

Q_SIGNALS:
    void textChanged(const QString &text);
    void controlButtonPressed(int id);

protected:
    // For a subclass with its own private part.
    OrvZuKeyboardPanel(OrvZuKeyboardPanelPrivate &dd, QWidget *parent);

    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    // After a style pass: the keys' rows as the style sizes them.
    void customEvent(QEvent *event) override;

    std::unique_ptr<OrvZuKeyboardPanelPrivate> d_ptr;

private Q_SLOTS:
    void onInputFinished();
    void deleteLastChar();
    void appendText(const QString &text);

private:
    Q_DECLARE_PRIVATE(OrvZuKeyboardPanel)
};

#endif // ORVZUKEYBOARDPANEL_H

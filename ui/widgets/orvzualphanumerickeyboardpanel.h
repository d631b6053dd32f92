#ifndef ORVZUALPHANUMERICKEYBOARDPANEL_H
#define ORVZUALPHANUMERICKEYBOARDPANEL_H

#include "toolkit/orvkeyboardbutton.h"
#include "widgets/orvzukeyboardcontroller.h"

#include <QtWidgets/QWidget>

class QLabel;
class OrvKeyboard;
class OrvLineEdit;

// The on-screen keyboard: a title, the text being typed and the keyboard
// grid with its controller. The action button (caption setButtonText)
// emits inputFinished with the text; Home and Back close the panel without
// an answer (closed()).
class OrvZuAlphaNumericKeyboardPanel : public QWidget
{
    Q_OBJECT
public:
    explicit OrvZuAlphaNumericKeyboardPanel(QWidget *parent = nullptr);
    ~OrvZuAlphaNumericKeyboardPanel() override;

    void setText(const QString &text);
    QString text() const;
    void setTitleText(const QString &text);
    QString titleText() const;
    void setButtonText(const QString &text);
    void setEnabledButtonGroups(OrvKeyboardButton::ButtonGroups groups);
    void setPasswordMode(bool on);
    void setMaximumInputTextLength(int length);
    void setCurrentLayout(OrvZuKeyboardController::KeyboardLayout layout);
    OrvZuKeyboardController::KeyboardLayout currentLayout() const;

    OrvKeyboard *keyboard() const;
    OrvLineEdit *lineEdit() const;
    OrvZuKeyboardController *controller() const;

public Q_SLOTS:
    // Shows the panel over its parent and gives the keyboard the focus.
    void open();

Q_SIGNALS:
    void inputFinished(const QString &text);
    void textChanged(const QString &text);
    void closed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitKeyboard();

    QLabel *m_title;
    OrvLineEdit *m_edit;
    OrvKeyboard *m_keyboard;
    OrvZuKeyboardController *m_controller;
};

#endif // ORVZUALPHANUMERICKEYBOARDPANEL_H

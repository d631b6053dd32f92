#ifndef ORVZUKEYBOARDINPUTCONTEXT_H
#define ORVZUKEYBOARDINPUTCONTEXT_H

#include "app/core/keyboardcontext.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

class OrvLineEdit;
class OrvZuAlphaNumericKeyboardPanel;
class QWidget;

// Opens the on-screen keyboard for text fields: Return (OK) in a focused
// OrvLineEdit opens the keyboard panel with the field's text, mask and
// length limit; the panel's finished text goes back into the field (as
// the key event with code 0 that fields take as typed text) and the field
// gets the focus again. It watches the application's key events while it
// lives.
class OrvZuKeyboardInputContext : public QObject, public Zu::KeyboardContext
{
    Q_OBJECT
public:
    explicit OrvZuKeyboardInputContext(QObject *parent = nullptr);
    ~OrvZuKeyboardInputContext() override;

    // The widget the panel is made in; without one, the field's window.
    void setParentWidgetForKeyboard(QWidget *parent);
    QWidget *parentWidgetForKeyboard() const;

    // For the focused OrvLineEdit; nothing without one.
    void openKeyboard() override;
    void closeKeyboard() override;
    bool isKeyboardOpen() const;
    OrvZuAlphaNumericKeyboardPanel *panel() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openFor(OrvLineEdit *edit);
    void finish(const QString &text);

    QPointer<QWidget> m_parent;
    QPointer<OrvZuAlphaNumericKeyboardPanel> m_panel;
    QPointer<OrvLineEdit> m_edit;
};

#endif // ORVZUKEYBOARDINPUTCONTEXT_H

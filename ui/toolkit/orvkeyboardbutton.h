#ifndef ORVKEYBOARDBUTTON_H
#define ORVKEYBOARDBUTTON_H

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtGui/QIcon>

class OrvDecorator;

// One key of the on-screen keyboard as its filler describes it. The
// keyboard never interprets the code; it only tests the groups against its
// enabled groups.
class OrvKeyboardButton
{
public:
    enum ButtonGroup {
        Group1 = 0x1,
        Group2 = 0x2,
        Group4 = 0x4,
        Group8 = 0x8,
        Group16 = 0x10,
        Group32 = 0x20
    };
    Q_DECLARE_FLAGS(ButtonGroups, ButtonGroup)

    OrvKeyboardButton();
    OrvKeyboardButton(const QString &text, ButtonGroups groups, int code);
    // The decorator is borrowed: nobody here deletes it.
    OrvKeyboardButton(const QString &text, ButtonGroups groups, OrvDecorator *decorator, int code);
    OrvKeyboardButton(const QIcon &icon, ButtonGroups groups, int code);
    OrvKeyboardButton(const QIcon &icon, const QString &text, ButtonGroups groups, int code);

    int code() const { return m_code; }
    QIcon icon() const { return m_icon; }
    QString text() const { return m_text; }
    ButtonGroups groups() const { return m_groups; }
    OrvDecorator *decorator() const { return m_decorator; }

private:
    int m_code = -1;
    QIcon m_icon;
    QString m_text;
    QString m_secondText;
    ButtonGroups m_groups;
    OrvDecorator *m_decorator = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvKeyboardButton::ButtonGroups)
Q_DECLARE_METATYPE(OrvKeyboardButton)

#endif // ORVKEYBOARDBUTTON_H

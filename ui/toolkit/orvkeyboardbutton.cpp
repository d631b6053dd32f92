#include "toolkit/orvkeyboardbutton.h"

OrvKeyboardButton::OrvKeyboardButton() = default;

OrvKeyboardButton::OrvKeyboardButton(const QString &text, ButtonGroups groups, int code)
    : m_code(code)
    , m_text(text)
    , m_groups(groups)
{ }

OrvKeyboardButton::OrvKeyboardButton(const QString &text, ButtonGroups groups, OrvDecorator *decorator, int code)
    : m_code(code)
    , m_text(text)
    , m_groups(groups)
    , m_decorator(decorator)
{ }

OrvKeyboardButton::OrvKeyboardButton(const QIcon &icon, ButtonGroups groups, int code)
    : m_code(code)
    , m_icon(icon)
    , m_groups(groups)
{ }

OrvKeyboardButton::OrvKeyboardButton(const QIcon &icon, const QString &text, ButtonGroups groups, int code)
    : m_code(code)
    , m_icon(icon)
    , m_text(text)
    , m_groups(groups)
{ }

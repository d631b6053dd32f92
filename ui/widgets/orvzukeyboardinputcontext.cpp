#include "widgets/orvzukeyboardinputcontext.h"

#include "toolkit/orvlineedit.h"
#include "widgets/orvzualphanumerickeyboardpanel.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

OrvZuKeyboardInputContext::OrvZuKeyboardInputContext(QObject *parent) : QObject(parent)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

OrvZuKeyboardInputContext::~OrvZuKeyboardInputContext()
{
    delete m_panel.data();
}

void OrvZuKeyboardInputContext::setParentWidgetForKeyboard(QWidget *parent)
{
    m_parent = parent;
}

QWidget *OrvZuKeyboardInputContext::parentWidgetForKeyboard() const
{
    return m_parent;
}

void OrvZuKeyboardInputContext::openKeyboard()
{
    if (auto *edit = qobject_cast<OrvLineEdit *>(QApplication::focusWidget()))
        openFor(edit);
}

void OrvZuKeyboardInputContext::closeKeyboard()
{
    if (m_panel)
        m_panel->hide();
    if (m_edit)
        m_edit->setFocus();
    m_edit.clear();
}

bool OrvZuKeyboardInputContext::isKeyboardOpen() const
{
    return m_panel && m_panel->isVisible();
}

OrvZuAlphaNumericKeyboardPanel *OrvZuKeyboardInputContext::panel() const
{
    return m_panel;
}

bool OrvZuKeyboardInputContext::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return && !isKeyboardOpen()) {
        auto *edit = qobject_cast<OrvLineEdit *>(watched);
        // A digits-only field (a PIN) takes the remote's digit keys, and OK
        // confirms it.
        if (edit && edit->hasFocus() && !(edit->inputMethodHints() & Qt::ImhDigitsOnly)) {
            openFor(edit);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void OrvZuKeyboardInputContext::openFor(OrvLineEdit *edit)
{
    QWidget *parent = m_parent ? m_parent.data() : edit->window();
    if (m_panel && m_panel->parentWidget() != parent)
        delete m_panel.data();
    if (!m_panel) {
        m_panel = new OrvZuAlphaNumericKeyboardPanel(parent);
        connect(m_panel, &OrvZuAlphaNumericKeyboardPanel::inputFinished, this, &OrvZuKeyboardInputContext::finish);
        connect(m_panel, &OrvZuAlphaNumericKeyboardPanel::closed, this, &OrvZuKeyboardInputContext::closeKeyboard);
    }
    m_edit = edit;
    m_panel->setPasswordMode(edit->passwordMode());
    m_panel->setMaximumInputTextLength(edit->maxLength());
    m_panel->setText(edit->text());
    m_panel->open();
}

void OrvZuKeyboardInputContext::finish(const QString &text)
{
    if (m_edit) {
        QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QCoreApplication::sendEvent(m_edit, &typed);
    }
    closeKeyboard();
}

#include "moc_orvzukeyboardinputcontext.cpp"

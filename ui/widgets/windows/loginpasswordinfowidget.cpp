#include "widgets/windows/loginpasswordinfowidget.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvabstractitemview.h"

#include <QtCore/QEvent>

#include <QtWidgets/QLabel>

namespace Zu {

LoginPasswordInfoWidget::LoginPasswordInfoWidget(QWidget *parent)
    : QWidget(parent)
    , m_loginHeader(new QLabel(this))
    , m_passwordHeader(new QLabel(this))
    , m_login(new QLabel(this))
    , m_password(new QLabel(this))
{
    // Quieter than the values, still readable: Mid is an outline's colour.
    m_loginHeader->setForegroundRole(QPalette::Midlight);
    m_passwordHeader->setForegroundRole(QPalette::Midlight);
}

void LoginPasswordInfoWidget::setLoginHeader(const QString &text)
{
    m_loginHeader->setText(text);
    relayout();
}

void LoginPasswordInfoWidget::setPasswordHeader(const QString &text)
{
    m_passwordHeader->setText(text);
    relayout();
}

void LoginPasswordInfoWidget::setLoginText(const QString &text)
{
    m_login->setText(text);
    relayout();
}

void LoginPasswordInfoWidget::setPasswordText(const QString &text)
{
    m_password->setText(text);
    relayout();
}

int LoginPasswordInfoWidget::horizontalSpacing() const
{
    return m_horizontalSpacing;
}

void LoginPasswordInfoWidget::setHorizontalSpacing(int spacing)
{
    m_horizontalSpacing = qMax(0, spacing);
    relayout();
}

int LoginPasswordInfoWidget::verticalSpacing() const
{
    return m_verticalSpacing;
}

void LoginPasswordInfoWidget::setVerticalSpacing(int spacing)
{
    m_verticalSpacing = qMax(0, spacing);
    relayout();
}

QSize LoginPasswordInfoWidget::sizeHint() const
{
    // The texts start together after the wider caption: the widest text
    // goes after it, whichever row the wider caption is in.
    const int captions = qMax(m_loginHeader->sizeHint().width(), m_passwordHeader->sizeHint().width());
    const int texts = qMax(m_login->sizeHint().width(), m_password->sizeHint().width());
    return QSize(captions + m_horizontalSpacing + texts,
                 m_loginHeader->sizeHint().height() + m_verticalSpacing + m_passwordHeader->sizeHint().height());
}

int LoginPasswordInfoWidget::heightForWidth(int width) const
{
    if (width >= sizeHint().width())
        return sizeHint().height();
    int height = m_verticalSpacing;
    for (const QLabel *label : {m_loginHeader, m_login, m_passwordHeader, m_password})
        height += label->sizeHint().height();
    return height;
}

bool LoginPasswordInfoWidget::isStacked() const
{
    return width() < sizeHint().width();
}

void LoginPasswordInfoWidget::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvAbstractItemView::StylesAppliedEvent)
        relayout();
    QWidget::customEvent(event);
}

void LoginPasswordInfoWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void LoginPasswordInfoWidget::relayout()
{
    const QRect contents = contentsRect();
    for (QLabel *label : {m_loginHeader, m_passwordHeader, m_login, m_password})
        label->resize(qMin(label->sizeHint().width(), contents.width()), label->sizeHint().height());
    if (isStacked()) {
        int y = contents.top();
        for (QLabel *label : {m_loginHeader, m_login, m_passwordHeader, m_password}) {
            label->move(contents.left(), y);
            y += label->height() + (label == m_login ? m_verticalSpacing : 0);
        }
        return;
    }
    alignWidget(m_loginHeader, Qt::AlignLeft | Qt::AlignTop);
    alignWidget(m_passwordHeader, Qt::AlignLeft | Qt::AlignBottom);
    const int x = contentsRect().left() + qMax(m_loginHeader->width(), m_passwordHeader->width()) + m_horizontalSpacing;
    alignWidget(m_login, Qt::AlignTop);
    m_login->move(x, m_loginHeader->y());
    alignWidget(m_password, Qt::AlignBottom);
    m_password->move(x, m_password->y());
}

} // namespace Zu

#include "moc_loginpasswordinfowidget.cpp"

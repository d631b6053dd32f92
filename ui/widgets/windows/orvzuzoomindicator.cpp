#include "widgets/windows/orvzuzoomindicator.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

OrvZuZoomIndicator::OrvZuZoomIndicator(QWidget *parent)
    : QWidget(parent)
    , m_text(new QLabel(this))
    , m_arrow(new QLabel(this))
{
    setObjectName(QStringLiteral("OrvZuZoomIndicator"));
    m_text->setObjectName(QStringLiteral("OrvZuZoomIndicator_Text"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setForegroundRole(QPalette::WindowText);
    m_arrow->setObjectName(QStringLiteral("OrvZuZoomIndicator_Arrow"));
    m_arrow->hide();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_arrow, 0, Qt::AlignVCenter);
    layout->addWidget(m_text, 1, Qt::AlignVCenter);
}

OrvZuZoomIndicator::~OrvZuZoomIndicator() = default;

void OrvZuZoomIndicator::setText(const QString &text)
{
    m_text->setText(text);
}

QString OrvZuZoomIndicator::text() const
{
    return m_text->text();
}

void OrvZuZoomIndicator::setArrowIcon(const QPixmap &icon)
{
    m_arrow->setPixmap(icon);
    m_arrow->setVisible(!icon.isNull());
}

bool OrvZuZoomIndicator::hasArrowIcon() const
{
    return !m_arrow->pixmap().isNull();
}

QLabel *OrvZuZoomIndicator::textLabel() const
{
    return m_text;
}

QLabel *OrvZuZoomIndicator::arrowLabel() const
{
    return m_arrow;
}

#include "moc_orvzuzoomindicator.cpp"

#include "settings/system/diagnosticswidnow.h"

#include "toolkit/orvtextbrowser.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QPainter>

namespace Zu {

DiagnosticsWidnow::DiagnosticsWidnow(QWidget *parent)
    : QWidget(parent, Qt::SubWindow), m_text(new OrvTextBrowser(this)), m_header(new OrvZuHeaderWidget(this))
{
    setObjectName(QStringLiteral("DiagnosticsWidnow"));
    retranslate();
    setFocusProxy(m_text);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Shadow);
}

DiagnosticsWidnow::~DiagnosticsWidnow() = default;

void DiagnosticsWidnow::setText(const QString &text)
{
    m_text->setText(text);
}

QString DiagnosticsWidnow::text() const
{
    return m_text->text();
}

int DiagnosticsWidnow::contentsSpacing() const
{
    return m_spacing;
}

void DiagnosticsWidnow::setContentsSpacing(int spacing)
{
    if (m_spacing == spacing)
        return;
    m_spacing = spacing;
    layoutContents();
}

OrvZuHeaderWidget *DiagnosticsWidnow::headerWidget() const
{
    return m_header;
}

OrvTextBrowser *DiagnosticsWidnow::textBrowser() const
{
    return m_text;
}

QSize DiagnosticsWidnow::sizeHint() const
{
    // Without a style: most of the screen, so the text needs little scrolling.
    if (const QWidget *parent = parentWidget())
        return QSize(parent->width() * 3 / 4, parent->height() * 3 / 4);
    return QSize(960, 540);
}

void DiagnosticsWidnow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    drawFrame(&painter, this);
}

void DiagnosticsWidnow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutContents();
}

void DiagnosticsWidnow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void DiagnosticsWidnow::retranslate()
{
    // In capitals, as the other system settings pages write it.
    m_header->setHeaderText(QCoreApplication::translate("Zu::DiagnosticsWidnow", "SYSTEM_SETTINGS").toUpper());
    m_header->setSubHeaderText(QCoreApplication::translate("Zu::DiagnosticsWidnow", "DIAGNOSTICS"));
}

void DiagnosticsWidnow::layoutContents()
{
    const QRect contents = contentsRect();
    const QRect header(contents.topLeft(), QSize(contents.width(), m_header->sizeHint().height()));
    m_header->setGeometry(header);
    QRect text = contents;
    text.setTop(header.bottom() + m_spacing + 1);
    // The text starts where the header's words do.
    text.setLeft(text.left() + m_header->contentsMargins().left());
    m_text->setGeometry(text);
}

} // namespace Zu

#include "moc_diagnosticswidnow.cpp"

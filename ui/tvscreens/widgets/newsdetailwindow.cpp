#include "tvscreens/widgets/newsdetailwindow.h"

#include "toolkit/orvtextbrowser.h"

namespace {

// The header layout's band above the text.
const int NewsHeaderHeight = 100;

} // namespace

namespace Zu {

NewsDetailWindow::NewsDetailWindow(QWidget *parent) : OrvRenderWidget(parent)
{
    m_textBrowser = new OrvTextBrowser(this);
    m_textBrowser->setObjectName(QStringLiteral("NewsDetailWindow_TextBrowser"));
    setFocusProxy(m_textBrowser);
}

NewsDetailWindow::~NewsDetailWindow() = default;

int NewsDetailWindow::textRole() const
{
    return m_textRole;
}

void NewsDetailWindow::setTextRole(int role)
{
    m_textRole = role;
}

OrvTextBrowser *NewsDetailWindow::textBrowser() const
{
    return m_textBrowser;
}

void NewsDetailWindow::relayout()
{
    OrvRenderWidget::relayout();
    const QRect area = contentsRect();
    const int header = qMin(NewsHeaderHeight, area.height());
    m_textBrowser->setGeometry(area.left(), area.top() + header, area.width(), area.height() - header);
}

void NewsDetailWindow::onContentIndexChanged(const QModelIndex &index)
{
    if (!index.isValid() || !index.model())
        return;
    m_textBrowser->setText(index.model()->data(index, m_textRole).toString());
}

} // namespace Zu

#include "moc_newsdetailwindow.cpp"

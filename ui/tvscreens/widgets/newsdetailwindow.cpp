#include "tvscreens/widgets/newsdetailwindow.h"

#include "toolkit/orvrenderitem.h"
#include "toolkit/orvtextbrowser.h"

#include <QtGui/QFontMetrics>

namespace {

// The header layout's band above the text while no record shows.
const int NewsHeaderHeight = 100;

// The header's texts, the title's lines and the time under them, then half
// a line: the band a record's header takes, whatever lines its title needs.
int newsHeaderHeight(const Zu::NewsDetailWindow *window)
{
    const OrvItemRender *header = window->render();
    const OrvRenderItem *time = header ? header->item(QStringLiteral("time-category")) : nullptr;
    if (!time || !window->contentIndex().isValid())
        return NewsHeaderHeight;
    OrvRenderOption option = window->renderOptions();
    option.rect.moveTopLeft(QPoint(0, 0));
    const QRect texts = time->boundingRect(option);
    if (texts.isEmpty())
        return NewsHeaderHeight;
    return texts.bottom() + 1 + QFontMetrics(window->font()).lineSpacing() / 2;
}

} // namespace

namespace Zu {

NewsDetailWindow::NewsDetailWindow(QWidget *parent) : OrvRenderWidget(parent)
{
    m_textBrowser = new OrvTextBrowser(this);
    m_textBrowser->setObjectName(QStringLiteral("NewsDetailWindow_TextBrowser"));
    setFocusProxy(m_textBrowser);
    // The header's height follows each record's title.
    setDynamicLayout(true);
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
    const int header = qBound(0, newsHeaderHeight(this), area.height());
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

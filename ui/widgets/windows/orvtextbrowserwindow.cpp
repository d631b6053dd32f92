#include "orvtextbrowserwindow.h"

#include "infrastructure/helpers/orvfastimage.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvtextbrowser.h"

#include <QtCore/QMargins>
#include <QtCore/QSize>
#include <QtGui/QColor>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>

OrvTextBrowserWindow::OrvTextBrowserWindow(QWidget *parent)
    : OrvRenderWidget(parent)
    , m_text(new OrvTextBrowser(this))
{
    m_text->setObjectName(QStringLiteral("OrvTextBrowserWindow_TextBrowser"));
    m_text->setFocusPolicy(Qt::NoFocus);
    connect(m_text, &OrvTextBrowser::scrollValueChanged, this, [this](int value) {
        m_scrollValue = value;
        updatePage();
    });
    buttonBox(0);
    updateFocusProxy();
}

OrvTextBrowserWindow::~OrvTextBrowserWindow() = default;

void OrvTextBrowserWindow::setText(const QString &text)
{
    if (m_textSet && text == m_lastText)
        return;
    m_textSet = true;
    m_lastText = text;
    m_text->setText(text);
    m_scrollValue = 0;
    updatePage();
}

QString OrvTextBrowserWindow::text() const
{
    return m_lastText;
}

void OrvTextBrowserWindow::setTextWidgetObjectName(const QString &name)
{
    m_text->setObjectName(name);
}

void OrvTextBrowserWindow::setTextRole(int role)
{
    m_textRole = role;
    if (role >= 0 && contentIndex().isValid())
        setText(contentIndex().data(role).toString());
}

void OrvTextBrowserWindow::setTextAlignment(Qt::Alignment alignment)
{
    m_text->setAlignment(alignment);
}

void OrvTextBrowserWindow::setAreaForRenderItem(const QString &item, Qt::Alignment alignment)
{
    m_areas.append(qMakePair(item, alignment));
    layoutContents();
}

void OrvTextBrowserWindow::setAreaSpacing(int spacing)
{
    m_areaSpacing = qMax(0, spacing);
    layoutContents();
}

int OrvTextBrowserWindow::areaSpacing() const
{
    return m_areaSpacing;
}

void OrvTextBrowserWindow::setFrameWidth(int width)
{
    m_frameWidth = qMax(0, width);
    layoutContents();
}

void OrvTextBrowserWindow::setFocusFrameWidth(int width)
{
    m_focusFrameWidth = qMax(0, width);
    update();
}

int OrvTextBrowserWindow::focusFrameWidth() const
{
    return m_focusFrameWidth;
}

OrvTextBrowser *OrvTextBrowserWindow::textBrowser() const
{
    return m_text;
}

int OrvTextBrowserWindow::currentPage() const
{
    return m_page;
}

OrvButtonBox *OrvTextBrowserWindow::buttonBox(int page)
{
    if (OrvButtonBox *box = m_boxes.value(page))
        return box;
    auto *box = new OrvButtonBox(this);
    box->setObjectName(QStringLiteral("OrvTextBrowserWindow_ButtonBox_%1").arg(page));
    if (m_modeSet)
        box->setMode(m_mode);
    box->setButtonAlignment(m_buttonAlignment);
    box->setAlignment(m_buttonRowAlignment);
    for (QObject *filter : std::as_const(m_filters))
        box->installEventFilter(filter);
    connect(box, qOverload<int>(&OrvButtonBox::buttonPressed), this,
            qOverload<int>(&OrvTextBrowserWindow::buttonClicked));
    connect(box, qOverload<int, const QVariant &>(&OrvButtonBox::buttonPressed), this,
            qOverload<int, const QVariant &>(&OrvTextBrowserWindow::buttonClicked));
    m_boxes.insert(page, box);
    box->setVisible(page == m_page);
    layoutContents();
    return box;
}

bool OrvTextBrowserWindow::hasButtonBox(int page) const
{
    return m_boxes.contains(page);
}

void OrvTextBrowserWindow::updateButtonBox(int page)
{
    if (OrvButtonBox *box = m_boxes.value(page)) {
        box->updateGeometry();
        layoutContents();
        box->update();
    }
}

void OrvTextBrowserWindow::setStandardButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons, int page)
{
    ::setStandardButtons(buttonBox(page), buttons);
    updateButtonBox(page);
}

void OrvTextBrowserWindow::setButtonMode(OrvButtonBox::Mode mode)
{
    m_mode = mode;
    m_modeSet = true;
    for (OrvButtonBox *box : std::as_const(m_boxes))
        box->setMode(mode);
}

void OrvTextBrowserWindow::setButtonAlignment(Qt::Alignment alignment)
{
    m_buttonAlignment = alignment;
    for (OrvButtonBox *box : std::as_const(m_boxes))
        box->setButtonAlignment(alignment);
}

void OrvTextBrowserWindow::setButtonRowAlignment(Qt::Alignment alignment)
{
    m_buttonRowAlignment = alignment;
    for (OrvButtonBox *box : std::as_const(m_boxes))
        box->setAlignment(alignment);
}

void OrvTextBrowserWindow::setButtonsStackedWhenNarrow(bool stacked)
{
    m_stackNarrowButtons = stacked;
    if (!stacked) {
        for (OrvButtonBox *box : std::as_const(m_boxes))
            box->setOrientation(Qt::Horizontal);
    }
    layoutContents();
}

QSize OrvTextBrowserWindow::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QMargins margins = contentsMargins();
    QSize hint(metrics.averageCharWidth() * 56 + margins.left() + margins.right() + 2 * m_frameWidth,
               metrics.lineSpacing() * 14 + margins.top() + margins.bottom() + 2 * m_frameWidth);
    hint = hint.expandedTo(minimumSizeHint());
    if (const QWidget *parent = parentWidget())
        hint = hint.boundedTo(parent->contentsRect().size());
    return hint;
}

QSize OrvTextBrowserWindow::minimumSizeHint() const
{
    QSize hint = OrvRenderWidget::minimumSizeHint();
    if (!m_stackNarrowButtons)
        return hint;
    int widest = 0;
    for (const OrvButtonBox *box : std::as_const(m_boxes)) {
        if (!box->buttonCaptions().isEmpty())
            widest = qMax(widest, box->minimumSizeHintFor(Qt::Vertical).width());
    }
    if (widest == 0)
        return hint;
    const QMargins margins = contentsMargins();
    hint.setWidth(qMax(hint.width(), widest + margins.left() + margins.right() + 2 * m_frameWidth));
    return hint;
}

void OrvTextBrowserWindow::installEventFilterToButtons(QObject *filter)
{
    if (!filter || m_filters.contains(filter))
        return;
    m_filters.append(filter);
    for (OrvButtonBox *box : std::as_const(m_boxes))
        box->installEventFilter(filter);
}

void OrvTextBrowserWindow::setContentIndex(const QModelIndex &index)
{
    OrvRenderWidget::setContentIndex(index);
    if (m_textRole >= 0)
        setText(index.data(m_textRole).toString());
    layoutContents();
}

void OrvTextBrowserWindow::relayout()
{
    OrvRenderWidget::relayout();
    layoutContents();
}

void OrvTextBrowserWindow::resizeEvent(QResizeEvent *event)
{
    OrvRenderWidget::resizeEvent(event);
    layoutContents();
}

void OrvTextBrowserWindow::keyPressEvent(QKeyEvent *event)
{
    // The boxes leave Up and Down to us: they page the text.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        if (m_text->pageUp())
            return;
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        if (m_text->pageDown())
            return;
        break;
    default:
        break;
    }
    OrvRenderWidget::keyPressEvent(event);
}

void OrvTextBrowserWindow::layoutContents()
{
    QRect area = contentsRect().adjusted(m_frameWidth, m_frameWidth, -m_frameWidth, -m_frameWidth);
    int boxHeight = 0;
    if (m_stackNarrowButtons) {
        for (OrvButtonBox *box : std::as_const(m_boxes)) {
            const bool fits = box->minimumSizeHintFor(Qt::Horizontal).width() <= area.width();
            box->setOrientation(fits ? Qt::Horizontal : Qt::Vertical);
        }
    }
    for (OrvButtonBox *box : std::as_const(m_boxes))
        boxHeight = qMax(boxHeight, box->buttonCaptions().isEmpty() ? 0 : box->sizeHint().height());
    const QRect boxes(area.x(), area.bottom() - boxHeight + 1, area.width(), boxHeight);
    // The screen's safe area, in this window's coordinates.
    const QRect screenSafe = safeAreaRect(window()->size());
    const QRect safe = QRect(mapFrom(window(), screenSafe.topLeft()), screenSafe.size()) & rect();
    for (OrvButtonBox *box : std::as_const(m_boxes)) {
        // The buttons' edges, not the box's margins, line up with the text;
        // the margins reach into the window's own, inside the safe area.
        const QMargins margins = box->contentsMargins();
        const int left = qBound(0, margins.left(), qMax(0, area.left() - safe.left()));
        const int right = qBound(0, margins.right(), qMax(0, safe.right() - area.right()));
        box->setGeometry(boxes.adjusted(-left, 0, right, 0));
    }
    area.setBottom(boxes.top() - 1);
    if (OrvItemRender *itemRender = render()) {
        const OrvRenderOption options = renderOptions();
        for (const auto &reserved : std::as_const(m_areas)) {
            const OrvRenderItem *item = itemRender->item(reserved.first);
            if (!item)
                continue;
            // Where the item paints for the row shown, in our coordinates.
            const QRect r = item->boundingRect(options);
            // An item with nothing to draw for the row (no picture) keeps no room.
            if (r.isEmpty())
                continue;
            const int gap = m_areaSpacing;
            if (reserved.second & Qt::AlignTop)
                area.setTop(qMax(area.top(), r.bottom() + 1 + gap));
            else if (reserved.second & Qt::AlignBottom)
                area.setBottom(qMin(area.bottom(), r.top() - 1 - gap));
            else if (reserved.second & Qt::AlignLeft)
                area.setLeft(qMax(area.left(), r.right() + 1 + gap));
            else if (reserved.second & Qt::AlignRight)
                area.setRight(qMin(area.right(), r.left() - 1 - gap));
        }
    }
    m_text->setGeometry(area);
    updatePage();
    updateFocusProxy();
}

void OrvTextBrowserWindow::updateFocusProxy()
{
    OrvButtonBox *box = m_boxes.value(m_page);
    QWidget *proxy = box && !box->isEmpty() ? box : nullptr;
    if (focusProxy() == proxy)
        return;
    // The focus stays with the window across the change.
    const bool hadFocus = hasFocus() || (focusProxy() && focusProxy()->hasFocus());
    setFocusProxy(proxy);
    if (hadFocus)
        setFocus();
    update();
}

void OrvTextBrowserWindow::paintEvent(QPaintEvent *event)
{
    OrvRenderWidget::paintEvent(event);
    if (m_focusFrameWidth <= 0 || focusProxy() || !hasFocus())
        return;
    QPainter painter(this);
    const int w = m_focusFrameWidth;
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Active, QPalette::Highlight));
    const QRect r = rect();
    painter.drawRect(QRect(r.left(), r.top(), r.width(), w));
    painter.drawRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w));
    painter.drawRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w));
    painter.drawRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w));
}

void OrvTextBrowserWindow::focusInEvent(QFocusEvent *event)
{
    OrvRenderWidget::focusInEvent(event);
    update();
}

void OrvTextBrowserWindow::focusOutEvent(QFocusEvent *event)
{
    OrvRenderWidget::focusOutEvent(event);
    update();
}

void OrvTextBrowserWindow::updatePage()
{
    // A page is what one page key moves; the last one may be shorter.
    const int pageHeight = qMax(1, m_text->scrollBar()->pageStep());
    const int page = m_scrollValue / pageHeight;
    if (page == m_page)
        return;
    const bool hadFocus = hasFocus();
    m_page = page;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setVisible(it.key() == m_page);
    updateFocusProxy();
    if (hadFocus)
        setFocus();
}

OrvTextBrowserWindow *createOfferWindow(QWidget *parent)
{
    auto *window = new OrvTextBrowserWindow(parent);
    window->setAutoFillBackground(true);
    setColor(window, QPalette::Window, QColor(Qt::black));
    window->setFrameWidth(5);
    window->resize(isHD() ? QSize(1000, 600) : QSize(600, 450));
    window->setContentsMargins(QMargins(30, 30, 10, 30));
    setCustomAlignment(window, Qt::AlignCenter);
    return window;
}

#include "moc_orvtextbrowserwindow.cpp"

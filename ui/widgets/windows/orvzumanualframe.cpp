#include "widgets/windows/orvzumanualframe.h"

#include "toolkit/mainimagestore.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvsimplescrollarea.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <climits>

namespace {

const int ManualFrameSpacing = 16;
const int ManualPictureFallbackHeight = 120;

// One picture of a manual page, decoded by the image storage no larger
// than the page is wide.
class OrvZuManualPicturePart : public QWidget
{
    Q_OBJECT
public:
    OrvZuManualPicturePart(const QString &url, QWidget *parent) : QWidget(parent), m_url(url) { }

    int heightForWidth(int width) const override
    {
        const QImage *picture = image(width);
        if (!picture || picture->isNull() || picture->width() <= 0)
            return ManualPictureFallbackHeight;
        const QSize fitted = picture->size().width() > width ? picture->size().scaled(width, INT_MAX, Qt::KeepAspectRatio)
                                                             : picture->size();
        return fitted.height();
    }
    bool hasHeightForWidth() const override { return true; }

public Q_SLOTS:
    void updateImageRect()
    {
        // The page lays its parts out again once a picture has its size.
        Q_EMIT arrived();
        update();
    }

Q_SIGNALS:
    void arrived();

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QImage *picture = image(width());
        if (!picture || picture->isNull())
            return;
        QPainter painter(this);
        const QSize fitted = picture->size().scaled(size(), Qt::KeepAspectRatio).boundedTo(picture->size());
        painter.drawImage(QRect(QPoint(0, 0), fitted), *picture);
    }

private:
    QImage *image(int width) const
    {
        if (m_url.isEmpty() || width <= 0)
            return nullptr;
        return MainImageStore::requestImage(OrvImageRequest::Builder()
                                                .url(m_url)
                                                .size(QSize(width, 4 * width))
                                                .callback(const_cast<OrvZuManualPicturePart *>(this), "updateImageRect")
                                                .build());
    }

    QString m_url;
};

} // namespace

OrvZuManualFrame::OrvZuManualFrame(QWidget *parent)
    : OrvZuContentFrame(parent)
    , m_pageArea(new OrvGui::OrvSimpleScrollArea(this))
    , m_page(new QWidget)
    , m_video(new OrvButtonBox(this))
    , m_selectionFrame(new OrvRectDecorator)
{
    // Bright while the list has the focus, muted while the page has it.
    m_selectionFrame->setShowSelection(true);
    m_selectionFrame->setFillingRole(QPalette::Highlight);
    m_selectionFrame->setColorGroup(QPalette::Inactive);
    listView()->setSelectionFrame(m_selectionFrame.get());
    setObjectName(QStringLiteral("OrvZuManualFrame"));
    m_pageArea->setObjectName(QStringLiteral("OrvZuManualFrame_Page"));
    m_pageArea->setFocusPolicy(Qt::StrongFocus);
    m_pageArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_page->setObjectName(QStringLiteral("OrvZuManualFrame_PageContents"));
    m_pageArea->setWidget(m_page);
    m_video->setObjectName(QStringLiteral("OrvZuManualFrame_VideoButtonBox"));
    addStandardButton(m_video, OrvZuStandardButtons::MANUAL_VIDEO_PLAY);
    m_video->hide();
    connect(m_video, qOverload<int>(&OrvButtonBox::buttonPressed), this, &OrvZuManualFrame::buttonPressed);
    listView()->installEventFilter(this);
    m_pageArea->installEventFilter(this);
    m_video->installEventFilter(this);
    setScrollBarStep(25);
    layoutContents();
}

OrvZuManualFrame::~OrvZuManualFrame()
{
    // The shared standard button outlives the box; the list goes after the frame it draws.
    m_video->clearButtons();
    if (listView() && listView()->selectionFrame() == m_selectionFrame.get())
        listView()->setSelectionFrame(nullptr);
}

void OrvZuManualFrame::setScrollBarStep(int step)
{
    if (OrvGui::OrvScrollBar *bar = m_pageArea->verticalScrollBar())
        bar->setSingleStep(qMax(1, step));
}

int OrvZuManualFrame::scrollBarStep() const
{
    const OrvGui::OrvScrollBar *bar = m_pageArea->verticalScrollBar();
    return bar ? bar->singleStep() : 0;
}

void OrvZuManualFrame::clear()
{
    qDeleteAll(m_parts);
    m_parts.clear();
    m_kinds.clear();
    m_contents.clear();
    layoutPage();
    if (OrvGui::OrvScrollBar *bar = m_pageArea->verticalScrollBar())
        bar->setValue(0);
}

void OrvZuManualFrame::addText(const QString &text)
{
    auto *label = new QLabel(m_page);
    label->setObjectName(QStringLiteral("OrvZuManualFrame_Text"));
    // The operator's manual is shown as written, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setForegroundRole(QPalette::WindowText);
    label->setText(text);
    label->show();
    m_parts << label;
    m_kinds << QStringLiteral("text");
    m_contents << text;
    layoutPage();
}

void OrvZuManualFrame::addImage(const QString &url)
{
    auto *picture = new OrvZuManualPicturePart(url, m_page);
    picture->setObjectName(QStringLiteral("OrvZuManualFrame_Image"));
    connect(picture, &OrvZuManualPicturePart::arrived, this, &OrvZuManualFrame::layoutPage, Qt::QueuedConnection);
    picture->show();
    m_parts << picture;
    m_kinds << QStringLiteral("image");
    m_contents << url;
    layoutPage();
}

void OrvZuManualFrame::setVideoAvailable(bool available)
{
    m_videoAvailable = available;
    if (!available && m_video->hasFocus())
        m_pageArea->setFocus();
    m_video->setVisible(available);
    layoutContents();
}

bool OrvZuManualFrame::isVideoAvailable() const
{
    return m_videoAvailable;
}

int OrvZuManualFrame::partCount() const
{
    return m_parts.size();
}

QString OrvZuManualFrame::partKind(int part) const
{
    return m_kinds.value(part);
}

QString OrvZuManualFrame::partContent(int part) const
{
    return m_contents.value(part);
}

QWidget *OrvZuManualFrame::partWidget(int part) const
{
    return m_parts.value(part);
}

OrvGui::OrvSimpleScrollArea *OrvZuManualFrame::pageArea() const
{
    return m_pageArea;
}

OrvButtonBox *OrvZuManualFrame::videoButtonBox() const
{
    return m_video;
}

bool OrvZuManualFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return OrvZuContentFrame::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == listView() && key == Qt::Key_Right) {
        m_pageArea->setFocus();
        return true;
    }
    if ((watched == m_pageArea || watched == m_video) && key == Qt::Key_Left) {
        listView()->setFocus();
        return true;
    }
    if (watched == m_pageArea && key == Qt::Key_Down && m_videoAvailable) {
        const OrvGui::OrvScrollBar *bar = m_pageArea->verticalScrollBar();
        if (!bar || bar->value() >= bar->maximum()) {
            m_video->setFocus();
            return true;
        }
    }
    if (watched == m_video && key == Qt::Key_Up) {
        m_pageArea->setFocus();
        return true;
    }
    return OrvZuContentFrame::eventFilter(watched, event);
}

void OrvZuManualFrame::setListWidthPercent(int percent)
{
    percent = qBound(10, percent, 90);
    if (percent == m_listWidthPercent)
        return;
    m_listWidthPercent = percent;
    layoutContents();
}

void OrvZuManualFrame::layoutContents()
{
    // Constructed before the frame's own parts exist.
    if (!m_pageArea || !m_video)
        return OrvZuContentFrame::layoutContents();
    const QRect area = contentsRect();
    const int listWidth = area.width() * m_listWidthPercent / 100;
    if (listView())
        listView()->setGeometry(area.x(), area.y(), listWidth, area.height());
    const int left = area.x() + listWidth + ManualFrameSpacing;
    const int width = qMax(0, area.right() + 1 - left);
    const int videoHeight = m_videoAvailable ? m_video->sizeHint().height() : 0;
    m_video->setGeometry(left, area.bottom() + 1 - videoHeight, width, videoHeight);
    const int pageBottom = area.bottom() + 1 - videoHeight - (videoHeight ? ManualFrameSpacing : 0);
    m_pageArea->setGeometry(left, area.y(), width, qMax(0, pageBottom - area.y()));
    layoutPage();
}

void OrvZuManualFrame::layoutPage()
{
    if (!m_pageArea)
        return;
    // The parts keep clear of the vertical bar, shown or not, and of the
    // page's edges: the page is a box of its own colour.
    const OrvGui::OrvScrollBar *bar = m_pageArea->verticalScrollBar();
    const int barWidth = bar ? bar->sizeHint().width() + ManualFrameSpacing / 2 : 0;
    const int inset = ManualFrameSpacing / 2;
    const int width = qMax(1, m_pageArea->width() - 2 * m_pageArea->frameWidth() - barWidth);
    const int partWidth = qMax(1, width - 2 * inset);
    int y = inset;
    for (QWidget *part : std::as_const(m_parts)) {
        const int h = qMax(0, part->heightForWidth(partWidth));
        part->setGeometry(inset, y, partWidth, h);
        y += h + ManualFrameSpacing / 2;
    }
    m_page->resize(width, qMax(1, y));
}

#include "orvzumanualframe.moc"

#include "moc_orvzumanualframe.cpp"

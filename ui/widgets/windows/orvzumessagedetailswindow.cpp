#include "widgets/windows/orvzumessagedetailswindow.h"

#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvrenderlabel.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvsimplescrollarea.h"
#include "toolkit/orvtextrenderitem.h"
#include "widgets/orvzudetailswindow_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QLabel>

namespace {

const int MessageWindowNameHeight = 48;
const int MessageWindowPictureWidth = 240;
const int MessageWindowPictureHeight = 180;
// A long title wraps rather than ending early: beside the picture, where
// the column is narrow, it may take a line more, or all the lines the
// picture leaves above the buttons beside it.
const int MessageWindowNameLines = 2;
const int MessageWindowNameLinesBesidePicture = 3;

} // namespace

class OrvZuMessageDetailsWindowPrivate : public OrvZuDetailsWindowPrivate
{
    Q_DECLARE_PUBLIC(OrvZuMessageDetailsWindow)
public:
    void initMessage();
    void relayout() override;
    void showRole(int role);
    void layoutPage();
    int layoutName(int width, int roomBesidePicture);
    int pictureHeight(int areaHeight) const;
    OrvTextRenderItem *titleItem() const;

    QWidget *page = nullptr;
    QLabel *timeLabel = nullptr;
    QLabel *textLabel = nullptr;
    bool imageShown = false;
};

void OrvZuMessageDetailsWindowPrivate::initMessage()
{
    Q_Q(OrvZuMessageDetailsWindow);
    q->setObjectName(QStringLiteral("OrvZuMessageDetailsWindow"));
    scrollModeButton = OrvZuStandardButtons::MESSAGE_DETAILS;
    page = new QWidget;
    page->setObjectName(QStringLiteral("OrvZuMessageDetailsWindow_Page"));
    timeLabel = new QLabel(page);
    timeLabel->setObjectName(QStringLiteral("OrvZuMessageDetailsWindow_Time"));
    // Secondary, in the lighter grey that stays readable on the dark panel.
    timeLabel->setForegroundRole(QPalette::Midlight);
    textLabel = new QLabel(page);
    textLabel->setObjectName(QStringLiteral("OrvZuMessageDetailsWindow_Text"));
    textLabel->setForegroundRole(QPalette::WindowText);
    // Messages come from the operator: shown as they are, never as markup.
    for (QLabel *label : {timeLabel, textLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    if (OrvTextRenderItem *title = titleItem())
        title->setTextFlags(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    q->setWidgetToScrollArea(page);
    // The text wraps: it never needs to scroll sideways.
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mainButtonBox->hide();
    // Back in mode 0 the rows are shown again: the main row takes the
    // focus, or the details row when there are no main buttons.
    QObject::connect(q, &OrvZuDetailsWindow::modeChanged, q, [this](int newMode) {
        if (newMode == OrvZuDetailsWindow::ButtonsMode)
            (mainButtonBox->isEmpty() ? detailButtonBox : mainButtonBox)->setFocus();
    });
}

void OrvZuMessageDetailsWindowPrivate::layoutPage()
{
    // The text keeps clear of the vertical bar, shown or not.
    const OrvGui::OrvScrollBar *bar = scrollArea->verticalScrollBar();
    const int barWidth = bar ? bar->sizeHint().width() : 0;
    const int width = qMax(1, scrollArea->width() - 2 * scrollArea->frameWidth() - barWidth);
    const QMargins m = page->contentsMargins();
    const int inner = qMax(1, width - m.left() - m.right());
    int y = m.top();
    for (QLabel *label : {timeLabel, textLabel}) {
        const int h = label->text().isEmpty() ? 0 : label->heightForWidth(inner);
        label->setGeometry(m.left(), y, inner, qMax(0, h));
        y += h + (h ? contentsSpacing / 2 : 0);
    }
    page->resize(width, y + m.bottom());
}

OrvTextRenderItem *OrvZuMessageDetailsWindowPrivate::titleItem() const
{
    return dynamic_cast<OrvTextRenderItem *>(nameLabel->render()->item(QStringLiteral("text")));
}

int OrvZuMessageDetailsWindowPrivate::layoutName(int width, int roomBesidePicture)
{
    const QFontMetrics metrics(nameLabel->font());
    const QString name = nameLabel->text();
    const int lineHeight = qMax(1, metrics.lineSpacing());
    const int most = imageShown ? qMax(MessageWindowNameLinesBesidePicture, roomBesidePicture / lineHeight)
                                : MessageWindowNameLines;
    const QRect room(0, 0, qMax(1, width), lineHeight * (most + 1));
    const int textHeight = name.isEmpty() ? 0 : metrics.boundingRect(room, Qt::TextWordWrap, name).height();
    // Measured lines may be a pixel taller than the line spacing.
    const int needed = (textHeight + lineHeight / 2) / lineHeight;
    const int lines = qBound(1, needed, most);
    // The last line that still does not hold the rest ends in an ellipsis.
    if (OrvTextRenderItem *title = titleItem())
        title->setLineCount(lines);
    return qMax(MessageWindowNameHeight, lines * lineHeight);
}

// As tall as the picture drawn across the place's width: a wide picture
// leaves no empty band above the rows below it.
int OrvZuMessageDetailsWindowPrivate::pictureHeight(int areaHeight) const
{
    int height = MessageWindowPictureHeight;
    const QImage picture = image(posterUrl);
    if (!picture.isNull() && picture.width() > 0)
        height = qBound(1, MessageWindowPictureWidth * picture.height() / picture.width(), MessageWindowPictureHeight);
    return qMin(height, areaHeight);
}

void OrvZuMessageDetailsWindowPrivate::relayout()
{
    Q_Q(OrvZuMessageDetailsWindow);
    const QRect area = q->contentsRect();
    const bool scrolling = mode == OrvZuDetailsWindow::ScrollMode;
    // The picture stays at the top right while the message has one to show.
    if (imageShown)
        posterRect = QRect(area.right() - MessageWindowPictureWidth + 1, area.top(), MessageWindowPictureWidth,
                           pictureHeight(area.height()));
    else
        posterRect = QRect();
    const int left = area.left();
    const int textWidth = imageShown ? qMax(0, posterRect.left() - contentsSpacing - left) : area.width();
    // The buttons that stay beside the picture keep their room under the title.
    int roomBesidePicture = posterRect.height();
    if (imageShown && !scrolling && !mainButtonBox->isEmpty()) {
        const QSize hint = mainButtonBox->sizeHint();
        if (hint.width() <= textWidth)
            roomBesidePicture -= hint.height() + contentsSpacing;
    }
    const int nameHeight = layoutName(textWidth, roomBesidePicture - contentsSpacing);
    nameLabel->setGeometry(left, area.top(), textWidth, nameHeight);
    nameLabel->relayout();
    int y = area.top() + nameHeight + contentsSpacing;
    mainButtonBox->setVisible(!scrolling && !mainButtonBox->isEmpty());
    detailButtonBox->setVisible(!scrolling && !detailButtonBox->isEmpty());
    for (OrvButtonBox *box : {mainButtonBox, detailButtonBox}) {
        const QSize hint = box->isHidden() ? QSize() : box->sizeHint();
        const int h = qMax(0, hint.height());
        // A row of buttons too wide beside the picture goes below it and
        // takes the whole width, rather than cutting its captions short.
        if (imageShown && h && y <= posterRect.bottom() && hint.width() > textWidth)
            y = posterRect.bottom() + 1 + contentsSpacing;
        const int rowWidth = imageShown && y <= posterRect.bottom() ? textWidth : area.width();
        box->setGeometry(left, y, rowWidth, h);
        y += h + (h ? buttonRowSpacing : 0);
    }
    const int scrollRowHeight = scrollButtonBox->sizeHint().height();
    const int bottom = area.bottom() + 1 - (scrollButtonBox->isHidden() ? 0 : scrollRowHeight + buttonRowSpacing);
    // Below the picture the text may take the whole width.
    const int textTop = y + contentsSpacing - buttonRowSpacing;
    const int pageWidth = imageShown && textTop <= posterRect.bottom() ? textWidth : area.width();
    scrollArea->setGeometry(left, textTop, pageWidth, qMax(0, bottom - textTop));
    scrollButtonBox->setGeometry(left, area.bottom() + 1 - scrollRowHeight, textWidth, scrollRowHeight);
    layoutPage();
    q->update();
}

void OrvZuMessageDetailsWindowPrivate::showRole(int role)
{
    Q_Q(OrvZuMessageDetailsWindow);
    switch (role) {
    case OrvZuMessageDetailsWindow::TitleRole: nameLabel->setContentIndex(contentIndex); break;
    case OrvZuMessageDetailsWindow::TextRole: textLabel->setText(contentIndex.data(role).toString()); break;
    case OrvZuMessageDetailsWindow::CreationTimeRole: {
        const QDateTime created = contentIndex.data(role).toDateTime();
        // The format itself is translated, so it follows the interface language.
        timeLabel->setText(created.isValid()
                               ? q->locale().toString(created, QCoreApplication::translate("QObject", "d MMMM 'at' hh:mm"))
                               : QString());
        break;
    }
    case OrvZuMessageDetailsWindow::ImageRole: q->setImageUrl(contentIndex.data(role).toString()); break;
    case OrvZuMessageDetailsWindow::ImageVisibleRole: imageShown = contentIndex.data(role).toBool(); break;
    default: return;
    }
    relayout();
}

OrvZuMessageDetailsWindow::OrvZuMessageDetailsWindow(QWidget *parent)
    : OrvZuDetailsWindow(*new OrvZuMessageDetailsWindowPrivate, parent)
{
    Q_D(OrvZuMessageDetailsWindow);
    d->initMessage();
}

OrvZuMessageDetailsWindow::~OrvZuMessageDetailsWindow() = default;

void OrvZuMessageDetailsWindow::setMessageIndex(const QModelIndex &index)
{
    Q_D(OrvZuMessageDetailsWindow);
    setContentIndex(index);
    for (int role : {TextRole, CreationTimeRole, ImageRole, ImageVisibleRole})
        d->showRole(role);
    if (auto *bar = d->scrollArea->verticalScrollBar())
        bar->setValue(0);
}

void OrvZuMessageDetailsWindow::setDetailsButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons)
{
    Q_D(OrvZuMessageDetailsWindow);
    setStandardButtons(d->detailButtonBox, buttons);
    d->relayout();
}

void OrvZuMessageDetailsWindow::setMainButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons)
{
    Q_D(OrvZuMessageDetailsWindow);
    const bool hadFocus = d->mainButtonBox->hasFocus();
    setStandardButtons(d->mainButtonBox, buttons);
    d->relayout();
    if (hadFocus && d->mainButtonBox->isHidden())
        d->detailButtonBox->setFocus();
}

void OrvZuMessageDetailsWindow::setCurrentButton(int id)
{
    Q_D(OrvZuMessageDetailsWindow);
    d->detailButtonBox->setCurrentButton(id);
}

int OrvZuMessageDetailsWindow::currentButton() const
{
    Q_D(const OrvZuMessageDetailsWindow);
    return d->detailButtonBox->currentButton();
}

QString OrvZuMessageDetailsWindow::messageText() const
{
    Q_D(const OrvZuMessageDetailsWindow);
    return d->textLabel->text();
}

QString OrvZuMessageDetailsWindow::creationTimeText() const
{
    Q_D(const OrvZuMessageDetailsWindow);
    return d->timeLabel->text();
}

bool OrvZuMessageDetailsWindow::isImageShown() const
{
    Q_D(const OrvZuMessageDetailsWindow);
    return d->imageShown;
}

QLabel *OrvZuMessageDetailsWindow::textLabel() const
{
    Q_D(const OrvZuMessageDetailsWindow);
    return d->textLabel;
}

void OrvZuMessageDetailsWindow::setMessageFieldData(const QModelIndex &index, int role)
{
    Q_D(OrvZuMessageDetailsWindow);
    if (!isVisible() || index != d->contentIndex)
        return;
    d->showRole(role);
}

void OrvZuMessageDetailsWindow::paintEvent(QPaintEvent *event)
{
    Q_D(OrvZuMessageDetailsWindow);
    // The picture came after the layout: the rows follow its height.
    if (d->imageShown && d->posterRect.height() != d->pictureHeight(contentsRect().height()))
        QMetaObject::invokeMethod(
            this, [d] { d->relayout(); }, Qt::QueuedConnection);
    OrvZuDetailsWindow::paintEvent(event);
}

void OrvZuMessageDetailsWindow::open()
{
    Q_D(OrvZuMessageDetailsWindow);
    const Mode current = d->mode;
    show();
    raise();
    setMode(current);
    if (current == ButtonsMode) {
        if (d->mainButtonBox->isEmpty())
            d->detailButtonBox->setFocus();
        else
            d->mainButtonBox->setFocus();
    }
}

#include "moc_orvzumessagedetailswindow.cpp"

#include "settings/account/billdetailswindow.h"

#include "commerce/sdpbills.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvfastimage.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvabstractslider.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvsimplescrollarea.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

enum FontKind {
    Large,
    Medium,
    Small
};

const char FontKindProperty[] = "billFontKind";
const char ChargesName[] = "BillDetailsWindow_Charges";
const char ServiceName[] = "BillDetailsWindow_Service";
const char ServiceTypeName[] = "BillDetailsWindow_ServiceType";
const char ServiceTotalName[] = "BillDetailsWindow_ServiceTotal";

QString billText(const char *text)
{
    return QCoreApplication::translate("BillDetailsWindow", text);
}

int gridSpacing()
{
    return isHD() ? 9 : 6;
}

int boxSpacing()
{
    return isHD() ? 36 : 22;
}

QGridLayout *grid(QWidget *owner)
{
    auto *layout = new QGridLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(gridSpacing());
    layout->setColumnStretch(0, 1);
    return layout;
}

// A cell that gives way to the cells beside it: it asks for its whole text
// and, where its column has less room, ends in "…". A wrapping cell goes on
// to more lines and shortens only a word longer than a line. text() stays whole.
class FittingCell : public QLabel
{
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override
    {
        const QSize whole = QLabel::minimumSizeHint();
        return QSize(qMin(whole.width(), fontMetrics().horizontalAdvance(QStringLiteral("…"))), whole.height());
    }
    int heightForWidth(int width) const override
    {
        if (!wordWrap())
            return QLabel::heightForWidth(width);
        const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, qMax(1, width), QWIDGETSIZE_MAX), flags(),
                                                        shownText(width));
        return qMax(bounds.height(), fontMetrics().height());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect room = contentsRect();
        style()->drawItemText(&painter, room, flags(), palette(), isEnabled(), shownText(room.width()), foregroundRole());
    }

private:
    int flags() const { return int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0); }
    QString shownText(int width) const
    {
        if (!wordWrap())
            return elidedToWidth(fontMetrics(), text(), Qt::ElideRight, width);
        QStringList words = text().split(QLatin1Char(' '));
        for (QString &word : words)
            word = elidedToWidth(fontMetrics(), word, Qt::ElideRight, width);
        return words.join(QLatin1Char(' '));
    }
};

// The scrolled details: their rows' tops are the stops the area scrolls
// to and cuts at, so no row shows cut at either edge.
class DetailsContent : public QWidget, public OrvGui::OrvLineStops
{
public:
    // Called each time the rows have taken new places.
    std::function<void()> rowsMoved;

    bool event(QEvent *event) override
    {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::LayoutRequest && rowsMoved)
            rowsMoved();
        return handled;
    }

    QList<int> lineStops() const override
    {
        // Asked as the content is resized: its rows first take their places.
        if (QLayout *rows = layout())
            rows->activate();
        QList<int> stops;
        for (const QLabel *label : findChildren<QLabel *>()) {
            if (label->isVisibleTo(this))
                stops << label->mapTo(this, QPoint(0, 0)).y();
        }
        std::sort(stops.begin(), stops.end());
        stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
        return stops;
    }
};

// Takes every item out; widgets go later, nested layouts are emptied the
// same way, and the items themselves are deleted.
void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        else if (QLayout *inner = item->layout())
            clearLayout(inner);
        delete item;
    }
}

} // namespace

class BillDetailsWindowPrivate
{
public:
    explicit BillDetailsWindowPrivate(BillDetailsWindow *q) : q(q), refillButton(0, QString())
    {
        gradient.setColorAt(0, QColor(255, 255, 255, 255));
        gradient.setColorAt(1, QColor(45, 45, 45, 255));
    }

    QLabel *label(const QString &text, FontKind kind, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) const;
    // A count of the charges table: it ends in "…" where its column has no more room.
    QLabel *elidingCell(const QString &text, FontKind kind) const;
    // Scrolls the details to the next row down (up when negative), or to the end.
    void scrollRows(int steps);
    // The window's type at the kind's size.
    QFont font(FontKind kind) const;
    // Styled sizes and type reach the labels already shown.
    void updateFonts();
    QLabel *money(qint64 kopecks, FontKind kind) const;
    QWidget *headerWidget(const Sdp::Bills::BillInfo &bill) const;
    // The scrolled details as wide as the window, as high as their
    // wrapped names need.
    void fitContent();
    // The view ends under the last row shown whole.
    void recutView();
    // The charges tables' columns at the details' width.
    void balanceColumns(QWidget *content, int width) const;
    OrvButtonBox *refillButtonBox();
    QWidget *moreInformationWidget(const Sdp::Bills::BillInfo &bill) const;
    QWidget *serviceWidget(const Sdp::Bills::Details &details) const;

    BillDetailsWindow *q;
    QPointer<OrvGui::OrvSimpleScrollArea> scrollArea;
    int frameWidth = 0;
    int fontSizes[3] = {30, 23, 19};
    QLinearGradient gradient;
    // One for every box: a box replaced by setData() may still be painted
    // before it goes.
    OrvButton refillButton;
};

QLabel *BillDetailsWindowPrivate::label(const QString &text, FontKind kind, Qt::Alignment alignment) const
{
    // Names wrap in their column and give way to the amounts beside them;
    // amounts stay whole on one line.
    QLabel *widget = alignment & Qt::AlignRight ? new QLabel(text) : new FittingCell(text);
    // Texts from the platform are shown as they came, never as markup.
    widget->setTextFormat(Qt::PlainText);
    widget->setProperty(FontKindProperty, int(kind));
    widget->setFont(font(kind));
    widget->setAlignment(alignment);
    widget->setWordWrap(!(alignment & Qt::AlignRight));
    return widget;
}

QLabel *BillDetailsWindowPrivate::elidingCell(const QString &text, FontKind kind) const
{
    auto *widget = new FittingCell(text);
    widget->setTextFormat(Qt::PlainText);
    widget->setProperty(FontKindProperty, int(kind));
    widget->setFont(font(kind));
    widget->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return widget;
}

void BillDetailsWindowPrivate::scrollRows(int steps)
{
    OrvGui::OrvScrollBar *bar = scrollArea ? scrollArea->verticalScrollBar() : nullptr;
    const auto *content = scrollArea ? dynamic_cast<const OrvGui::OrvLineStops *>(scrollArea->widget()) : nullptr;
    if (!bar || !content || steps == 0)
        return;
    const int value = bar->value();
    int target = steps > 0 ? bar->maximum() : 0;
    for (int stop : content->lineStops()) {
        if (steps > 0 && stop > value && stop < target)
            target = stop;
        if (steps < 0 && stop < value && stop > target)
            target = stop;
    }
    bar->setValue(qBound(bar->minimum(), target, bar->maximum()));
}

QFont BillDetailsWindowPrivate::font(FontKind kind) const
{
    QFont font = q->font();
    font.setPixelSize(qMax(1, fontSizes[kind]));
    return font;
}

void BillDetailsWindowPrivate::updateFonts()
{
    for (QLabel *label : q->findChildren<QLabel *>()) {
        const QVariant kind = label->property(FontKindProperty);
        if (kind.isValid())
            label->setFont(font(FontKind(kind.toInt())));
    }
    // The rows' heights follow the new type before the details fit again.
    for (QLayout *layout : q->findChildren<QLayout *>())
        layout->invalidate();
    if (QLayout *layout = q->layout())
        layout->invalidate();
    fitContent();
}

void BillDetailsWindowPrivate::balanceColumns(QWidget *content, int width) const
{
    // A service's name stands whole beside its total where both fit, else
    // the total goes under it.
    for (QWidget *service : content->findChildren<QWidget *>(QLatin1String(ServiceName))) {
        auto *layout = qobject_cast<QGridLayout *>(service->layout());
        auto *type = service->findChild<QLabel *>(QLatin1String(ServiceTypeName));
        auto *total = service->findChild<QLabel *>(QLatin1String(ServiceTotalName));
        if (!layout || !type || !total)
            continue;
        const bool beside = type->fontMetrics().horizontalAdvance(type->text()) + layout->horizontalSpacing()
                                + total->sizeHint().width()
                            <= width;
        layout->removeWidget(type);
        layout->removeWidget(total);
        layout->addWidget(type, 0, 0, 1, beside ? 1 : 2);
        layout->addWidget(total, beside ? 0 : 1, beside ? 1 : 0, 1, beside ? 1 : 2);
    }
    // The amounts keep their whole width and the counts theirs where the
    // names keep a third of the table; a narrower table shortens the counts
    // before it wraps a name word by word.
    for (QWidget *lines : content->findChildren<QWidget *>(QLatin1String(ChargesName))) {
        auto *table = qobject_cast<QGridLayout *>(lines->layout());
        if (!table)
            continue;
        int amounts = 0;
        int counts = 0;
        int wholeCounts = 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (const QLayoutItem *amount = table->itemAtPosition(row, 2))
                amounts = qMax(amounts, qMax(amount->sizeHint().width(), amount->minimumSize().width()));
            if (const QLayoutItem *count = table->itemAtPosition(row, 1)) {
                counts = qMax(counts, count->minimumSize().width());
                wholeCounts = qMax(wholeCounts, count->sizeHint().width());
            }
        }
        const int names = width - amounts - 2 * table->horizontalSpacing();
        const int least = qBound(0, qMax(width / 3, names - wholeCounts), names - counts);
        table->setColumnMinimumWidth(0, least);
        table->setColumnMinimumWidth(2, amounts);
        table->setColumnMinimumWidth(1, qMax(0, qMin(wholeCounts, names - least)));
    }
}

void BillDetailsWindowPrivate::fitContent()
{
    QWidget *content = scrollArea ? scrollArea->widget() : nullptr;
    if (!content)
        return;
    const auto fitToWidth = [this, content](int width) {
        content->setFixedWidth(width);
        balanceColumns(content, width);
        if (content->layout() && content->layout()->hasHeightForWidth())
            content->setFixedHeight(content->layout()->totalHeightForWidth(width));
    };
    const int width = q->contentsRect().width();
    fitToWidth(width);
    // Details taller than their place scroll: the bar beside them says so,
    // so a row cut at the bottom does not look like the end.
    OrvGui::OrvScrollBar *bar = scrollArea->verticalScrollBar();
    const int port = scrollArea->height();
    if (bar && port > 0 && content->height() > port)
        fitToWidth(width - bar->sizeHint().width() - gridSpacing());
    recutView();
}

void BillDetailsWindowPrivate::recutView()
{
    QWidget *content = scrollArea ? scrollArea->widget() : nullptr;
    const auto *rows = dynamic_cast<const OrvGui::OrvLineStops *>(content);
    if (!rows || !content->layout())
        return;
    // Scrolled to the end, the top row starts at the top too: the content
    // ends a whole view below the first row from which the rest fits.
    const int port = scrollArea->height();
    const int natural = content->layout()->totalHeightForWidth(content->width());
    int height = natural;
    if (port > 0 && natural > port) {
        for (int stop : rows->lineStops()) {
            if (natural - stop <= port) {
                height = qMax(natural, stop + port);
                break;
            }
        }
    }
    if (height != content->height())
        content->setFixedHeight(height);
    // The area cuts its view under the last whole row as the rows stand now.
    scrollArea->setWholeLines(false);
    scrollArea->setWholeLines(true);
}

QLabel *BillDetailsWindowPrivate::money(qint64 kopecks, FontKind kind) const
{
    return label(priceToTextWithPenny(kopecks), kind, Qt::AlignRight | Qt::AlignVCenter);
}

QWidget *BillDetailsWindowPrivate::headerWidget(const Sdp::Bills::BillInfo &bill) const
{
    auto *widget = new QWidget;
    QGridLayout *layout = grid(widget);
    // The dates one under the other: side by side they do not fit the half screen.
    layout->addWidget(label(billText("INFORMATION_FROM_%1").arg(platformDateText(bill.billDate)), Medium), 0, 0, 1, 2);
    layout->addWidget(label(billText("PAY_TO_%1").arg(platformDateText(bill.toDate)), Medium), 1, 0, 1, 2);
    layout->addWidget(label(billText("TO_PAY:"), Large), 2, 0);
    layout->addWidget(money(bill.toPay, Large), 2, 1);
    return widget;
}

OrvButtonBox *BillDetailsWindowPrivate::refillButtonBox()
{
    auto *box = new OrvButtonBox;
    box->setObjectName(QStringLiteral("BillDetailsWindow_RefillButtonBox"));
    box->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    box->setButtonAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    box->setButtonWidth(isHD() ? 1200 : 700);
    box->setButtonHeight(isHD() ? 60 : 40);
    refillButton.setText(billText("REFILL_ACCOUNT"));
    box->addButton(&refillButton);
    QObject::connect(box, qOverload<int>(&OrvButtonBox::buttonPressed), q, &BillDetailsWindow::refillAccount,
                     Qt::UniqueConnection);
    box->installEventFilter(q);
    return box;
}

QWidget *BillDetailsWindowPrivate::moreInformationWidget(const Sdp::Bills::BillInfo &bill) const
{
    auto *widget = new QWidget;
    QGridLayout *layout = grid(widget);
    layout->addWidget(label(billText("MORE:"), Small), 0, 0);
    layout->addWidget(label(billText("BALANCE(DEBIT+/CREDIT-)_%1").arg(platformDateText(bill.startPeriod)), Medium), 1, 0);
    layout->addWidget(money(bill.saldo, Medium), 1, 1);
    layout->addWidget(label(bill.ptype, Medium), 2, 0);
    layout->addWidget(money(bill.nach, Medium), 2, 1);
    layout->addWidget(label(billText("PAY_WITH_RECALC"), Medium), 3, 0);
    layout->addWidget(money(bill.pay, Medium), 3, 1);
    if (bill.avans > 0) {
        layout->addWidget(label(billText("PREPAID_FROM_%1").arg(platformDateText(bill.nextPeriod)), Medium), 4, 0);
        layout->addWidget(money(bill.avans, Medium), 4, 1);
    }
    if (bill.elCommItog != 0) {
        layout->addWidget(label(billText("EL_COM_ITOG"), Medium), 5, 0);
        layout->addWidget(money(bill.elCommItog, Medium), 5, 1);
    }
    return widget;
}

QWidget *BillDetailsWindowPrivate::serviceWidget(const Sdp::Bills::Details &details) const
{
    auto *widget = new QWidget;
    auto *layout = new QGridLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(gridSpacing());
    layout->setColumnStretch(0, 1);
    widget->setObjectName(QLatin1String(ServiceName));
    QLabel *type = label(details.stype, Large);
    type->setObjectName(QLatin1String(ServiceTypeName));
    layout->addWidget(type, 0, 0);
    QLabel *total = money(details.summItog, Large);
    total->setObjectName(QLatin1String(ServiceTotalName));
    layout->addWidget(total, 0, 1);
    if (details.stypeDetails.isEmpty())
        return widget;
    auto *lines = new QWidget;
    lines->setObjectName(QLatin1String(ChargesName));
    lines->setAutoFillBackground(true);
    QPalette palette = lines->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(gradient));
    lines->setPalette(palette);
    QGridLayout *table = grid(lines);
    table->setColumnStretch(0, 1);
    table->addWidget(label(billText("SERVICE_NAME"), Small), 0, 0);
    // Names wrap and amounts stay whole; the counts give way where the
    // table is narrow.
    table->addWidget(elidingCell(billText("COUNT"), Small), 0, 1);
    table->addWidget(label(billText("TOTAL"), Small, Qt::AlignRight | Qt::AlignVCenter), 0, 2);
    int row = 1;
    for (const Sdp::Bills::STypeDetails &line : details.stypeDetails) {
        const QString count = line.scnt > 0 ? QStringLiteral("%1 %2").arg(line.scnt).arg(line.edi) : line.edi;
        table->addWidget(label(line.sname, Medium), row, 0);
        table->addWidget(elidingCell(count, Medium), row, 1);
        table->addWidget(money(line.ssumm, Medium), row, 2);
        ++row;
    }
    layout->addWidget(lines, 2, 0, 1, 2);
    return widget;
}

BillDetailsWindow::BillDetailsWindow(QWidget *parent) : QWidget(parent), d(new BillDetailsWindowPrivate(this))
{
    setObjectName(QStringLiteral("BillDetailsWindow"));
}

BillDetailsWindow::~BillDetailsWindow() = default;

int BillDetailsWindow::frameWidth() const
{
    return d->frameWidth;
}

void BillDetailsWindow::setFrameWidth(int width)
{
    d->frameWidth = width;
    update();
}

int BillDetailsWindow::largeFontSize() const
{
    return d->fontSizes[Large];
}

void BillDetailsWindow::setLargeFontSize(int pixels)
{
    d->fontSizes[Large] = pixels;
    d->updateFonts();
}

int BillDetailsWindow::mediumFontSize() const
{
    return d->fontSizes[Medium];
}

void BillDetailsWindow::setMediumFontSize(int pixels)
{
    d->fontSizes[Medium] = pixels;
    d->updateFonts();
}

int BillDetailsWindow::smallFontSize() const
{
    return d->fontSizes[Small];
}

void BillDetailsWindow::setSmallFontSize(int pixels)
{
    d->fontSizes[Small] = pixels;
    d->updateFonts();
}

void BillDetailsWindow::setData(const Sdp::Bills::DetailsResponse &response)
{
    if (QLayout *old = layout()) {
        clearLayout(old);
        delete old;
    }
    if (response.billInfos.isEmpty()) {
        OrvLogMessage(OrvLog::Info, OrvLog::Gui) << "BILL_DETAILS_WINDOW:" << "billInfoList is empty";
        return;
    }
    const Sdp::Bills::BillInfo &bill = response.billInfos.first();
    auto *outer = new QVBoxLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(boxSpacing());
    outer->addWidget(d->headerWidget(bill), 0);
    OrvButtonBox *box = d->refillButtonBox();
    outer->addWidget(box, 0);

    auto *content = new DetailsContent;
    content->rowsMoved = [this] { d->recutView(); };
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(boxSpacing());
    contentLayout->addWidget(d->moreInformationWidget(bill));
    for (const Sdp::Bills::Details &details : bill.details)
        contentLayout->addWidget(d->serviceWidget(details));
    // Room left under the last row stays below it.
    contentLayout->addStretch(1);

    auto *area = new OrvGui::OrvSimpleScrollArea(this);
    area->setObjectName(QStringLiteral("BillDetailsWindow_ScrollArea"));
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWholeLines(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setBackgroundRole(QPalette::AlternateBase);
    if (area->viewport())
        area->viewport()->setBackgroundRole(QPalette::AlternateBase);
    area->setWidget(content);
    // Its height comes from the layout: the details fit again when it does.
    area->installEventFilter(this);
    d->scrollArea = area;
    d->fitContent();
    outer->addWidget(area, 1);
    setLayout(outer);
    // OK on the details presses the refill button.
    // Asked of the top-level window: it keeps its focus while inactive.
    QWidget *focus = window()->focusWidget();
    const bool focused = focus && (focus == this || isAncestorOf(focus));
    setFocusProxy(box);
    if (focused) {
        // A widget laid out in a shown window appears only later; the
        // focus needs it shown now.
        box->show();
        box->setFocus();
    }
    setFocusInSubWindow(box);
}

void BillDetailsWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->fitContent();
}

void BillDetailsWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ContentsRectChange)
        d->fitContent();
    else if (event->type() == QEvent::FontChange)
        d->updateFonts();
}

void BillDetailsWindow::open(const QModelIndex &)
{
    if (d->scrollArea && d->scrollArea->verticalScrollBar())
        d->scrollArea->verticalScrollBar()->setSliderPosition(0);
    show();
}

bool BillDetailsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == d->scrollArea)
        d->fitContent();
    if (event->type() == QEvent::KeyPress && d->scrollArea && d->scrollArea->verticalScrollBar()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up)
            d->scrollRows(-1);
        else if (key == Qt::Key_Down)
            d->scrollRows(1);
    }
    return QWidget::eventFilter(watched, event);
}

void BillDetailsWindow::paintEvent(QPaintEvent *event)
{
    if (d->frameWidth > 0) {
        QPainter painter(this);
        drawFrame(&painter, this, d->frameWidth);
    }
    QWidget::paintEvent(event);
}

#include "moc_billdetailswindow.cpp"

#include "toolkit/orvtextbrowser.h"

#include "toolkit/orvscrollbar.h"
#include "toolkit/orvscrolltextwidget.h"
#include "toolkit/orvtextlayout.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>

using OrvGui::OrvAbstractSlider;

class OrvTextBrowserPrivate
{
public:
    OrvScrollTextWidget *textWidget = nullptr;
    QPalette scrollBarColors;
    OrvGui::OrvScrollBar *scrollBar = nullptr;
    int lastAction = OrvAbstractSlider::SliderNoAction;
    int value = 0;
    int sliderWidth = 12;
    // The text's height before empty lines were appended to match another
    // pane's (-1 without them): the lines scroll with that pane but are
    // no text of this one to scroll to.
    int ownHeight = -1;
    bool singleSteps = false;
    Qt::ScrollBarPolicy policy = Qt::ScrollBarAsNeeded;
};

OrvTextBrowser::OrvTextBrowser(QWidget *parent) : QWidget(parent), d(new OrvTextBrowserPrivate)
{
    d->textWidget = new OrvScrollTextWidget(this);
    d->scrollBarColors.setColor(QPalette::Active, QPalette::Base, QColor(30, 30, 30, 240));
    d->scrollBarColors.setColor(QPalette::Active, QPalette::Light, QColor(127, 81, 160, 255));
    d->scrollBarColors.setColor(QPalette::Inactive, QPalette::Base, QColor(10, 10, 10, 240));
    d->scrollBarColors.setColor(QPalette::Inactive, QPalette::Light, palette().color(QPalette::Light));
    d->scrollBar = new OrvGui::OrvScrollBar(Qt::Vertical, this);
    d->scrollBar->setValue(0);
    d->scrollBar->setCornerRadius(6);
    // The text's own type decides how many whole lines it shows.
    d->textWidget->installEventFilter(this);
    connect(d->textWidget, &OrvScrollTextWidget::updatedTextSize, this, &OrvTextBrowser::updateRange);
    connect(d->scrollBar, &OrvAbstractSlider::valueChanged, this, &OrvTextBrowser::updateMultiText);
    connect(d->scrollBar, &OrvAbstractSlider::valueChanged, this, &OrvTextBrowser::scrollValueChanged);
}

OrvTextBrowser::~OrvTextBrowser() = default;

QString OrvTextBrowser::text() const
{
    return d->textWidget->text();
}

void OrvTextBrowser::setText(const QString &text)
{
    d->ownHeight = -1;
    d->textWidget->setText(text);
}

int OrvTextBrowser::textFullHeight() const
{
    return d->textWidget->textSize().height();
}

void OrvTextBrowser::appendEmptyLines(int height)
{
    const int spacing = QFontMetrics(d->textWidget->font()).lineSpacing();
    const int lines = spacing > 0 ? (height - textFullHeight()) / spacing : 0;
    if (lines <= 0)
        return;
    if (d->ownHeight < 0)
        d->ownHeight = textFullHeight();
    d->textWidget->setText(text() + QString(lines, QChar(0x000A)));
}

void OrvTextBrowser::setAlignment(Qt::Alignment alignment)
{
    d->textWidget->setAlignment(alignment);
}

QColor OrvTextBrowser::scrollBarColor(QPalette::ColorGroup group, QPalette::ColorRole role) const
{
    return d->scrollBarColors.color(group, role);
}

void OrvTextBrowser::setScrollBarColor(QPalette::ColorGroup group, QPalette::ColorRole role, const QColor &color)
{
    d->scrollBarColors.setColor(group, role, color);
    applyScrollBarColors();
}

bool OrvTextBrowser::isSingleStepsEnabled() const
{
    return d->singleSteps;
}

void OrvTextBrowser::setSingleStepsEnabled(bool enabled)
{
    d->singleSteps = enabled;
}

bool OrvTextBrowser::isScrollingAvailable(Direction direction) const
{
    return direction == Forward ? d->value < d->scrollBar->maximum() : d->value > d->scrollBar->minimum();
}

int OrvTextBrowser::sliderWidth() const
{
    return d->sliderWidth;
}

void OrvTextBrowser::setSliderWidth(int width)
{
    d->sliderWidth = width;
}

int OrvTextBrowser::sliderRadius() const
{
    return d->scrollBar->cornerRadius();
}

void OrvTextBrowser::setSliderRadius(int radius)
{
    d->scrollBar->setCornerRadius(radius);
}

Qt::ScrollBarPolicy OrvTextBrowser::scrollBarPolicy() const
{
    return d->policy;
}

void OrvTextBrowser::setScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    d->policy = policy;
}

OrvGui::OrvScrollBar *OrvTextBrowser::scrollBar() const
{
    return d->scrollBar;
}

OrvScrollTextWidget *OrvTextBrowser::textWidget() const
{
    return d->textWidget;
}

bool OrvTextBrowser::pageUp()
{
    return move(OrvAbstractSlider::SliderPageStepSub);
}

bool OrvTextBrowser::pageDown()
{
    return move(OrvAbstractSlider::SliderPageStepAdd);
}

void OrvTextBrowser::updateRange(const QSize &textSize)
{
    d->value = 0;
    const int spacing = QFontMetrics(d->textWidget->font()).lineSpacing();
    const int height = contentsRect().height();
    const int lines = spacing > 0 ? height / spacing : 0;
    d->scrollBar->setValue(0);
    int maximum = height != 0 ? textSize.height() - spacing * lines : 0;
    // Laid-out lines may be a pixel taller than the font's spacing: a text
    // no taller than the area has nothing to scroll.
    if (textSize.height() <= height)
        maximum = qMin(maximum, 0);
    d->scrollBar->setRange(0, maximum);
    d->scrollBar->setPageStep(spacing * lines);
    d->scrollBar->setSingleStep(spacing);
    // Padding alone gives a range to page through in step with another
    // pane, but no text of its own out of sight: no scroll bar for it.
    const int ownHeight = d->ownHeight >= 0 ? d->ownHeight : textSize.height();
    bool shown = maximum > 0 && ownHeight > height;
    if (d->policy == Qt::ScrollBarAlwaysOff)
        shown = false;
    else if (d->policy == Qt::ScrollBarAlwaysOn)
        shown = true;
    d->scrollBar->setVisible(shown);
    Q_EMIT rangeUpdated(0, maximum);
}

bool OrvTextBrowser::move(int action)
{
    d->lastAction = action;
    const int value = d->scrollBar->value();
    switch (action) {
    case OrvAbstractSlider::SliderSingleStepAdd:
    case OrvAbstractSlider::SliderPageStepAdd:
        if (value >= d->scrollBar->maximum())
            return false;
        d->scrollBar->setValue(
            value + (action == OrvAbstractSlider::SliderPageStepAdd ? d->scrollBar->pageStep() : d->scrollBar->singleStep()));
        return true;
    case OrvAbstractSlider::SliderSingleStepSub:
    case OrvAbstractSlider::SliderPageStepSub:
        if (value <= d->scrollBar->minimum())
            return false;
        d->scrollBar->setValue(
            value - (action == OrvAbstractSlider::SliderPageStepSub ? d->scrollBar->pageStep() : d->scrollBar->singleStep()));
        return true;
    }
    return false;
}

void OrvTextBrowser::updateMultiText(int value)
{
    if (value == d->value)
        return;
    const bool page =
        d->lastAction == OrvAbstractSlider::SliderPageStepAdd || d->lastAction == OrvAbstractSlider::SliderPageStepSub;
    d->textWidget->setDurationMoving(page ? 500 : 100);
    const int distance = value - d->value;
    d->value = value;
    d->textWidget->moveText(distance > 0, qAbs(distance));
}

void OrvTextBrowser::keyPressEvent(QKeyEvent *event)
{
    bool moved = false;
    switch (event->key()) {
    case Qt::Key_Down:
        moved = move(d->singleSteps ? OrvAbstractSlider::SliderSingleStepAdd : OrvAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_Up:
        moved = move(d->singleSteps ? OrvAbstractSlider::SliderSingleStepSub : OrvAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_PageDown: moved = pageDown(); break;
    case Qt::Key_PageUp: moved = pageUp(); break;
    default: break;
    }
    if (moved)
        event->accept();
    else
        event->ignore();
}

void OrvTextBrowser::applyScrollBarColors()
{
    const QPalette::ColorGroup source = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QPalette palette = d->scrollBar->palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto colorGroup = QPalette::ColorGroup(group);
        palette.setColor(colorGroup, QPalette::Base, d->scrollBarColors.color(source, QPalette::Base));
        palette.setColor(colorGroup, QPalette::Light, d->scrollBarColors.color(source, QPalette::Light));
    }
    d->scrollBar->setPalette(palette);
}

void OrvTextBrowser::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    applyScrollBarColors();
}

void OrvTextBrowser::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    applyScrollBarColors();
}

void OrvTextBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutText();
}

bool OrvTextBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->textWidget && event->type() == QEvent::FontChange)
        layoutText();
    return QWidget::eventFilter(watched, event);
}

void OrvTextBrowser::layoutText()
{
    const QRect contents = contentsRect();
    d->scrollBar->setGeometry(contents.right() - d->sliderWidth + 1, contents.top(), d->sliderWidth, contents.height());
    // The text ends on its last whole line: none shows cut at the bottom.
    QRect text = contents.adjusted(0, 0, -(d->sliderWidth + 6), 0);
    const int whole = wholeLinesHeight(d->textWidget->font(), text.height());
    if (whole > 0)
        text.setHeight(whole);
    d->textWidget->setGeometry(text);
}

#include "moc_orvtextbrowser.cpp"

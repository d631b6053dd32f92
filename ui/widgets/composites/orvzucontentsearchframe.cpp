#include "widgets/composites/orvzucontentsearchframe.h"

#include "tvscreens/widgets/orvzukeyboardpanel.h"
#include "widgets/composites/searchframeparts.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>

class OrvZuContentSearchFramePrivate
{
public:
    OrvZuKeyboardPanel *panel = nullptr;
    QLabel *info = nullptr;
    bool infoVisible = false;
    int resultsSpacing = 0;
};

OrvZuContentSearchFrame::OrvZuContentSearchFrame(QWidget *parent) : OrvZuContentSearchFrame(nullptr, parent)
{ }

OrvZuContentSearchFrame::OrvZuContentSearchFrame(OrvZuKeyboardPanel *panel, QWidget *parent)
    : OrvZuContentFrame(parent), d(new OrvZuContentSearchFramePrivate)
{
    setObjectName(QStringLiteral("OrvZuContentSearchFrame"));
    if (!panel) {
        panel = new OrvZuKeyboardPanel(this);
        panel->setObjectName(QStringLiteral("OrvZuContentSearchFrame_KeyboardPanel"));
    } else {
        panel->setParent(this);
    }
    d->panel = panel;
    panel->setInputFinishDelay(InputFinishDelay);
    panel->show();
    connect(panel, &OrvZuKeyboardPanel::textChanged, this, &OrvZuContentSearchFrame::textChanged);
    connect(panel, &OrvZuKeyboardPanel::controlButtonPressed, this, &OrvZuContentSearchFrame::controlButtonPressed);
    d->info = SearchFrameParts::createInfoLabel(this, "OrvZuContentSearchFrame_InfoLabel");
    setFocusProxy(panel);
    SearchFrameParts::relayoutOnPanelChange(panel, [this] { layoutContents(); });
    layoutContents();
}

OrvZuContentSearchFrame::~OrvZuContentSearchFrame() = default;

OrvZuKeyboardPanel *OrvZuContentSearchFrame::keyboardPanel() const
{
    return d->panel;
}

QLabel *OrvZuContentSearchFrame::infoLabel() const
{
    return d->info;
}

QString OrvZuContentSearchFrame::text() const
{
    return d->panel->text();
}

void OrvZuContentSearchFrame::setText(const QString &text)
{
    d->panel->setText(text);
}

void OrvZuContentSearchFrame::setInfoText(const QString &text)
{
    SearchFrameParts::setInfoText(d->info, text);
}

QString OrvZuContentSearchFrame::infoText() const
{
    return SearchFrameParts::infoText(d->info);
}

void OrvZuContentSearchFrame::setInfoVisible(bool visible)
{
    if (visible)
        SearchFrameParts::keepFocusOffHidden(listView(), d->panel);
    d->infoVisible = visible;
    layoutContents();
}

bool OrvZuContentSearchFrame::isInfoVisible() const
{
    return d->infoVisible;
}

void OrvZuContentSearchFrame::reset()
{
    resetCurrentAndSelectedIndex();
    d->panel->setText(QString());
}

void OrvZuContentSearchFrame::addControlButton(OrvButton *button)
{
    d->panel->addControlButton(button);
}

void OrvZuContentSearchFrame::clearControlButtons()
{
    d->panel->clearControlButtons();
}

int OrvZuContentSearchFrame::resultsSpacing() const
{
    return d->resultsSpacing;
}

void OrvZuContentSearchFrame::setResultsSpacing(int spacing)
{
    d->resultsSpacing = qMax(0, spacing);
    layoutContents();
}

QRect OrvZuContentSearchFrame::wholeRowsGeometry(QRect rect) const
{
    return rect;
}

void OrvZuContentSearchFrame::keyPressEvent(QKeyEvent *event)
{
    // Leaving the keyboard with Left: the search need not wait for the pause.
    if (event->key() == Qt::Key_Left && SearchFrameParts::hasFocusInside(d->panel))
        d->panel->finishDelayedInput();
    if (SearchFrameParts::moveFocus(event->key(), d->panel, listView()))
        return;
    event->ignore();
}

void OrvZuContentSearchFrame::customEvent(QEvent *event)
{
    if (SearchFrameParts::isStylesApplied(event))
        layoutContents();
    OrvZuContentFrame::customEvent(event);
}

void OrvZuContentSearchFrame::layoutContents()
{
    // The base constructor lays out before the frame's own parts exist.
    if (!d || !d->panel)
        return;
    SearchFrameParts::place(contentsRect(), d->resultsSpacing, d->panel, listView(), d->info, d->infoVisible);
    // The frame keeps the keys' room: the results end with a whole row
    // of their own, as their lines fall at the width they got.
    if (OrvListView *list = listView()) {
        list->doItemsLayout();
        list->setGeometry(wholeRowsListGeometry(list->geometry()));
    }
}

#include "moc_orvzucontentsearchframe.cpp"

#include "widgets/composites/zukaraokesearchframe.h"

#include "toolkit/orvlistview.h"
#include "toolkit/orvsubwindowmanager.h"
#include "tvscreens/widgets/orvzukeyboardpanel.h"
#include "widgets/composites/searchframeparts.h"
#include "widgets/zulisteditor.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>

ZuKaraokeSearchFrame::ZuKaraokeSearchFrame(QWidget *parent) : ZuKaraokeFrame(parent)
{
    setObjectName(QStringLiteral("ZuKaraokeSearchFrame"));
    m_panel = new OrvZuKeyboardPanel(this);
    m_panel->setObjectName(QStringLiteral("ZuKaraokeSearchFrame_KeyboardPanel"));
    connect(m_panel, &OrvZuKeyboardPanel::textChanged, this, &ZuKaraokeSearchFrame::textChanged);
    m_info = SearchFrameParts::createInfoLabel(this, "ZuKaraokeSearchFrame_InfoLabel");
    setFocusProxy(m_panel);
    SearchFrameParts::relayoutOnPanelChange(m_panel, [this] { layoutContents(); });
    layoutContents();
}

ZuKaraokeSearchFrame::~ZuKaraokeSearchFrame() = default;

void ZuKaraokeSearchFrame::setInfoText(const QString &text)
{
    SearchFrameParts::setInfoText(m_info, text);
}

QString ZuKaraokeSearchFrame::infoText() const
{
    return SearchFrameParts::infoText(m_info);
}

void ZuKaraokeSearchFrame::setMode(int mode)
{
    if (mode != ResultMode && mode != InfoMode)
        return;
    m_mode = Mode(mode);
    // The list goes: the user stays on the keyboard.
    if (m_mode == InfoMode
        && (SearchFrameParts::hasFocusInside(listView()) || SearchFrameParts::hasFocusInside(listEditor())))
        setFocusInSubWindow(m_panel);
    layoutContents();
}

int ZuKaraokeSearchFrame::mode() const
{
    return m_mode;
}

void ZuKaraokeSearchFrame::clearText()
{
    m_panel->setText(QString());
}

QString ZuKaraokeSearchFrame::text() const
{
    return m_panel->text();
}

OrvZuKeyboardPanel *ZuKaraokeSearchFrame::keyboardPanel() const
{
    return m_panel;
}

QLabel *ZuKaraokeSearchFrame::infoLabel() const
{
    return m_info;
}

int ZuKaraokeSearchFrame::resultsSpacing() const
{
    return m_resultsSpacing;
}

void ZuKaraokeSearchFrame::setResultsSpacing(int spacing)
{
    m_resultsSpacing = qMax(0, spacing);
    layoutContents();
}

QRect ZuKaraokeSearchFrame::wholeRowsGeometry(QRect rect) const
{
    return rect;
}

void ZuKaraokeSearchFrame::keyPressEvent(QKeyEvent *event)
{
    if (SearchFrameParts::moveFocus(event->key(), m_panel, listView()))
        return;
    event->ignore();
}

void ZuKaraokeSearchFrame::customEvent(QEvent *event)
{
    if (SearchFrameParts::isStylesApplied(event))
        layoutContents();
    ZuKaraokeFrame::customEvent(event);
}

void ZuKaraokeSearchFrame::layoutContents()
{
    // The base constructor lays out before the frame's own parts exist.
    if (!m_panel)
        return;
    SearchFrameParts::place(contentsRect(), m_resultsSpacing, m_panel, listView(), m_info, m_mode == InfoMode);
    // The frame keeps the keys' room: the results end with a whole row
    // of their own, as their lines fall at the width they got.
    if (OrvListView *list = listView()) {
        list->doItemsLayout();
        list->setGeometry(wholeRowsListGeometry(list->geometry()));
    }
    updateEditorGeometry();
}

#include "moc_zukaraokesearchframe.cpp"

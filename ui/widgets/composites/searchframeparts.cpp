#include "widgets/composites/searchframeparts.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvrender.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvsubwindowmanager.h"
#include "tvscreens/widgets/orvzukeyboardpanel.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

namespace SearchFrameParts {

namespace {
// Keeps the whole text and shows what fits its height.
class InfoLabel : public QLabel
{
public:
    using QLabel::QLabel;

    void setWholeText(const QString &text)
    {
        m_whole = text;
        fit();
    }
    QString wholeText() const { return m_whole; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        fit();
    }
    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            fit();
    }

private:
    int heightOf(const QString &text, int width) const
    {
        return fontMetrics().boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height();
    }
    void fit()
    {
        const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        QString shown = m_whole;
        // Before its first layout the whole text shows.
        if (room.width() > 0 && room.height() > 0 && heightOf(m_whole, room.width()) > room.height()) {
            // The longest start of the text that fits with an ellipsis,
            // cut at a word's end where there is one.
            const QString ellipsis(QChar(0x2026));
            int fits = 0;
            for (int low = 0, high = int(m_whole.size()); low <= high;) {
                const int middle = (low + high) / 2;
                if (heightOf(m_whole.left(middle) + ellipsis, room.width()) <= room.height()) {
                    fits = middle;
                    low = middle + 1;
                } else {
                    high = middle - 1;
                }
            }
            if (fits < m_whole.size() && !m_whole.at(fits).isSpace()) {
                int space = fits - 1;
                while (space > 0 && !m_whole.at(space).isSpace())
                    --space;
                if (space > 0)
                    fits = space;
            }
            // Cut between paragraphs, the ones shown are whole: no ellipsis.
            int next = fits;
            while (next < m_whole.size() && m_whole.at(next).isSpace())
                ++next;
            shown = m_whole.left(fits).trimmed();
            if (!m_whole.mid(fits, next - fits).contains(QLatin1Char('\n')))
                shown += ellipsis;
        }
        if (shown != text())
            setText(shown);
    }

    QString m_whole;
};
} // namespace

QLabel *createInfoLabel(QWidget *frame, const char *objectName)
{
    auto *label = new InfoLabel(frame);
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setForegroundRole(QPalette::WindowText);
    label->setTextFormat(Qt::PlainText);
    label->hide();
    return label;
}

void setInfoText(QLabel *info, const QString &text)
{
    if (auto *label = dynamic_cast<InfoLabel *>(info))
        label->setWholeText(text);
    else if (info)
        info->setText(text);
}

QString infoText(const QLabel *info)
{
    if (const auto *label = dynamic_cast<const InfoLabel *>(info))
        return label->wholeText();
    return info ? info->text() : QString();
}

namespace {
// A result row's height as the list's render gives it; 0 without a render.
int resultRowHeight(const QWidget *list)
{
    const auto *view = qobject_cast<const OrvListView *>(list);
    if (!view || !view->itemRender())
        return 0;
    OrvRenderOption option;
    option.rect = QRect(QPoint(0, 0), view->size());
    option.font = view->font();
    return qMax(0, view->itemRender()->sizeHint(option, QModelIndex()).height());
}
} // namespace

namespace {
// The panel's styled least width while a narrower frame holds it lower.
const char StyledLeastWidthProperty[] = "searchFrameStyledLeastWidth";

// A card beside the frame may leave it narrower than the keys' least width:
// the keys then narrow to the frame rather than run under its edge, and
// take their width back with the room.
void fitLeastWidth(OrvZuKeyboardPanel *panel, int width)
{
    const QVariant styled = panel->property(StyledLeastWidthProperty);
    const int least = styled.isValid() ? qMax(styled.toInt(), panel->minimumWidth()) : panel->minimumWidth();
    if (width > 0 && width < least) {
        panel->setProperty(StyledLeastWidthProperty, least);
        panel->setMinimumWidth(width);
    } else if (styled.isValid()) {
        panel->setProperty(StyledLeastWidthProperty, QVariant());
        panel->setMinimumWidth(least);
    }
}
} // namespace

void place(const QRect &area, int spacing, OrvZuKeyboardPanel *panel, QWidget *list, QWidget *info, bool infoVisible)
{
    fitLeastWidth(panel, area.width());
    const int panelWidth = qMin(panel->sizeHint().width(), area.width() * 3 / 5);
    // The panel's background ends below its last part.
    const int panelHeight = qBound(0, panel->partsHeight(), area.height());
    // The keys may not shrink to the share asked for: the results start
    // beside the panel as it really is, or below it when beside is left
    // less than a third of the frame or room for about twenty letters and
    // a quarter of the frame's height is free under the panel.
    const QRect keys(area.left(), area.top(), qMax(panelWidth, panel->minimumWidth()), panelHeight);
    QRect results = area;
    results.setLeft(keys.right() + 1 + qMax(0, spacing));
    const QWidget *shown = list ? list : info;
    const int leastWidth = qMax(area.width() / 3, shown->fontMetrics().averageCharWidth() * 20);
    QRect text = results;
    const bool roomBelow = area.bottom() - keys.bottom() >= area.height() / 4;
    // Beside keys that take more than half the frame, names read better
    // across the whole frame under them, where three rows or more fit.
    const int rowHeight = resultRowHeight(list);
    const bool rowsFitBelow = results.width() < area.width() / 2 && rowHeight > 0
                              && area.bottom() - keys.bottom() - qMax(0, spacing) >= 3 * rowHeight;
    if ((results.width() < leastWidth && roomBelow) || rowsFitBelow) {
        // Nothing stands beside the keys then: they take the frame's width,
        // each key wide enough to read.
        panel->setGeometry(area.left(), area.top(), area.width(), panelHeight);
        results = area.adjusted(0, qMin(keys.height() + qMax(0, spacing), area.height()), 0, 0);
        // The text keeps its own margins: under the keys it takes every
        // line the frame has left.
        text = area.adjusted(0, qMin(keys.height(), area.height()), 0, 0);
    } else {
        panel->setGeometry(area.left(), area.top(), panelWidth, panelHeight);
    }
    if (list) {
        // Whole rows, before the first result arrives too.
        if (auto *view = qobject_cast<OrvListView *>(list))
            results.setHeight(view->wholeRowsHeight(results.height()));
        list->setGeometry(results);
        list->setVisible(!infoVisible);
    }
    info->setGeometry(text);
    info->setVisible(infoVisible);
}

namespace {
class SearchFramePanelWatcher : public QObject
{
public:
    SearchFramePanelWatcher(QWidget *panel, std::function<void()> relayout)
        : QObject(panel), m_relayout(std::move(relayout))
    {
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            m_relayout();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_relayout;
};
} // namespace

void relayoutOnPanelChange(QWidget *panel, std::function<void()> relayout)
{
    new SearchFramePanelWatcher(panel, std::move(relayout));
}

bool isStylesApplied(const QEvent *event)
{
    return int(event->type()) == OrvStyleManager::RelayoutEvent;
}

bool hasFocusInside(const QWidget *widget)
{
    const QWidget *focus = QApplication::focusWidget();
    return widget && focus && (focus == widget || widget->isAncestorOf(focus));
}

bool moveFocus(int key, OrvZuKeyboardPanel *panel, QWidget *list)
{
    if (!list)
        return false;
    if (key == Qt::Key_Right && hasFocusInside(panel) && list->isVisible()) {
        setFocusInOwnWindow(list);
        return true;
    }
    if (key == Qt::Key_Left && hasFocusInside(list)) {
        setFocusInOwnWindow(panel);
        return true;
    }
    // Results laid out under the keys are reached down from the keys.
    const bool below = list->geometry().top() > panel->geometry().bottom();
    if (below && key == Qt::Key_Down && hasFocusInside(panel) && list->isVisible()) {
        setFocusInOwnWindow(list);
        return true;
    }
    if (below && key == Qt::Key_Up && hasFocusInside(list)) {
        setFocusInOwnWindow(panel);
        return true;
    }
    return false;
}

void keepFocusOffHidden(QWidget *list, OrvZuKeyboardPanel *panel)
{
    if (hasFocusInside(list))
        setFocusInOwnWindow(panel);
}

} // namespace SearchFrameParts

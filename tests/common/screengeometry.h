#ifndef SCREENGEOMETRY_H
#define SCREENGEOMETRY_H

// Geometry checks of a whole screen as the viewer sees it: every visible
// text item and the focus frame inside the screen's safe area, no two
// visible text items over each other and no list row cut by the edge of
// its list (or of what holds the list). A text item is a label's text, a
// button, an input field, a render widget's contents or a list's item
// (each clipped to what its ancestors let show); the focus frame is the
// focused list's current item or the focused widget. Texts under a widget
// that paints opaquely over them do not count, nor where they meet a text
// drawn on such a widget (a dialog over a list). A text cut by its own
// box without an ellipsis is named, and so is a screen that shows no focus
// frame or two of them. The screen is the widget whose size is the
// screen's (a gallery page, the main window).
//
//     const QStringList faults = ScreenGeometry::faults(screen);
//     QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
//
// In the running program the screen is the main window with the windows
// shown over it (dialogs, notices, popups):
//
//     ScreenGeometry::windowFaults(mainWindow);
//     ScreenGeometry::windowFaults(mainWindow, ScreenGeometry::FocusFrame::NotExpected); // live TV

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvdecorator.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderlinearlayout.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/stylevaluetypes.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtMath>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <QtGui/QTextDocument>
#include <QtGui/QWindow>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QWidget>

namespace ScreenGeometry {

struct TextItem
{
    QWidget *widget = nullptr;
    QRect rect; // in the screen's coordinates
    QString name;
};

// The part of the rectangle (in the widget's coordinates) its ancestors up
// to the screen let show, in the screen's coordinates.
inline QRect shownPart(const QWidget *widget, const QRect &rect, const QWidget *screen)
{
    QRect shown = rect & widget->rect();
    for (const QWidget *w = widget; w && w != screen; w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        if (!parent)
            break;
        shown = shown.translated(w->pos()) & parent->rect();
    }
    return shown;
}

// Where the widget paints over what lies under it by itself (its
// background, its own drawing, not its children), in its own coordinates:
// only fully opaque pixels count. Kept per widget while one screen is checked.
inline QHash<const QWidget *, QRegion> &opaqueRegions()
{
    static QHash<const QWidget *, QRegion> regions;
    return regions;
}

// Empties the kept regions when a check ends: the widgets may go.
struct OpaqueRegionsScope
{
    OpaqueRegionsScope() { opaqueRegions().clear(); }
    ~OpaqueRegionsScope() { opaqueRegions().clear(); }
    OpaqueRegionsScope(const OpaqueRegionsScope &) = delete;
    OpaqueRegionsScope &operator=(const OpaqueRegionsScope &) = delete;
};

// The fully opaque pixels of what the widget paints with the flags.
inline QRegion paintedOpaquely(const QWidget *widget, QWidget::RenderFlags flags)
{
    QRegion region;
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const_cast<QWidget *>(widget)->render(&image, QPoint(), QRegion(), flags);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            if (qAlpha(line[x]) != 255) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && qAlpha(line[x]) == 255)
                ++x;
            region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}

inline QRegion opaqueRegion(const QWidget *widget)
{
    auto found = opaqueRegions().constFind(widget);
    if (found != opaqueRegions().constEnd())
        return *found;
    QRegion region;
    if (widget->testAttribute(Qt::WA_OpaquePaintEvent)
        || (widget->autoFillBackground() && widget->palette().brush(widget->backgroundRole()).isOpaque())) {
        region = widget->rect();
    } else if (!widget->size().isEmpty()) {
        region = paintedOpaquely(widget, QWidget::RenderFlags());
    }
    opaqueRegions().insert(widget, region);
    return region;
}

// Whether a widget drawn over the one (a later sibling of it or of one of
// its ancestors, painting opaquely under all of the rectangle) hides the
// rectangle, given in the screen's coordinates.
inline bool hiddenUnderCover(const QWidget *widget, const QRect &rect, const QWidget *screen)
{
    for (const QWidget *w = widget; w && w != screen; w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        if (!parent)
            break;
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size(); ++i) {
            auto *cover = qobject_cast<QWidget *>(siblings.at(i));
            if (!cover || cover->isWindow() || !cover->isVisibleTo(screen)
                || !shownPart(cover, cover->rect(), screen).contains(rect))
                continue;
            const QRect under(cover->mapFrom(screen, rect.topLeft()), rect.size());
            if ((QRegion(under) - opaqueRegion(cover)).isEmpty())
                return true;
        }
    }
    return false;
}

inline QString describe(const QWidget *widget, const QString &text)
{
    const QString name =
        widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
    return text.isEmpty() ? name : name + QStringLiteral(" \"") + text.left(40) + QLatin1Char('"');
}

// Where the label draws its text inside its contents.
inline QRect labelTextRect(const QLabel *label)
{
    const QRect contents = label->contentsRect();
    const QFontMetrics metrics(label->font());
    if (label->wordWrap())
        return metrics.boundingRect(contents, int(label->alignment()) | Qt::TextWordWrap, label->text()) & contents;
    return label->style()->itemTextRect(metrics, contents, label->alignment(), label->isEnabled(), label->text()) & contents;
}

// The texts the row draws (name and box, in the list's coordinates): its
// render's text items that hold a text for the row, or the whole row where
// the list's render says nothing of its texts. A row's picture or the
// room around its texts may run past the edge (a shelf shows a part of
// the next poster); its texts may not.
template<typename View> QList<TextItem> rowTexts(View *view, const QModelIndex &index, const QRect &row, QList<int> *lineHeights)
{
    const auto *items = qobject_cast<const OrvAbstractItemView *>(view);
    const auto *render = items ? qobject_cast<const OrvItemRender *>(items->itemRender()) : nullptr;
    if (!render) {
        lineHeights->append(QFontMetrics(view->font()).lineSpacing());
        return {{nullptr, row, describe(view, index.data().toString())}};
    }
    OrvRenderOption option;
    option.rect = row;
    option.index = index;
    option.font = view->font();
    option.palette = view->palette();
    option.state = QStyle::State_Enabled;
    QList<TextItem> texts;
    for (int i = 0; i < render->itemCount(); ++i) {
        const OrvRenderItem *item = render->itemAt(i);
        // A line of items side by side (a price and its date) counts whole.
        if (const auto *line = dynamic_cast<const OrvRenderLinearLayout *>(item)) {
            const QRect box = line->boundingRect(option);
            if (!box.isEmpty()) {
                texts.append({nullptr, box, describe(view, index.data().toString())});
                lineHeights->append(box.height());
            }
            continue;
        }
        const auto *text = dynamic_cast<const OrvTextRenderItem *>(item);
        if (!text || !text->isEnabledForIndex(index, option))
            continue;
        const QString shown = text->itemText(index, option);
        QRect box = text->boundingRect(option);
        // A line's box runs to the row's end; its text ends sooner.
        if (text->lineCount() == 1 && !(text->textFlags() & (Qt::AlignRight | Qt::AlignHCenter)))
            box.setWidth(qMin(box.width(), QFontMetrics(option.font).horizontalAdvance(shown)));
        if (shown.trimmed().isEmpty() || box.isEmpty())
            continue;
        texts.append({nullptr, box, describe(view, shown)});
        lineHeights->append(text->lineCount() > 0 ? box.height() / text->lineCount() : QFontMetrics(option.font).lineSpacing());
    }
    return texts;
}

// Whether the list paints the row at all: one scrolled a row at a time
// leaves out the rows that lie wholly in its margin.
template<typename View> bool paintsRow(const View *view, const QRect &row)
{
    // A column of letters leaves out the ones its edge would cut.
    if (const auto *centered = qobject_cast<const OrvCenteredItemView *>(view))
        return !centered->paintsWholeItemsOnly() || centered->rect().contains(row);
    const auto *list = qobject_cast<const OrvListView *>(view);
    if (!list)
        return true;
    const int margin = list->margin() == -1 ? list->spacing() : list->margin();
    const QRect area = list->contentsRect().adjusted(margin, margin, -margin, -margin);
    if (list->verticalScrollMode() == OrvAbstractItemView::ScrollPerItem
        && (row.bottom() < area.top() || row.top() > area.bottom()))
        return false;
    return list->horizontalScrollMode() != OrvAbstractItemView::ScrollPerItem
           || (row.right() >= area.left() && row.left() <= area.right());
}

// The rows of the list under the parent that show, in the screen's coordinates.
template<typename View> void addViewItems(View *view, QWidget *area, QWidget *screen, QList<TextItem> *items)
{
    QAbstractItemModel *model = view->model();
    const QModelIndex parent = view->rootIndex();
    const int rows = qMin(model->rowCount(parent), 1000);
    // A list may leave its current row to a widget drawn in its place.
    auto *orvList = qobject_cast<OrvListView *>(view);
    const bool currentHidden = orvList && !orvList->isCurrentItemVisible();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (currentHidden && index == view->currentIndex())
            continue;
        const QRect rect = view->visualRect(index);
        if (!paintsRow(view, rect))
            continue;
        const QRect shown = shownPart(area, rect, screen);
        if (!shown.isEmpty() && !hiddenUnderCover(view, shown, screen))
            items->append({view, shown, describe(view, index.data().toString())});
    }
}

// A row's text its list's edge cuts: where it would stand whole and the
// part that shows, in the screen's coordinates.
struct CutRow
{
    QString name;
    QRect whole;
    QRect shown;
};

// The rows of the list under the parent that its edge, or an ancestor's,
// cuts: partly shown, their text sliced. A row is cut when one of its
// texts shows in part; rows the list leaves out, or whose texts do not
// show at all, are not.
template<typename View> void addCutRows(View *view, QWidget *area, QWidget *screen, QList<CutRow> *cut)
{
    QAbstractItemModel *model = view->model();
    const QModelIndex parent = view->rootIndex();
    const int rows = qMin(model->rowCount(parent), 1000);
    auto *orvList = qobject_cast<OrvListView *>(view);
    const bool currentHidden = orvList && !orvList->isCurrentItemVisible();
    for (int i = 0; i < rows; ++i) {
        const QModelIndex index = model->index(i, 0, parent);
        if (currentHidden && index == view->currentIndex())
            continue;
        const QRect row = view->visualRect(index);
        if (!row.isValid() || !paintsRow(view, row))
            continue;
        QList<int> lineHeights;
        const QList<TextItem> texts = rowTexts(view, index, row, &lineHeights);
        for (int t = 0; t < texts.size(); ++t) {
            const TextItem &text = texts.at(t);
            const QRect shown = shownPart(area, text.rect, screen);
            const QRect whole(area->mapTo(screen, text.rect.topLeft()), text.rect.size());
            if (shown.isEmpty() || shown == whole || hiddenUnderCover(view, shown, screen))
                continue;
            // A sixth of a line over or under it holds no letter's body:
            // the room above the capitals, or the descenders' tips.
            if (shown.width() == whole.width() && shown.height() * 6 <= lineHeights.at(t))
                continue;
            cut->append({text.name, whole, shown});
            break;
        }
    }
}

inline QString cutRowFault(const CutRow &row, const QPoint &offset = QPoint())
{
    const QRect whole = row.whole.translated(offset);
    return QStringLiteral("row cut by its list's edge: %1 at %2,%3 %4x%5, %6x%7 shown")
        .arg(row.name)
        .arg(whole.x())
        .arg(whole.y())
        .arg(whole.width())
        .arg(whole.height())
        .arg(row.shown.width())
        .arg(row.shown.height());
}

inline bool wholeItemsOnly(const OrvAbstractItemView *view)
{
    const auto *centered = qobject_cast<const OrvCenteredItemView *>(view);
    return centered && centered->paintsWholeItemsOnly();
}

// Rows of the screen's visible lists cut by their list's edge.
inline QList<CutRow> cutRowItems(QWidget *screen)
{
    opaqueRegions().clear();
    QList<CutRow> cut;
    const QList<QWidget *> widgets = screen->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(screen) || widget->window() != screen->window())
            continue;
        // A carousel (a centred view) shows its neighbours in part on purpose.
        if (auto *view = qobject_cast<OrvAbstractItemView *>(widget)) {
            if (view->model() && (qobject_cast<OrvListView *>(view) || wholeItemsOnly(view)))
                addCutRows(view, view, screen, &cut);
        } else if (auto *qtView = qobject_cast<QAbstractItemView *>(widget)) {
            if (qtView->model())
                addCutRows(qtView, qtView->viewport(), screen, &cut);
        }
    }
    return cut;
}

inline QStringList cutRows(QWidget *screen)
{
    QStringList faults;
    for (const CutRow &row : cutRowItems(screen))
        faults << cutRowFault(row);
    return faults;
}

// The visible text items of the screen, outermost first.
inline QList<TextItem> textItems(QWidget *screen)
{
    opaqueRegions().clear(); // the screen may have changed since
    QList<TextItem> items;
    const QList<QWidget *> widgets = screen->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(screen) || widget->window() != screen->window())
            continue;
        QRect rect;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().isEmpty())
                continue;
            rect = labelTextRect(label);
            text = label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (button->text().isEmpty())
                continue;
            rect = button->rect();
            text = button->text();
        } else if (qobject_cast<QLineEdit *>(widget) || qobject_cast<OrvRenderWidget *>(widget)) {
            rect = widget->contentsRect();
        } else if (auto *view = qobject_cast<OrvAbstractItemView *>(widget)) {
            if (view->model())
                addViewItems(view, view, screen, &items);
            continue;
        } else if (auto *qtView = qobject_cast<QAbstractItemView *>(widget)) {
            if (qtView->model())
                addViewItems(qtView, qtView->viewport(), screen, &items);
            continue;
        } else {
            continue;
        }
        const QRect shown = shownPart(widget, rect, screen);
        if (!shown.isEmpty() && !hiddenUnderCover(widget, shown, screen))
            items.append({widget, shown, describe(widget, text)});
    }
    return items;
}

// Whether the screen should show a focus frame. Most do; a screen that
// takes the keys itself and draws none (live TV, a player) is told so, and
// a focused widget as wide as the screen says so by itself.
enum class FocusFrame {
    Expected,
    NotExpected
};

inline QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The focus frame: the focused list's current item, else the focused
// widget; none for a widget at least as wide as the screen (a screen, or
// a band across it like a player bar, that takes the keys itself).
inline QRect focusFrameIn(QWidget *screen, int screenWidth)
{
    QWidget *focus = screen->window()->focusWidget();
    if (!focus || !focus->isVisibleTo(screen) || !screen->isAncestorOf(focus))
        return QRect();
    if (auto *view = qobject_cast<OrvAbstractItemView *>(focus)) {
        if (view->currentIndex().isValid())
            return shownPart(view, view->visualRect(view->currentIndex()), screen);
    }
    if (auto *view = qobject_cast<QAbstractItemView *>(focus)) {
        if (view->currentIndex().isValid())
            return shownPart(view->viewport(), view->visualRect(view->currentIndex()), screen);
    }
    const QRect whole = shownPart(focus, focus->rect(), screen);
    return whole.width() >= screenWidth ? QRect() : whole;
}

inline QRect focusFrame(QWidget *screen)
{
    return focusFrameIn(screen, screen->width());
}

// Whether the list shows a row on the screen: one whose rows are all
// empty (group rows without a member), or lie under a widget painted over
// them (a notice that the list is empty), shows none.
template<typename View> bool showsRows(View *view, QWidget *area, QWidget *screen)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return false;
    const int rows = qMin(model->rowCount(view->rootIndex()), 1000);
    for (int row = 0; row < rows; ++row) {
        const QRect shown = shownPart(area, view->visualRect(model->index(row, 0, view->rootIndex())), screen);
        if (!shown.isEmpty() && !hiddenUnderCover(view, shown, screen))
            return true;
    }
    return false;
}

inline bool showsRows(QWidget *widget, QWidget *screen)
{
    if (auto *view = qobject_cast<OrvAbstractItemView *>(widget))
        return showsRows(view, view, screen);
    if (auto *qtView = qobject_cast<QAbstractItemView *>(widget))
        return showsRows(qtView, qtView->viewport(), screen);
    return true;
}

// A widget of the screen, other than the one given, that the keys could
// reach and that would show a frame there: shown, enabled, narrower than
// the screen, and not a list without rows.
inline QWidget *otherFocusTaker(QWidget *screen, const QWidget *except, int screenWidth)
{
    const QList<QWidget *> widgets = screen->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget == except || !(widget->focusPolicy() & Qt::TabFocus) || !widget->isEnabled() || !widget->isVisibleTo(screen)
            || widget->window() != screen->window())
            continue;
        if (!showsRows(widget, screen))
            continue;
        const QRect shown = shownPart(widget, widget->rect(), screen);
        if (!shown.isEmpty() && shown.width() < screenWidth && !hiddenUnderCover(widget, shown, screen))
            return widget;
    }
    return nullptr;
}

// Why the screen shows no focus frame, or nothing when it shows one or
// takes the keys itself: nothing has the focus, or a hidden widget, one
// outside the screen or under a widget painted over it, or a list with
// no current row or one out of sight. A screen with nothing else that
// could show a frame takes the keys itself: nothing focused there, or an
// empty list that says so, is no fault.
inline QString missingFocusFrame(QWidget *screen, int screenWidth)
{
    QWidget *focus = screen->window()->focusWidget();
    if (!focus && !otherFocusTaker(screen, nullptr, screenWidth))
        return QString();
    if (!focus)
        return QStringLiteral("nothing has the focus");
    const QString name = describe(focus, QString());
    if (focus != screen && !screen->isAncestorOf(focus))
        return name + QStringLiteral(" has the focus outside the screen");
    if (focus != screen && !focus->isVisibleTo(screen))
        return name + QStringLiteral(" has the focus but is hidden");
    const QRect whole = shownPart(focus, focus->rect(), screen);
    if (whole.isEmpty())
        return name + QStringLiteral(" has the focus outside the screen");
    QModelIndex current;
    bool list = false;
    bool empty = false;
    if (auto *view = qobject_cast<OrvAbstractItemView *>(focus)) {
        list = true;
        current = view->currentIndex();
        empty = !showsRows(view, view, screen);
    } else if (auto *qtView = qobject_cast<QAbstractItemView *>(focus)) {
        list = true;
        current = qtView->currentIndex();
        empty = !showsRows(qtView, qtView->viewport(), screen);
    }
    if (list && !current.isValid()) {
        if (!empty)
            return name + QStringLiteral(" has the focus and no current row");
        if (QWidget *other = otherFocusTaker(screen, focus, screenWidth))
            return name + QStringLiteral(" has the focus and no rows, where %1 could show it").arg(describe(other, QString()));
        return QString();
    }
    const QRect frame = focusFrameIn(screen, screenWidth);
    if (frame.isEmpty())
        return list ? name + QStringLiteral("'s current row is out of sight") : QString();
    if (hiddenUnderCover(focus, frame, screen))
        return name + QStringLiteral(" has the focus under a widget painted over it");
    return QString();
}

// Whether the frame paints the same with the focus and without it.
inline bool paintsAsFocused(const OrvDecorator *frame, OrvRenderOption option)
{
    const QRect box = frame->boundingRect(option) | option.rect;
    if (box.isEmpty())
        return false;
    QImage focused(box.size(), QImage::Format_ARGB32);
    QImage unfocused(box.size(), QImage::Format_ARGB32);
    for (QImage *image : {&focused, &unfocused}) {
        image->fill(Qt::transparent);
        QPainter painter(image);
        painter.translate(-box.topLeft());
        option.state = QStyle::State_Enabled | QStyle::State_Selected;
        if (image == &focused)
            option.state |= QStyle::State_HasFocus;
        frame->paint(&painter, option);
    }
    QImage blank(box.size(), QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return focused == unfocused && focused != blank;
}

// Widgets other than the focused one that draw their current item as the
// focused one is drawn: a list that keeps its selection frame shown
// without the focus, painted as with it, and a button box that always
// marks its current button, in the focused colours. Rectangles in the
// screen's coordinates.
inline QList<TextItem> framesWithoutFocus(QWidget *screen)
{
    QList<TextItem> frames;
    QWidget *focus = screen->window()->focusWidget();
    const QList<QWidget *> widgets = screen->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget == focus || widget->hasFocus() || !widget->isVisibleTo(screen) || widget->window() != screen->window())
            continue;
        QRect frame;
        if (auto *view = qobject_cast<OrvAbstractItemView *>(widget)) {
            const QModelIndex current = view->currentIndex();
            if (!view->highlightSelectionWithoutFocus() || !current.isValid() || !view->selectionFrame())
                continue;
            OrvRenderOption option;
            option.initFrom(view);
            option.rect = view->visualRect(current);
            option.index = current;
            if (!paintsAsFocused(view->selectionFrame(), option))
                continue;
            frame = option.rect;
        } else if (auto *box = qobject_cast<OrvButtonBox *>(widget)) {
            const QPalette &palette = box->palette();
            if (box->selectionShowMode() != OrvButtonBox::SelectionAlways || box->currentIndex() < 0
                || palette.brush(QPalette::Active, QPalette::Highlight) != palette.brush(QPalette::Inactive, QPalette::Highlight))
                continue;
            frame = box->buttonRect(box->currentIndex());
        } else {
            continue;
        }
        const QRect shown = shownPart(widget, frame, screen);
        if (!shown.isEmpty() && !hiddenUnderCover(widget, shown, screen))
            frames.append({widget, shown, describe(widget, QString())});
    }
    return frames;
}

// The screen shows the focus frame once: a fault when it shows none where
// one is expected, and one for each frame drawn besides the first.
inline QStringList focusFrameFaults(const QString &missing, const QList<TextItem> &frames)
{
    QStringList faults;
    if (!missing.isEmpty())
        faults << QStringLiteral("no focus frame: %1").arg(missing);
    for (int i = 1; i < frames.size(); ++i)
        faults << QStringLiteral("two focus frames: %1 at %2 and %3 at %4")
                      .arg(frames.first().name, rectText(frames.first().rect), frames.at(i).name, rectText(frames.at(i).rect));
    return faults;
}

inline QStringList focusFaults(QWidget *screen, FocusFrame expected = FocusFrame::Expected)
{
    const OpaqueRegionsScope scope;
    QList<TextItem> frames;
    const QRect focus = focusFrame(screen);
    if (!focus.isEmpty())
        frames.append({screen->window()->focusWidget(), focus, describe(screen->window()->focusWidget(), QString())});
    frames += framesWithoutFocus(screen);
    const QString missing = expected == FocusFrame::Expected ? missingFocusFrame(screen, screen->width()) : QString();
    return focusFrameFaults(missing, frames);
}

inline QString safeAreaFault(const TextItem &item)
{
    return QStringLiteral("outside the safe area: %1 at %2").arg(item.name, rectText(item.rect));
}

inline QString focusSafeAreaFault(const QRect &focus)
{
    return QStringLiteral("focus frame outside the safe area: %1").arg(rectText(focus));
}

// Text items and the focus frame outside the safe area of the screen.
inline QStringList outsideSafeArea(QWidget *screen)
{
    QStringList faults;
    const QRect safe = safeAreaRect(screen->size());
    for (const TextItem &item : textItems(screen)) {
        if (!safe.contains(item.rect))
            faults << safeAreaFault(item);
    }
    const QRect focus = focusFrame(screen);
    if (!focus.isEmpty() && !safe.contains(focus))
        faults << focusSafeAreaFault(focus);
    return faults;
}

// The pairs of the screen's text items of different widgets, neither
// inside the other, whose rectangles meet where neither lies under a
// widget painted over it (a dialog over a list).
inline QList<QPair<TextItem, TextItem>> overlaps(const QList<TextItem> &items, QWidget *screen)
{
    QList<QPair<TextItem, TextItem>> pairs;
    for (int i = 0; i < items.size(); ++i) {
        for (int j = i + 1; j < items.size(); ++j) {
            const TextItem &a = items.at(i);
            const TextItem &b = items.at(j);
            if (a.widget == b.widget || a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget))
                continue;
            const QRect both = a.rect & b.rect;
            if (!both.isEmpty() && !hiddenUnderCover(a.widget, both, screen) && !hiddenUnderCover(b.widget, both, screen))
                pairs.append({a, b});
        }
    }
    return pairs;
}

inline QString overlapFault(const TextItem &a, const TextItem &b)
{
    return QStringLiteral("overlap: %1 and %2").arg(a.name, b.name);
}

// Pairs of text items of different widgets, neither inside the other,
// whose rectangles meet.
inline QStringList overlappingTexts(QWidget *screen)
{
    QStringList faults;
    const QList<TextItem> items = textItems(screen);
    for (const auto &pair : overlaps(items, screen))
        faults << overlapFault(pair.first, pair.second);
    return faults;
}

// A text its box cuts: the box and the room the text needs, in the
// screen's coordinates.
struct ClippedText
{
    QString name;
    QRect box;
    QSize needs;
};

inline QString clippedFault(const ClippedText &text, const QPoint &offset = QPoint())
{
    return QStringLiteral("text clipped by its box: %1 at %2, needs %3x%4")
        .arg(text.name, rectText(text.box.translated(offset)))
        .arg(text.needs.width())
        .arg(text.needs.height());
}

// The room the text takes laid out in the box with the flags: its widest
// line's advance, rounded as the toolkit's eliding measures it, or the
// wrapped lines' width, and the lines' height.
inline QSize textNeeds(const QFontMetrics &metrics, const QRect &box, int flags, const QString &text)
{
    const QRect bounds = metrics.boundingRect(box, flags, text);
    if (flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere))
        return bounds.size();
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        width = qMax(width, metrics.horizontalAdvance(line));
    return QSize(width, bounds.height());
}

// Whether the text needs more room than the box gives: any width (a
// wrapped line's is rounded up, so a pixel more), or more than a sixth
// of a line of height, which holds no letter's body.
inline bool overflows(const QSize &needs, const QSize &room, int lineSpacing, bool wrapped)
{
    return needs.width() > room.width() + (wrapped ? 1 : 0) || (needs.height() - room.height()) * 6 > lineSpacing;
}

// Where the label lays its text out: the contents less its margin and indent.
inline QRect labelRoom(const QLabel *label)
{
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        else if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        else if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

// The room the label's text needs in its room: a line elided with "…"
// fits by the code's own measure and counts as fitting.
inline QSize labelNeeds(const QLabel *label, const QRect &room)
{
    const QString text = label->text();
    const QFontMetrics metrics(label->font());
    const bool rich = label->textFormat() == Qt::RichText || label->textFormat() == Qt::MarkdownText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich) {
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        return textNeeds(metrics, room, flags, text);
    }
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    if (label->textFormat() == Qt::MarkdownText)
        document.setMarkdown(text);
    else
        document.setHtml(text);
    if (label->wordWrap())
        document.setTextWidth(room.width());
    return QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
}

// Where the button lays out its caption: a push button's contents as its
// style gives them, less the icon.
inline QRect buttonRoom(const QAbstractButton *button)
{
    QRect room = button->contentsRect();
    if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
    }
    if (!button->icon().isNull())
        room.setLeft(room.left() + button->iconSize().width() + 4);
    return room;
}

// The font the text item draws with: the view's, sized, weighted and of
// the family the item sets.
inline QFont renderItemFont(const OrvTextRenderItem *item, QFont font)
{
    if (item->fontSize() != 0)
        font.setPointSize(item->fontSize());
    if (item->fontWeight() != 0)
        font.setWeight(QFont::Weight(ValueTypes::qtWeightFromStyleWeight(item->fontWeight())));
    if (!item->fontFamily().isEmpty())
        font.setFamily(item->fontFamily());
    return font;
}

// The render's texts that do not fit their boxes and are not elided, in
// the coordinates of the option's rectangle. The lines of items side by
// side place their texts as they paint; they are left out.
inline void addClippedRenderTexts(const OrvItemRender *render, const OrvRenderOption &option, const QWidget *widget,
                                  QList<ClippedText> *clipped, QList<QRect> *boxes)
{
    for (int i = 0; i < render->itemCount(); ++i) {
        const auto *text = dynamic_cast<const OrvTextRenderItem *>(render->itemAt(i));
        if (!text || text->textElidingEnabled() || !text->isEnabledForIndex(option.index, option))
            continue;
        const QString shown = text->itemText(option.index, option);
        if (shown.trimmed().isEmpty())
            continue;
        const QFont font = renderItemFont(text, option.font);
        const QFontMetrics metrics(font);
        // Shrunk to the text where the box follows the row's text: then
        // it is narrower than the text only where the item's is.
        QRect box = text->textRect(option, font);
        if (box.isEmpty())
            continue;
        // An item that widens its box to its text as it paints (a price
        // badge) reports the wider box as its bounding rectangle.
        const QRect painted = text->boundingRect(option);
        if (painted.contains(box))
            box = painted;
        const QSize needs = textNeeds(metrics, box, text->textFlags(), shown);
        if (!overflows(needs, box.size(), metrics.lineSpacing(), text->textFlags() & Qt::TextWordWrap))
            continue;
        clipped->append({describe(widget, shown), box, needs});
        boxes->append(box);
    }
}

// The screen's visible texts cut by their own box without an ellipsis: a
// label's or button's text wider than its room (a label's wrapped lines
// taller), a render's or list row's text item that needs more lines or
// width than its box and does not elide. A line the code elided with
// "…" is cut on purpose.
inline QList<ClippedText> clippedTextItems(QWidget *screen)
{
    opaqueRegions().clear();
    QList<ClippedText> clipped;
    const QList<QWidget *> widgets = screen->findChildren<QWidget *>();
    // The part of the box (in the widget's coordinates) that shows, or nothing.
    const auto showsAt = [screen](QWidget *widget, const QRect &box) {
        const QRect shown = shownPart(widget, box, screen);
        return !shown.isEmpty() && !hiddenUnderCover(widget, shown, screen);
    };
    const auto add = [screen](QWidget *widget, const QString &name, const QRect &box, const QSize &needs,
                              QList<ClippedText> *list) {
        list->append({name, QRect(widget->mapTo(screen, box.topLeft()), box.size()), needs});
    };
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(screen) || widget->window() != screen->window())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            const QString text = label->text();
            const QString trimmed = text.trimmed();
            if (trimmed.isEmpty())
                continue;
            const QChar ellipsis(0x2026);
            if (!label->wordWrap() && (trimmed.endsWith(ellipsis) || trimmed.startsWith(ellipsis)))
                continue;
            const QRect room = labelRoom(label);
            const QSize needs = labelNeeds(label, room);
            if (overflows(needs, room.size(), QFontMetrics(label->font()).lineSpacing(), label->wordWrap())
                && showsAt(label, room))
                add(label, describe(label, text), room, needs, &clipped);
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            QString text = button->text();
            text.remove(QLatin1Char('&'));
            if (text.trimmed().isEmpty())
                continue;
            const QRect room = buttonRoom(button);
            const QFontMetrics metrics(button->font());
            const QSize needs = textNeeds(metrics, room, Qt::AlignCenter, text);
            if (overflows(needs, room.size(), metrics.lineSpacing(), false) && showsAt(button, room))
                add(button, describe(button, text), room, needs, &clipped);
        } else if (auto *renderWidget = qobject_cast<OrvRenderWidget *>(widget)) {
            if (!renderWidget->render())
                continue;
            QList<ClippedText> found;
            QList<QRect> boxes;
            addClippedRenderTexts(renderWidget->render(), renderWidget->renderOptions(), renderWidget, &found, &boxes);
            for (int i = 0; i < found.size(); ++i) {
                if (showsAt(renderWidget, boxes.at(i)))
                    add(renderWidget, found.at(i).name, boxes.at(i), found.at(i).needs, &clipped);
            }
        } else if (auto *view = qobject_cast<OrvAbstractItemView *>(widget)) {
            const auto *render = qobject_cast<const OrvItemRender *>(view->itemRender());
            QAbstractItemModel *model = view->model();
            if (!render || !model)
                continue;
            const auto *orvList = qobject_cast<const OrvListView *>(view);
            const bool currentHidden = orvList && !orvList->isCurrentItemVisible();
            const int rows = qMin(model->rowCount(view->rootIndex()), 1000);
            for (int row = 0; row < rows; ++row) {
                const QModelIndex index = model->index(row, 0, view->rootIndex());
                if (currentHidden && index == view->currentIndex())
                    continue;
                OrvRenderOption option;
                option.initFrom(view);
                option.rect = view->visualRect(index);
                option.index = index;
                option.state = QStyle::State_Enabled;
                if (!option.rect.isValid() || !paintsRow(view, option.rect) || !showsAt(view, option.rect))
                    continue;
                QList<ClippedText> found;
                QList<QRect> boxes;
                addClippedRenderTexts(render, option, view, &found, &boxes);
                for (int i = 0; i < found.size(); ++i) {
                    if (showsAt(view, boxes.at(i)))
                        add(view, found.at(i).name, boxes.at(i), found.at(i).needs, &clipped);
                }
            }
        }
    }
    return clipped;
}

inline QStringList clippedTexts(QWidget *screen)
{
    QStringList faults;
    for (const ClippedText &text : clippedTextItems(screen))
        faults << clippedFault(text);
    return faults;
}

inline QStringList faults(QWidget *screen, FocusFrame focus = FocusFrame::Expected)
{
    const OpaqueRegionsScope scope;
    return outsideSafeArea(screen) + overlappingTexts(screen) + cutRows(screen) + clippedTexts(screen)
           + focusFaults(screen, focus);
}

// The windows of the screen, bottom first: the main window and every
// visible top-level widget of the application above it, tool tips left
// out, in the window system's stacking order.
inline QList<QWidget *> screenWindows(QWidget *mainWindow)
{
    QList<QWidget *> windows{mainWindow};
    const QWindow *mainHandle = mainWindow->windowHandle();
    bool above = !mainHandle;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    const QWindowList handles = QGuiApplication::topLevelWindows();
    for (QWindow *handle : handles) {
        if (handle == mainHandle) {
            above = true;
            continue;
        }
        if (!above || !handle->isVisible() || handle->type() == Qt::ToolTip || handle->type() == Qt::Desktop)
            continue;
        for (QWidget *widget : widgets) {
            if (widget != mainWindow && widget->windowHandle() == handle && widget->isVisible())
                windows.append(widget);
        }
    }
    return windows;
}

// Where the window hides what lies under it, in its own coordinates: all
// of it unless it is see-through, then its opaque pixels; within its mask.
inline QRegion windowCover(QWidget *window)
{
    QRegion region = window->rect();
    if (window->testAttribute(Qt::WA_TranslucentBackground))
        region = paintedOpaquely(window, QWidget::DrawWindowBackground | QWidget::DrawChildren);
    if (!window->mask().isEmpty())
        region &= window->mask();
    return region;
}

// The faults of the screen the running program shows: the main window
// with the top-level widgets over it (dialogs, notices, popups placed in
// global coordinates), in the main window's coordinates. Each window's
// texts keep the safe area and its rows are not cut; texts of two windows
// do not meet unless a window above the lower one hides it there; what
// an opaque window above hides counts nowhere. The focus frame is the
// focus window's.
inline QStringList windowFaults(QWidget *mainWindow, FocusFrame focus = FocusFrame::Expected)
{
    const OpaqueRegionsScope scope;
    const QList<QWidget *> windows = screenWindows(mainWindow);
    const QPoint origin = mainWindow->mapToGlobal(QPoint(0, 0));
    QList<QPoint> offsets;
    QList<QRegion> covers;
    for (QWidget *window : windows) {
        offsets.append(window->mapToGlobal(QPoint(0, 0)) - origin);
        covers.append(windowCover(window).translated(offsets.last()));
    }
    // Whether the windows above the i-th hide the rectangle.
    const auto hiddenAbove = [&covers](int i, const QRect &rect) {
        QRegion above;
        for (int k = i + 1; k < covers.size(); ++k)
            above += covers.at(k);
        return (QRegion(rect) - above).isEmpty();
    };
    const QRect safe = safeAreaRect(mainWindow->size());
    QStringList faults;
    QList<QList<TextItem>> texts;
    for (int i = 0; i < windows.size(); ++i) {
        QWidget *window = windows.at(i);
        const QPoint offset = offsets.at(i);
        QList<TextItem> shown;
        for (TextItem item : textItems(window)) {
            item.rect.translate(offset);
            if (!hiddenAbove(i, item.rect))
                shown.append(item);
        }
        for (const TextItem &item : std::as_const(shown)) {
            if (!safe.contains(item.rect))
                faults << safeAreaFault(item);
        }
        for (const auto &pair : overlaps(textItems(window), window)) {
            if (!hiddenAbove(i, (pair.first.rect & pair.second.rect).translated(offset)))
                faults << overlapFault(pair.first, pair.second);
        }
        for (const CutRow &row : cutRowItems(window)) {
            if (!hiddenAbove(i, row.shown.translated(offset)))
                faults << cutRowFault(row, offset);
        }
        for (const ClippedText &text : clippedTextItems(window)) {
            if (!hiddenAbove(i, text.box.translated(offset)))
                faults << clippedFault(text, offset);
        }
        texts.append(shown);
    }
    for (int i = 0; i < texts.size(); ++i) {
        for (int j = i + 1; j < texts.size(); ++j) {
            for (const TextItem &lower : texts.at(i)) {
                for (const TextItem &upper : texts.at(j)) {
                    const QRect both = lower.rect & upper.rect;
                    if (!both.isEmpty() && !hiddenAbove(i, both))
                        faults << overlapFault(lower, upper);
                }
            }
        }
    }
    // The focus frame: the focus window's, and any drawn as focused without the focus.
    QList<TextItem> frames;
    QString missing;
    int focused = -1;
    for (int i = 0; i < windows.size(); ++i) {
        if (windows.at(i)->windowHandle() && windows.at(i)->windowHandle() == QGuiApplication::focusWindow())
            focused = i;
    }
    if (focused < 0) {
        missing = QStringLiteral("no window of the screen has the focus");
    } else {
        QWidget *window = windows.at(focused);
        opaqueRegions().clear();
        const QRect frame = focusFrameIn(window, mainWindow->width()).translated(offsets.at(focused));
        if (!frame.isEmpty() && !hiddenAbove(focused, frame)) {
            frames.append({window->focusWidget(), frame, describe(window->focusWidget(), QString())});
            if (!safe.contains(frame))
                faults << focusSafeAreaFault(frame);
        }
        missing = missingFocusFrame(window, mainWindow->width());
        if (missing.isEmpty() && !frame.isEmpty() && hiddenAbove(focused, frame))
            missing = describe(window->focusWidget(), QString()) + QStringLiteral(" has the focus under a window over it");
    }
    for (int i = 0; i < windows.size(); ++i) {
        opaqueRegions().clear();
        for (TextItem frame : framesWithoutFocus(windows.at(i))) {
            frame.rect.translate(offsets.at(i));
            if (!hiddenAbove(i, frame.rect))
                frames.append(frame);
        }
    }
    if (focus == FocusFrame::NotExpected)
        missing.clear();
    return faults + focusFrameFaults(missing, frames);
}

} // namespace ScreenGeometry

#endif // SCREENGEOMETRY_H

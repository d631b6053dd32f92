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
// drawn on such a widget (a dialog over a list). The screen is the
// widget whose size is the screen's (a gallery page, the main window).
//
//     const QStringList faults = ScreenGeometry::faults(screen);
//     QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderlinearlayout.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/orvrenderwidget.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QRegion>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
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
        QImage image(widget->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        const_cast<QWidget *>(widget)->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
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
template<typename View>
QList<TextItem> rowTexts(View *view, const QModelIndex &index, const QRect &row, QList<int> *lineHeights)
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
        lineHeights->append(text->lineCount() > 0 ? box.height() / text->lineCount()
                                                  : QFontMetrics(option.font).lineSpacing());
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

// The rows of the list under the parent that its edge, or an ancestor's,
// cuts: partly shown, their text sliced. A row is cut when one of its
// texts shows in part; rows the list leaves out, or whose texts do not
// show at all, are not.
template<typename View> void addCutRows(View *view, QWidget *area, QWidget *screen, QStringList *faults)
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
            *faults << QStringLiteral("row cut by its list's edge: %1 at %2,%3 %4x%5, %6x%7 shown")
                           .arg(text.name)
                           .arg(whole.x())
                           .arg(whole.y())
                           .arg(whole.width())
                           .arg(whole.height())
                           .arg(shown.width())
                           .arg(shown.height());
            break;
        }
    }
}

inline bool wholeItemsOnly(const OrvAbstractItemView *view)
{
    const auto *centered = qobject_cast<const OrvCenteredItemView *>(view);
    return centered && centered->paintsWholeItemsOnly();
}

// Rows of the screen's visible lists cut by their list's edge.
inline QStringList cutRows(QWidget *screen)
{
    opaqueRegions().clear();
    QStringList faults;
    const QList<QWidget *> widgets = screen->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(screen) || widget->window() != screen->window())
            continue;
        // A carousel (a centred view) shows its neighbours in part on purpose.
        if (auto *view = qobject_cast<OrvAbstractItemView *>(widget)) {
            if (view->model() && (qobject_cast<OrvListView *>(view) || wholeItemsOnly(view)))
                addCutRows(view, view, screen, &faults);
        } else if (auto *qtView = qobject_cast<QAbstractItemView *>(widget)) {
            if (qtView->model())
                addCutRows(qtView, qtView->viewport(), screen, &faults);
        }
    }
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

// The focus frame: the focused list's current item, else the focused widget.
inline QRect focusFrame(QWidget *screen)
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
    // A screen, or a band across it (a player bar), that takes the keys
    // itself draws no frame.
    const QRect whole = shownPart(focus, focus->rect(), screen);
    return whole.width() == screen->width() ? QRect() : whole;
}

// Text items and the focus frame outside the safe area of the screen.
inline QStringList outsideSafeArea(QWidget *screen)
{
    QStringList faults;
    const QRect safe = safeAreaRect(screen->size());
    for (const TextItem &item : textItems(screen)) {
        if (!safe.contains(item.rect))
            faults << QStringLiteral("outside the safe area: %1 at %2,%3 %4x%5")
                          .arg(item.name)
                          .arg(item.rect.x())
                          .arg(item.rect.y())
                          .arg(item.rect.width())
                          .arg(item.rect.height());
    }
    const QRect focus = focusFrame(screen);
    if (!focus.isEmpty() && !safe.contains(focus))
        faults << QStringLiteral("focus frame outside the safe area: %1,%2 %3x%4")
                      .arg(focus.x())
                      .arg(focus.y())
                      .arg(focus.width())
                      .arg(focus.height());
    return faults;
}

// Pairs of text items of different widgets, neither inside the other,
// whose rectangles meet.
inline QStringList overlappingTexts(QWidget *screen)
{
    QStringList faults;
    const QList<TextItem> items = textItems(screen);
    for (int i = 0; i < items.size(); ++i) {
        for (int j = i + 1; j < items.size(); ++j) {
            const TextItem &a = items.at(i);
            const TextItem &b = items.at(j);
            if (a.widget == b.widget || a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget))
                continue;
            // The text drawn under an opaque widget that holds the other
            // one (a dialog over a list) is hidden where they meet.
            const QRect both = a.rect & b.rect;
            if (!both.isEmpty() && !hiddenUnderCover(a.widget, both, screen) && !hiddenUnderCover(b.widget, both, screen))
                faults << QStringLiteral("overlap: %1 and %2").arg(a.name, b.name);
        }
    }
    return faults;
}

inline QStringList faults(QWidget *screen)
{
    return outsideSafeArea(screen) + overlappingTexts(screen) + cutRows(screen);
}

} // namespace ScreenGeometry

#endif // SCREENGEOMETRY_H

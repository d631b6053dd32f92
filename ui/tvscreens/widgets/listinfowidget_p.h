#ifndef LISTINFOWIDGET_P_H
#define LISTINFOWIDGET_P_H

#include "tvscreens/widgets/listinfowidget.h"

#include "toolkit/orvfocuschain.h"
#include "toolkit/orvicondecorator.h"

#include <QtCore/QPointer>

#include <memory>

class OrvZuClockWidget;
class QWidget;

namespace Zu {

class ListInfoWidgetPrivate
{
public:
    virtual ~ListInfoWidgetPrivate();

    // Called with the new model while the list still holds the old one.
    virtual void onSetModel(QAbstractItemModel *model);
    // Fills the emptied button box for the index.
    virtual void onSetupButtons(const QModelIndex &index);

    // Builds the children; the widget is complete.
    void init(ListInfoWidget *widget);

    ListInfoWidget *q_ptr = nullptr;
    OrvFocusChain focusChain;
    int arrowIndent = 0;
    OrvListView *listView = nullptr;
    OrvZuClockWidget *clock = nullptr;
    OrvButtonBox *buttonBox = nullptr;
    OrvRenderWidget *infoWidget = nullptr;
    // Made anew by each setArrowIcons().
    std::unique_ptr<OrvIconDecorator> leftArrow = std::make_unique<OrvIconDecorator>();
    std::unique_ptr<OrvIconDecorator> rightArrow = std::make_unique<OrvIconDecorator>();
    QPointer<QAbstractItemModel> connectedModel;
    // The item render's size as the style gave it, and the width the strip
    // stretched it to: a size other than the stretched one is the style's.
    QSize styledItemSize;
    QSize stretchedItemSize;

private:
    Q_DECLARE_PUBLIC(ListInfoWidget)
};

} // namespace Zu

#endif // LISTINFOWIDGET_P_H

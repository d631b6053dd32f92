#ifndef ZU_MULTISCREENLISTWIDGET_H
#define ZU_MULTISCREENLISTWIDGET_H

#include "widgets/windows/basemultiscreenwidget.h"

#include <QtCore/QModelIndex>
#include <QtGui/QPixmap>

#include <memory>

class OrvListView;
class OrvRectDecorator;
class QAbstractItemModel;
class QHBoxLayout;
class QLabel;
class QSpacerItem;

namespace Zu {

// The device list page: a row of device pictures with their names drawn by
// "DeviceMenuRender". Mode 0 lists the account group under its caption
// line, mode 1 the kinds of device that can join. OK on a row emits
// activated(). The list is the focus proxy. A row longer than the page
// shows the whole tiles that fit between two arrows, in the page's middle,
// each arrow shown while tiles lie beyond its end.
class MultiScreenListWidget : public BaseMultiScreenWidget
{
    Q_OBJECT
public:
    enum Mode {
        GroupListMode = 0,
        DeviceKindListMode = 1
    };
    Q_ENUM(Mode)

    explicit MultiScreenListWidget(QWidget *parent = nullptr);
    ~MultiScreenListWidget() override;

    void setMode(Mode mode);
    Mode mode() const;
    // Not owned. The first row becomes current when none is.
    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const;
    QModelIndex currentIndex() const;
    OrvListView *listView() const;
    // The left arrow plain and while the list has the focus; the right
    // arrow is the same turned by 180 degrees. None: no arrows.
    void setArrowIcons(const QPixmap &normal, const QPixmap &focused);
    // Where the arrow of that end is drawn; null while it is not.
    QRect arrowRect(Qt::Edge edge) const;

Q_SIGNALS:
    void activated(const QModelIndex &index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void fitWholeTiles();
    // The room an arrow takes beside the strip: its picture and a gap.
    int arrowRoom() const;

    QLabel *m_caption;
    std::unique_ptr<OrvRectDecorator> m_selectionFrame;
    OrvListView *m_list;
    // The row of the strip; before it, while the group is longer than the
    // page, the left arrow's room and half the room the tiles leave.
    QHBoxLayout *m_strip;
    QSpacerItem *m_leadRoom;
    QPixmap m_arrow;
    QPixmap m_focusedArrow;
    QPixmap m_rightArrow;
    QPixmap m_focusedRightArrow;
    Mode m_mode = GroupListMode;
};

} // namespace Zu

#endif // ZU_MULTISCREENLISTWIDGET_H

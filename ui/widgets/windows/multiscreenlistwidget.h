#ifndef ZU_MULTISCREENLISTWIDGET_H
#define ZU_MULTISCREENLISTWIDGET_H

#include "widgets/windows/basemultiscreenwidget.h"

#include <QtCore/QModelIndex>

#include <memory>

class OrvListView;
class OrvRectDecorator;
class QAbstractItemModel;
class QLabel;

namespace Zu {

// The device list page: a row of device pictures with their names drawn by
// "DeviceMenuRender". Mode 0 lists the account group under its caption
// line, mode 1 the kinds of device that can join. OK on a row emits
// activated(). The list is the focus proxy.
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

Q_SIGNALS:
    void activated(const QModelIndex &index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void fitWholeTiles();

    QLabel *m_caption;
    std::unique_ptr<OrvRectDecorator> m_selectionFrame;
    OrvListView *m_list;
    Mode m_mode = GroupListMode;
};

} // namespace Zu

#endif // ZU_MULTISCREENLISTWIDGET_H

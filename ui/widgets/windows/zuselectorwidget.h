#ifndef ZUSELECTORWIDGET_H
#define ZUSELECTORWIDGET_H

#include "toolkit/orvlistview.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <memory>

class OrvRectDecorator;

class OrvRender;
class QAbstractItemModel;
class QLabel;

// A selector window: a header, a list (the focus proxy) and an information
// text under it; a list without rows gives the text its place under the
// header. OK on a row emits activated().
class ZuSelectorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZuSelectorWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ZuSelectorWidget() override;

    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const;
    // Not owned.
    void setItemRender(OrvRender *render);
    void setHeaderText(const QString &text);
    QString headerText() const;
    void setHeaderObjectName(const QString &name);
    void setListViewObjectName(const QString &name);
    void setInfoText(const QString &text);
    QString infoText() const;
    void setListViewMode(OrvListView::ViewMode mode);
    // Rows may differ in height.
    void enableDifferentItemSizes();
    OrvListView *listView() const;
    QModelIndex currentIndex() const;
    void setCurrentIndex(const QModelIndex &index);

    QSize sizeHint() const override;
    // Takes the size its header, rows and note need in their styled fonts,
    // a row on one line where the room's width allows it: at least the
    // minimum size, at most the room (given in the parent's coordinates),
    // centred in it.
    void fitToContents(const QRect &room);

Q_SIGNALS:
    void activated(const QModelIndex &index);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutContents();

    QLabel *m_header;
    OrvListView *m_list;
    QLabel *m_info;
    std::unique_ptr<OrvRectDecorator> m_selectionFrame;
    QList<QMetaObject::Connection> m_rowWatches;
};

#endif // ZUSELECTORWIDGET_H

#ifndef ORVRENDERWIDGET_H
#define ORVRENDERWIDGET_H

#include "toolkit/orvitemrender.h"
#include "toolkit/orvrenderoption.h"

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <memory>

class OrvDecorator;
class OrvViewsContext;
class QAbstractItemModel;

// Shows one record of a model, the content index, through an item render,
// as a list shows its items: info panels, cards and headers. Repaints when
// the record's data or its picture arrives, and animates the render after a
// delay while it, or its buddy, has the focus.
class OrvRenderWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OrvRenderWidget(QWidget *parent = nullptr);
    ~OrvRenderWidget() override;

    QModelIndex contentIndex() const;
    OrvItemRender *render() const;
    // Owned; replacing deletes the previous render.
    void setRender(OrvItemRender *render);
    // The render's style key.
    void setRenderName(const QString &name);
    void setRenderInitFunction(OrvItemRender::InitFunction function);
    void setRenderLayoutFunction(OrvItemRender::LayoutFunction function);
    // Painted over the whole widget before the item; owned.
    void setDecoration(OrvDecorator *decoration);
    void connectToModel(const QAbstractItemModel *model);
    // The widget whose focus allows the animation.
    void setBuddy(QWidget *buddy);
    static void setContext(OrvViewsContext *context);
    bool hasDynamicLayout() const;
    void setDynamicLayout(bool dynamic);
    void setAnimationDelay(int milliseconds);
    OrvRenderOption renderOptions() const;
    QString contentImageUrl() const;

public Q_SLOTS:
    virtual void setContentIndex(const QModelIndex &index);
    void open(const QModelIndex &index);
    virtual void updateDataField(const QModelIndex &index, int role);
    void updateImageRect(const QModelIndex &index);
    void updateImageRect(const QString &url);
    bool startRenderAnimation();
    void stopAnimation();
    virtual void relayout();

protected Q_SLOTS:
    void updateIfContentIndexInRange(const QModelIndex &topLeft, const QModelIndex &bottomRight);

protected:
    virtual void onContentIndexChanged(const QModelIndex &index);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void customEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif // ORVRENDERWIDGET_H

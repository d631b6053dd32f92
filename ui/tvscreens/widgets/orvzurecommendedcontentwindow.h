#ifndef ORVZURECOMMENDEDCONTENTWINDOW_H
#define ORVZURECOMMENDEDCONTENTWINDOW_H

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <memory>

class OrvCenteredItemView;
class OrvRenderWidget;
class OrvZuRecommendedContentWindowPrivate;
class QAbstractItemModel;

// The recommendation shelf of video-on-demand titles: a vertical strip of
// title tiles on the right, the title in focus described on the left.
class OrvZuRecommendedContentWindow : public QWidget
{
    Q_OBJECT
public:
    explicit OrvZuRecommendedContentWindow(QWidget *parent = nullptr);
    ~OrvZuRecommendedContentWindow() override;

    // Null leaves the strip empty and the panel without field changes.
    void setModel(QAbstractItemModel *model);
    QModelIndex currentIndex() const;

    OrvCenteredItemView *strip() const;
    OrvRenderWidget *infoWidget() const;

Q_SIGNALS:
    // The strip's current tile changed.
    void currentIndexChanged();

protected:
    void customEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<OrvZuRecommendedContentWindowPrivate> d;
};

#endif // ORVZURECOMMENDEDCONTENTWINDOW_H

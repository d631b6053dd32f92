#ifndef ORVZURECOMMENDEDCHANNELSWINDOW_H
#define ORVZURECOMMENDEDCHANNELSWINDOW_H

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <memory>

class OrvCenteredItemView;
class OrvRenderWidget;
class OrvZuRecommendedChannelsWindowPrivate;
class QAbstractItemModel;

// The recommendation shelf of programmes on other channels: a vertical strip
// of programme tiles on the right, the programme in focus described on
// the left.
class OrvZuRecommendedChannelsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit OrvZuRecommendedChannelsWindow(QWidget *parent = nullptr);
    ~OrvZuRecommendedChannelsWindow() override;

    // Null leaves the strip empty and the panel without field changes.
    void setModel(QAbstractItemModel *model);
    QModelIndex currentIndex() const;

    OrvCenteredItemView *strip() const;
    OrvRenderWidget *infoWidget() const;

protected:
    void customEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<OrvZuRecommendedChannelsWindowPrivate> d;
};

#endif // ORVZURECOMMENDEDCHANNELSWINDOW_H

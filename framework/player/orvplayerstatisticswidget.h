#ifndef ORVPLAYERSTATISTICSWIDGET_H
#define ORVPLAYERSTATISTICSWIDGET_H

#include "orvframework_export.h"

#include <QtWidgets/QWidget>

#include <memory>

class OrvPlayerStatisticsWidgetPrivate;

// An on-screen overlay of the framework player's address, stream statistics
// and audio tracks, refreshed twice a second while shown. Mouse events pass
// through it; no background is painted.
class ORVFRAMEWORK_EXPORT OrvPlayerStatisticsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OrvPlayerStatisticsWidget(QWidget *parent = nullptr);
    ~OrvPlayerStatisticsWidget() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void updateInfo();

private:
    friend class OrvPlayerStatisticsWidgetPrivate;
    std::unique_ptr<OrvPlayerStatisticsWidgetPrivate> d;
};

#endif // ORVPLAYERSTATISTICSWIDGET_H

#ifndef ORVZULOCALFILEPLAYBACKINFOWIDGET_H
#define ORVZULOCALFILEPLAYBACKINFOWIDGET_H

#include <QtCore/QModelIndex>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <memory>

class OrvZuClockWidget;
class OrvZuLocalFilePlaybackInfoWidgetPrivate;

// The panel at the top of the playback window that names the local file
// being played, in one bold line, with a clock at the bottom right.
class OrvZuLocalFilePlaybackInfoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OrvZuLocalFilePlaybackInfoWidget(QWidget *parent = nullptr);
    ~OrvZuLocalFilePlaybackInfoWidget() override;

    void setFileName(const QString &name);
    QString fileName() const;
    QFont fileNameFont() const;
    // Where the file name is drawn.
    QRect fileNameRect() const;
    OrvZuClockWidget *clock() const;

public Q_SLOTS:
    void setContentIndex(const QModelIndex &index);

protected:
    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();
    void updateFileNameFont();

    std::unique_ptr<OrvZuLocalFilePlaybackInfoWidgetPrivate> d;
};

#endif // ORVZULOCALFILEPLAYBACKINFOWIDGET_H

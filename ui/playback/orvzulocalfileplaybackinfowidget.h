#ifndef ORVZULOCALFILEPLAYBACKINFOWIDGET_H
#define ORVZULOCALFILEPLAYBACKINFOWIDGET_H

#include <QtCore/QModelIndex>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <memory>

class OrvZuClockWidget;
class OrvZuLocalFilePlaybackInfoWidgetPrivate;

// The panel at the top of the playback window that names the local file
// being played, in bold, on the lines above the clock at the bottom right
// (two at most).
class OrvZuLocalFilePlaybackInfoWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QFont fileNameFont READ fileNameFont WRITE setFileNameFont)
public:
    explicit OrvZuLocalFilePlaybackInfoWidget(QWidget *parent = nullptr);
    ~OrvZuLocalFilePlaybackInfoWidget() override;

    void setFileName(const QString &name);
    QString fileName() const;
    QFont fileNameFont() const;
    // The style's font for the name; without one, a large bold font of the
    // widget's family.
    void setFileNameFont(const QFont &font);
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

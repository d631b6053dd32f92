#ifndef ORVSCROLLTEXTWIDGET_H
#define ORVSCROLLTEXTWIDGET_H

#include <QtWidgets/QWidget>

#include <memory>

class OrvScrollTextWidgetPrivate;

// One multi-line plain text that moves vertically with a short animation.
// Line feeds are kept as line separators.
class OrvScrollTextWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text)

public:
    explicit OrvScrollTextWidget(QWidget *parent = nullptr);
    ~OrvScrollTextWidget() override;

    QString text() const;
    void setText(const QString &text);
    QSize textSize() const;
    // Where the text stands now, relative to the widget.
    QPoint textPos() const;
    void setAlignment(Qt::Alignment alignment);
    int durationMoving() const;
    void setDurationMoving(int msecs);

public Q_SLOTS:
    // Towards the end of the text when isNext, by distance pixels.
    void moveText(bool isNext, int distance);
    void clear();

Q_SIGNALS:
    void updatedTextSize(const QSize &size);
    void textScrollFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void frameChanged(int frame);

    std::unique_ptr<OrvScrollTextWidgetPrivate> d;
};

#endif // ORVSCROLLTEXTWIDGET_H

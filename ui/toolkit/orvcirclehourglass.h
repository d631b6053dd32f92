#ifndef ORVCIRCLEHOURGLASS_H
#define ORVCIRCLEHOURGLASS_H

#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

// The busy ring: drawn clockwise from twelve o'clock until closed, then
// erased the same way, while visible. Each step repaints at most two
// quarters of the (square) widget. "color" and "penWidth" come from styles.
class OrvCircleHourglass : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(int penWidth READ penWidth WRITE setPenWidth)
public:
    explicit OrvCircleHourglass(QWidget *parent = nullptr);
    ~OrvCircleHourglass() override;

    QColor color() const { return ringColor; }
    void setColor(const QColor &color) { ringColor = color; }
    int penWidth() const { return ringPenWidth; }
    void setPenWidth(int width) { ringPenWidth = width; }
    // One full cycle; takes effect at the next show.
    void setDuration(int msec) { duration = msec; }
    // Fewer than one segment counts as one.
    void setSegmentsCount(int count);
    QRect quarterRectFromAngle(int spanAngle) const;

    int currentStep() const { return step; }
    int stepInterval() const;
    const QVector<int> &spans() const { return spanTable; }

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QVector<int> spanTable;
    int step = 0;
    QColor ringColor = QColor(186, 85, 211, 255);
    int duration = 1500;
    int ringPenWidth = 10;
    int timerId = -1;
};

#endif // ORVCIRCLEHOURGLASS_H

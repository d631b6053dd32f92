#ifndef ROUNDDIGITWIDGET_H
#define ROUNDDIGITWIDGET_H

#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

namespace Zu {

// One digit drawn over a round picture, in the widget's font and the given
// colour; the offset moves the digit down (up when negative) from the
// picture's centre. Its size hint is the picture's size. A negative digit
// shows the picture alone.
class RoundDigitWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RoundDigitWidget(QWidget *parent = nullptr);
    ~RoundDigitWidget() override;

    int digit() const;
    void setDigit(int digit);
    // The text drawn: empty for a negative digit.
    QString text() const;
    QString imagePath() const;
    // A style picture; a missing one leaves the digit alone on a size that
    // fits the text.
    void setImagePath(const QString &path);
    QColor color() const;
    void setColor(const QColor &color);
    int offset() const;
    void setOffset(int offset);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_image;
    QString m_imagePath;
    QColor m_color;
    int m_digit = -1;
    int m_offset = 0;
};

} // namespace Zu

#endif // ROUNDDIGITWIDGET_H

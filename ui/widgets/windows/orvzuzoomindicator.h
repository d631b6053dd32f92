#ifndef ORVZUZOOMINDICATOR_H
#define ORVZUZOOMINDICATOR_H

#include <QtWidgets/QWidget>

class QLabel;
class QPixmap;

// The zoom in use ("x2") with the arrow that tells the picture can be
// moved.
class OrvZuZoomIndicator : public QWidget
{
    Q_OBJECT
public:
    explicit OrvZuZoomIndicator(QWidget *parent = nullptr);
    ~OrvZuZoomIndicator() override;

    void setText(const QString &text);
    QString text() const;
    void setArrowIcon(const QPixmap &icon);
    bool hasArrowIcon() const;
    QLabel *textLabel() const;
    QLabel *arrowLabel() const;

private:
    QLabel *m_text;
    QLabel *m_arrow;
};

#endif // ORVZUZOOMINDICATOR_H

#ifndef ACTIVATIONIMAGEWIDGET_H
#define ACTIVATIONIMAGEWIDGET_H

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

class QLabel;
class QPixmap;

namespace Zu {

// Two pictures side by side with an arrow between them: the device and
// what activates it (a code picture). Pictures are drawn centred in their
// places, at their own size or scaled down to fit; a place whose picture is
// missing or still loading shows the placeholder, fitted the same way. When
// the widget is lower than its places, the strip shrinks to its height.
class ActivationImageWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int contentsSpacing READ contentsSpacing WRITE setContentsSpacing)
    Q_PROPERTY(QSize deviceImageSize READ deviceImageSize WRITE setDeviceImageSize)
    Q_PROPERTY(QSize activationImageSize READ activationImageSize WRITE setActivationImageSize)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder)
public:
    explicit ActivationImageWidget(QWidget *parent = nullptr);

    // The gap on each side of the arrow.
    int contentsSpacing() const;
    void setContentsSpacing(int spacing);
    QSize deviceImageSize() const { return m_deviceSize; }
    void setDeviceImageSize(const QSize &size);
    QSize activationImageSize() const { return m_activationSize; }
    void setActivationImageSize(const QSize &size);
    QString placeholder() const { return m_placeholderUrl; }
    void setPlaceholder(const QString &url);
    void setArrowIcon(const QPixmap &icon);
    // Stored only: the next paint uses them.
    void setDeviceImageUrl(const QString &url);
    void setActivationImageUrl(const QString &url);

    // The places of the two pictures and the arrow label, as laid out.
    QRect deviceImageRect() const { return m_deviceRect; }
    QRect activationImageRect() const { return m_activationRect; }
    QLabel *arrow() const { return m_arrow; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();
    void drawImage(QPainter *painter, const QString &url, const QRect &place);

    int m_contentsSpacing = 0;
    QString m_placeholderUrl;
    QSize m_deviceSize = QSize(0, 0);
    QSize m_activationSize = QSize(0, 0);
    QString m_deviceUrl;
    QString m_activationUrl;
    QRect m_deviceRect = QRect(0, 0, 0, 0);
    QRect m_activationRect = QRect(0, 0, 0, 0);
    QLabel *m_arrow;
};

} // namespace Zu

#endif // ACTIVATIONIMAGEWIDGET_H

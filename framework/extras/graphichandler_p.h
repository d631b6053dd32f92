#ifndef GRAPHICHANDLER_P_H
#define GRAPHICHANDLER_P_H

#include "orvframework_export.h"

#include <QtCore/QEventLoop>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <ctime>
#include <memory>

namespace GraphicHandlerUtil {

// The full-screen test window of the drawing speed test.
class ORVFRAMEWORK_EXPORT Widget : public QWidget
{
public:
    Widget(int stretch, bool accelerated);
    ~Widget() override;

    bool init();
    bool process();

    QString error() const { return m_error; }
    int counter() const { return m_counter; }
    double time() const { return m_time; }
    void geometry(QSize &screen, QSize &image) const;
    // The rectangle the last frame was drawn into.
    QRect lastRect() const { return m_lastRect; }

    static double conv(const timespec &value);
    static double calcDiff(const timespec &first, const timespec &second);
    double calcStretchCoef() const;
    static void updateSideDirection(int &position, int size, int &direction, int limit);
    QRect calcDestRect();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_stretch;
    bool m_accelerated;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    int m_dx = 1;
    int m_dy = 1;
    int m_counter = 0;
    double m_time = 0;
    std::unique_ptr<QImage> m_image;
    QString m_error;
    QEventLoop m_loop;
    int m_paints = 0;
    QRect m_lastRect;
};

} // namespace GraphicHandlerUtil

#endif // GRAPHICHANDLER_P_H

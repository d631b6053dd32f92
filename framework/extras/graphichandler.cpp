#include "extras/graphichandler.h"

#include "core/orvstb.h"
#include "extras/graphichandler_p.h"

#include <QtGui/QPainter>

namespace {
bool monotonicSeconds(double *seconds)
{
    timespec now;
    if (clock_gettime(CLOCK_MONOTONIC, &now) != 0)
        return false;
    *seconds = GraphicHandlerUtil::Widget::conv(now);
    return true;
}

GraphicHandler::Clock &clockSlot()
{
    static GraphicHandler::Clock clock = monotonicSeconds;
    return clock;
}

// Up to 6 significant digits, trailing zeros dropped.
QString generalNumber(double value)
{
    return QString::number(value, 'g', 6);
}
} // namespace

GraphicHandler::GraphicHandler(HttpEventConnector *connector) : HttpCommandHandler(connector)
{
    add<Processor>("speed", &Processor::speed, nullptr);
}

bool GraphicHandler::process(Context &context)
{
    return processWith<Processor>(*this, context);
}

QString GraphicHandler::command(const HttpUtil::Request &request) const
{
    return commandParameter(request);
}

void GraphicHandler::setClock(const Clock &clock)
{
    clockSlot() = clock ? clock : Clock(monotonicSeconds);
}

GraphicHandler::Clock GraphicHandler::clock()
{
    return clockSlot();
}

GraphicHandler::Processor::Processor(GraphicHandler &handler, Context &context) : HttpCommandHandler::Processor(handler, context)
{ }

void GraphicHandler::Processor::speed()
{
    int stretch = 0;
    bool accelerated = false;
    if (extract(QStringLiteral("stretch"), stretch) || extract(QStringLiteral("accelerated"), accelerated))
        return;
    GraphicHandlerUtil::Widget widget(stretch, accelerated);
    if (!widget.init() || !widget.process()) {
        error(1, widget.error());
        return;
    }
    QSize screen;
    QSize image;
    widget.geometry(screen, image);
    param(QStringLiteral("fps")) = generalNumber(widget.counter() / widget.time());
    param(QStringLiteral("screen")) = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    param(QStringLiteral("image")) = QStringLiteral("%1x%2").arg(image.width()).arg(image.height());
}

namespace GraphicHandlerUtil {

Widget::Widget(int stretch, bool accelerated) : QWidget(nullptr), m_stretch(stretch), m_accelerated(accelerated)
{ }

Widget::~Widget() = default;

bool Widget::init()
{
    unsigned int width = 0;
    unsigned int height = 0;
    if (OrvStb *stb = OrvStb::instance())
        stb->graphicResolution(&width, &height);
    if (width == 0 || height == 0) {
        m_error = QStringLiteral("The screen resolution is not defined");
        return false;
    }
    m_width = int(width);
    m_height = int(height);
    setGeometry(0, 0, m_width, m_height);
    if (m_accelerated) {
        m_error = QStringLiteral("OrvDirectFB is not obtained");
        return false;
    }
    auto image = std::make_unique<QImage>(m_width / 4, m_height / 4, QImage::Format_RGB32);
    if (image->isNull()) {
        m_error = QStringLiteral("Cannot allocate the image");
        return false;
    }
    image->fill(QColor(0, 255, 0));
    m_image = std::move(image);
    return true;
}

bool Widget::process()
{
    if (!m_image) {
        m_error = QStringLiteral("No image");
        return false;
    }
    show();
    const GraphicHandler::Clock clock = GraphicHandler::clock();
    double start = 0;
    if (!clock(&start)) {
        m_error = QStringLiteral("could not get the time");
        return false;
    }
    for (bool first = true;; first = false) {
        const int paintsBefore = m_paints;
        repaint();
        // Wait for the window to be really on the screen once.
        if (first && m_paints == paintsBefore)
            m_loop.exec();
        ++m_counter;
        double now = 0;
        if (!clock(&now)) {
            m_error = QStringLiteral("could not get the time");
            return false;
        }
        m_time = now - start;
        if (m_time >= 4.0)
            return true;
    }
}

void Widget::geometry(QSize &screen, QSize &image) const
{
    screen = QSize(m_width, m_height);
    image = m_image ? m_image->size() : QSize(0, 0);
}

double Widget::conv(const timespec &value)
{
    return double(value.tv_sec) + double(value.tv_nsec) / 1e9;
}

double Widget::calcDiff(const timespec &first, const timespec &second)
{
    return conv(second) - conv(first);
}

double Widget::calcStretchCoef() const
{
    if (m_stretch < 0)
        return 0.75;
    if (m_stretch > 0)
        return 1.25;
    return 1.0;
}

void Widget::updateSideDirection(int &position, int size, int &direction, int limit)
{
    if (direction > 0 && position + size > limit) {
        position = limit - size;
        direction = -1;
    } else if (direction <= 0 && position < 0) {
        position = 0;
        direction = 1;
    }
}

QRect Widget::calcDestRect()
{
    const double coefficient = calcStretchCoef();
    const int w = int(m_image->width() * coefficient + 0.5);
    const int h = int(m_image->height() * coefficient + 0.5);
    updateSideDirection(m_x, w, m_dx, width());
    updateSideDirection(m_y, h, m_dy, height());
    return QRect(m_x, m_y, w, h);
}

void Widget::paintEvent(QPaintEvent *)
{
    ++m_paints;
    if (m_image) {
        m_lastRect = calcDestRect();
        QPainter painter(this);
        painter.drawImage(m_lastRect, *m_image);
        m_x += m_dx;
        m_y += m_dy;
    }
    if (m_loop.isRunning())
        m_loop.exit(0);
}

} // namespace GraphicHandlerUtil

#include "moc_graphichandler.cpp"

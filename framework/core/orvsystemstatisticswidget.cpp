#include "core/orvsystemstatisticswidget.h"

#include "core/orvsystemstatistic.h"

#include <QtCore/QDebug>
#include <QtCore/QTimer>
#include <QtGui/QPainter>

namespace {

void appendBounded(QQueue<int> &queue, int value, int limit)
{
    queue.enqueue(value);
    while (queue.size() > limit && !queue.isEmpty())
        queue.dequeue();
}

void drawGraph(QPainter &painter, const QQueue<int> &queue, const QColor &color, int width, int height)
{
    if (queue.isEmpty())
        return;
    painter.setPen(color);
    const int n = int(queue.size());
    QPoint previous;
    for (int i = 0; i < n; ++i) {
        const QPoint point(width - n + i, int(height * (1 - queue.at(i) / 100.0)));
        if (i > 0)
            painter.drawLine(previous, point);
        previous = point;
    }
}

} // namespace

OrvSystemStatisticsWidget::OrvSystemStatisticsWidget(QWidget *parent)
    : QWidget(parent,
              Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("StatisticsWidget"));
    m_font = QFont(QStringLiteral("Franklin Gothic Medium Cond"), 16, QFont::Normal, false);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &OrvSystemStatisticsWidget::updateStatistics);
    if (OrvSystemStatistic *statistic = OrvSystemStatistic::instance())
        statistic->start();
}

OrvSystemStatisticsWidget::~OrvSystemStatisticsWidget() = default;

bool OrvSystemStatisticsWidget::event(QEvent *event)
{
    return QWidget::event(event);
}

void OrvSystemStatisticsWidget::showEvent(QShowEvent *event)
{
    qDebug() << "virtual void OrvSystemStatisticsWidget::showEvent(QShowEvent*)";
    m_timer->start();
    QWidget::showEvent(event);
}

void OrvSystemStatisticsWidget::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    qDebug() << "virtual void OrvSystemStatisticsWidget::hideEvent(QHideEvent*)";
    m_cpu.clear();
    m_memory.clear();
    m_avMemory.clear();
    QWidget::hideEvent(event);
}

void OrvSystemStatisticsWidget::updateStatistics()
{
    qDebug() << "void OrvSystemStatisticsWidget::updateStatistics()";
    OrvSystemStatistic *statistic = OrvSystemStatistic::instance();
    const int period = m_timer->interval() / 1000;
    const int limit = width();
    const int cpu = statistic ? statistic->cpuUsage(period) : -1;
    const int memory = statistic ? statistic->memUsage(period) : -1;
    const int avMemory = statistic ? statistic->avMemUsage(period) : -1;
    appendBounded(m_cpu, cpu, limit);
    appendBounded(m_memory, memory, limit);
    appendBounded(m_avMemory, qMax(0, avMemory), limit);
    raise();
    update();
}

void OrvSystemStatisticsWidget::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.fillRect(rect(), QColor(16, 16, 16, 224));
    painter.setPen(Qt::lightGray);
    for (int i = 0; i < 5; ++i) {
        const int y = int(h / 5.0 * i);
        painter.drawLine(0, y, w, y);
    }
    painter.drawLine(0, h - 1, w, h - 1);

    drawGraph(painter, m_avMemory, Qt::green, w, h);
    drawGraph(painter, m_memory, Qt::yellow, w, h);
    drawGraph(painter, m_cpu, Qt::red, w, h);

    OrvSystemStatistic *statistic = OrvSystemStatistic::instance();
    const int cpu = statistic ? statistic->cpuUsage(10) : -1;
    const int memory = statistic ? statistic->memUsage(10) : -1;
    const int avMemory = statistic ? statistic->avMemUsage(10) : -1;
    painter.setFont(m_font);
    const struct
    {
        QColor color;
        QString text;
    } lines[] = {
        {Qt::red, QStringLiteral("-- CPU") + QStringLiteral(" ( %1 %)").arg(cpu)},
        {Qt::yellow, QStringLiteral("-- Memory") + QStringLiteral(" ( %1 %)").arg(memory)},
        {Qt::green, QStringLiteral("-- A/V Memory") + QStringLiteral(" ( %1 %)").arg(avMemory)},
    };
    int top = 0;
    for (const auto &line : lines) {
        painter.setPen(line.color);
        const QRect bounds = painter.boundingRect(QRect(0, top, w, h), Qt::AlignLeft | Qt::AlignTop, line.text);
        painter.drawText(bounds, Qt::AlignLeft | Qt::AlignTop, line.text);
        top = bounds.bottom() + 4;
    }
}

#include "moc_orvsystemstatisticswidget.cpp"

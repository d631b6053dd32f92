#ifndef ORVSYSTEMSTATISTICSWIDGET_H
#define ORVSYSTEMSTATISTICSWIDGET_H

#include <QtCore/QQueue>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

class QTimer;

// On-screen graph of CPU, memory and audio/video memory use, toggled by the
// service key combination.
class OrvSystemStatisticsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OrvSystemStatisticsWidget(QWidget *parent = nullptr);
    ~OrvSystemStatisticsWidget() override;

    const QQueue<int> &cpuValues() const { return m_cpu; }
    const QQueue<int> &memoryValues() const { return m_memory; }
    const QQueue<int> &avMemoryValues() const { return m_avMemory; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private Q_SLOTS:
    void updateStatistics();

private:
    QTimer *m_timer;
    QFont m_font;
    QQueue<int> m_cpu;
    QQueue<int> m_memory;
    QQueue<int> m_avMemory;
};

#endif // ORVSYSTEMSTATISTICSWIDGET_H

#ifndef ORVZUCLOCKWIDGET_H
#define ORVZUCLOCKWIDGET_H

#include <QtWidgets/QWidget>

class QPixmap;
class QTimer;

// The clock of the screens' headers: the application time in its format
// ("hh:mm" unless set), with the one default icon that the main window
// sets once its style is loaded in front of it. It repaints every second
// while shown, and asks its owner for a new place (a layout request) when
// the text needs another size.
class OrvZuClockWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OrvZuClockWidget(QWidget *parent = nullptr);
    ~OrvZuClockWidget() override;

    // Not owned; null when none is set.
    static void setDefaultIcon(QPixmap *icon);
    static QPixmap *defaultIcon();

    void setIconEnabled(bool enabled);
    bool isIconEnabled() const;
    void setDateTimeFormat(const QString &format);
    QString dateTimeFormat() const;
    void setTextAlignment(Qt::Alignment alignment);
    Qt::Alignment textAlignment() const;
    // What the clock shows now.
    QString text() const;

    // The text's height and the styled width, never narrower than the time
    // and its icon.
    void fitToContents();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Repaints; a text that asks for another size (a new day, month names
    // of another language) asks the owner for another place.
    void refresh();

    QTimer *m_timer;
    QSize m_lastHint;
    QString m_format = QStringLiteral("hh:mm");
    Qt::Alignment m_alignment = Qt::AlignRight | Qt::AlignVCenter;
    bool m_iconEnabled = true;
};

#endif // ORVZUCLOCKWIDGET_H

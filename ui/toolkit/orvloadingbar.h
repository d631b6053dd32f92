#ifndef ORVLOADINGBAR_H
#define ORVLOADINGBAR_H

#include <QtWidgets/QWidget>

#include <memory>

class OrvLoadingBarPrivate;

// An indeterminate progress bar: the texture of the palette's Window brush
// slides left by animationStep pixels every 60 ms between start() and
// stop(). Only the uncovered strip is repainted; a tick that comes before
// the previous scroll was painted is skipped.
class OrvLoadingBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int animationStep READ animationStep WRITE setAnimationStep)
    Q_PROPERTY(int frameWidth READ frameWidth WRITE setFrameWidth)

public:
    explicit OrvLoadingBar(QWidget *parent = nullptr);
    ~OrvLoadingBar() override;

    void start();
    void stop();
    bool isRunning() const;
    int animationStep() const;
    void setAnimationStep(int step);
    int frameWidth() const;
    void setFrameWidth(int width);
    // How far the pattern has moved, modulo its width.
    int offset() const;
    bool isScrollPending() const;

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateInnerRect();

    std::unique_ptr<OrvLoadingBarPrivate> d;
};

#endif // ORVLOADINGBAR_H

#ifndef ORVMOVEANIMATION_H
#define ORVMOVEANIMATION_H

#include <QtWidgets/QWidget>

#include <memory>

class OrvAnimationLock;
class OrvMoveAnimationPrivate;

// Moves widgets by moving one picture of each over this widget, scrolling
// its pixels step by step; the real widgets are hidden at the start and
// stay hidden afterwards (the caller moves and shows them). Pictures come
// from the screen where the widget is on it, otherwise the widget renders
// itself. The lock, when given, is held while the animation runs.
class OrvMoveAnimation : public QWidget
{
    Q_OBJECT
public:
    enum Direction {
        Forward = 0,
        Backward = 1
    };

    explicit OrvMoveAnimation(QWidget *parent = nullptr);
    OrvMoveAnimation(OrvAnimationLock *lock, QWidget *parent = nullptr);
    ~OrvMoveAnimation() override;

    Direction direction() const;
    void setDirection(Direction direction);
    int duration() const;
    void setDuration(int milliseconds);
    int updateInterval() const;
    void setUpdateInterval(int milliseconds);

    // Points in this widget's coordinates.
    void addWidget(QWidget *widget, const QPoint &from, const QPoint &to);
    void clear();
    bool inAnimation() const;

    // Whether users animate moves at all (they choose; the animation itself
    // does not read it).
    static bool animationEnabled();
    static void setAnimationEnabled(bool enabled);
    static void setDefaultUpdateInterval(int milliseconds);

public Q_SLOTS:
    void start();

Q_SIGNALS:
    void finished();

protected:
    void paintEvent(QPaintEvent *event) override;

    std::unique_ptr<OrvMoveAnimationPrivate> d;

private:
    friend class OrvMoveAnimationPrivate;
};

#endif // ORVMOVEANIMATION_H

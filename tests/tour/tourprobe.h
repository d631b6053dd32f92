#ifndef TOURPROBE_H
#define TOURPROBE_H

#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

class QNetworkReply;
class QWidget;

// Reads the running program's state for the tour: the active module and
// stack from the module controller, the focused element, a named object's
// property (see TourExpectation for the subjects). Found by class and
// object names, so it works in any program with such objects.
class TourProbe
{
public:
    // The program's main window: the top-level widget that holds the module
    // controller, else the visible one named "MainWindow".
    QWidget *mainWindow();
    QString read(const QString &subject);

private:
    QObject *moduleController();
    QObject *findNamed(const QString &name);
    QObject *findUnder(QObject *parent, const QString &name);

    QPointer<QObject> m_controller;
    QPointer<QWidget> m_window;
};

// Watches the program's own events to tell when it has done what a key set
// off: windows painting, network replies in flight (but a long poll, such
// as the push channel's, open for longer than a screen takes to load),
// short single-shot timers of the windows (a list's delayed selection,
// which loads its pictures) still pending.
class TourActivity : public QObject
{
    Q_OBJECT
public:
    explicit TourActivity(QObject *parent = nullptr);
    ~TourActivity() override;

    // What keeps the program busy now ("" when quiet), for the log.
    QString busyWith(int quietMs, bool timers);
    // Nothing painted for quietMs, no reply in flight and, with timers, no
    // short timer pending. Between keys the timers run on: a number typed
    // digit by digit waits for the next digit with one.
    bool quiet(int quietMs, bool timers);
    int repliesInFlight();
    // A reply open longer is a long poll, not part of what a key set off.
    static const int longPollMs = 5000;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QObject *shortTimerPending() const;

    struct Reply
    {
        QPointer<QNetworkReply> reply;
        QElapsedTimer age;
    };

    QElapsedTimer m_sincePaint;
    QList<Reply> m_replies;
};

// The text an element shows: a list's current row, a button's caption, a
// label's or an input's text, else its "currentButtonText" or "text".
QString tourElementText(QObject *object);

#endif // TOURPROBE_H

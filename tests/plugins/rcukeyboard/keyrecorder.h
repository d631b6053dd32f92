#ifndef KEYRECORDER_H
#define KEYRECORDER_H

#include <QtGui/QKeyEvent>
#include <QtWidgets/QWidget>

// A focusable widget that notes every key event it receives.
class KeyRecorder : public QWidget
{
public:
    struct Entry
    {
        int key;
        bool press;
        bool autoRepeat;
        bool operator==(const Entry &o) const { return key == o.key && press == o.press && autoRepeat == o.autoRepeat; }
    };

    KeyRecorder() { setFocusPolicy(Qt::StrongFocus); }

    QList<Entry> entries;

protected:
    void keyPressEvent(QKeyEvent *event) override { entries.append({event->key(), true, event->isAutoRepeat()}); }
    void keyReleaseEvent(QKeyEvent *event) override { entries.append({event->key(), false, event->isAutoRepeat()}); }
};

inline char *toString(const KeyRecorder::Entry &e)
{
    return qstrdup(
        QByteArray("{0x" + QByteArray::number(e.key, 16) + (e.press ? " press" : " release") + (e.autoRepeat ? " repeat}" : "}"))
            .constData());
}

#endif // KEYRECORDER_H

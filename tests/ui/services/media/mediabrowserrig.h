#ifndef MEDIABROWSERRIG_H
#define MEDIABROWSERRIG_H

// Shared by the media browser tests: an active top-level window standing in
// for the main window, a key recorder as the browser's parent, and pictures
// written to a folder.

#include <QtCore/QDir>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

class MediaBrowserHost : public QWidget
{
public:
    MediaBrowserHost() { resize(1280, 720); }
    QList<int> keys;

    bool showActive()
    {
        show();
        QApplication::setActiveWindow(this);
        return QTest::qWaitForWindowActive(this);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

inline bool writeMediaPicture(const QString &path, int width, int height, Qt::GlobalColor color = Qt::darkCyan)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image.save(path);
}

#endif // MEDIABROWSERRIG_H

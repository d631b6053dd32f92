#ifndef MEDIABROWSERRIG_H
#define MEDIABROWSERRIG_H

// Shared by the media browser tests: an active top-level window standing in
// for the main window, a key recorder as the browser's parent, pictures
// written to a folder, and files whose names are not UTF-8.

#include <QtCore/QDir>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <fcntl.h>
#include <unistd.h>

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

    // The module's browser made, shown at full size in this window and the
    // module activated, as the module controller does.
    template<class Module> bool showModule(Module &module)
    {
        module.initView(this);
        module.browser()->setGeometry(0, 0, 1280, 720);
        module.browser()->show();
        if (!showActive())
            return false;
        module.activate();
        return true;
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

// Files named by raw bytes, which need not be UTF-8. QDir cannot name such a
// file back to the disk, so a temporary folder holding one is never removed:
// they are removed with this object, which is declared after the folder.
class RawNameFiles
{
public:
    RawNameFiles() = default;
    RawNameFiles(const RawNameFiles &) = delete;
    RawNameFiles &operator=(const RawNameFiles &) = delete;
    ~RawNameFiles()
    {
        for (const QByteArray &path : std::as_const(m_paths))
            ::unlink(path.constData());
    }

    bool write(const QByteArray &path, const QByteArray &content = QByteArray())
    {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        m_paths.append(path);
        const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
        return ::close(fd) == 0 && written;
    }

private:
    QList<QByteArray> m_paths;
};

#endif // MEDIABROWSERRIG_H

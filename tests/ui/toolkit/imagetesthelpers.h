#ifndef IMAGETESTHELPERS_H
#define IMAGETESTHELPERS_H

// Small images written by Qt, and a listener that records what it is told.

#include "toolkit/iimageprovider.h"
#include "toolkit/imagelistener.h"
#include "toolkit/orvimagerequest.h"

#include <QtCore/QBuffer>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QImage>

inline QByteArray encodedImage(const QSize &size, const char *format, const QColor &color = Qt::red)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Pictures by URL, at hand at once; an unknown URL is still loading.
class MapProvider : public IImageProvider
{
public:
    QHash<QString, QImage> images;
    QStringList asked;
    QList<OrvImageRequest> requests;
    QImage *requestImage(const OrvImageRequest &request) override
    {
        asked << request.url();
        requests << request;
        auto it = images.find(request.url());
        return it == images.end() ? nullptr : &it.value();
    }
    // The picture arrives: every request for it hears so.
    void deliver(const QString &url, const QImage &image)
    {
        images.insert(url, image);
        for (const OrvImageRequest &request : std::as_const(requests)) {
            if (request.url() == url)
                request.notifyImageReady();
        }
    }
};

class RecordingListener : public ImageListener
{
public:
    RecordingListener(const QString &name, QStringList *log, QObject *target = nullptr)
        : ImageListener(CustomListener)
        , m_name(name)
        , m_log(log)
        , m_target(target)
    { }
    ~RecordingListener() override
    {
        if (deleted)
            *deleted = true;
    }
    void onImageReady() override { m_log->append(m_name + QStringLiteral(":ready")); }
    void onImageError() override { m_log->append(m_name + QStringLiteral(":error")); }
    QObject *target() const override { return m_target; }

    bool *deleted = nullptr;

private:
    QString m_name;
    QStringList *m_log;
    QObject *m_target;
};

#endif // IMAGETESTHELPERS_H

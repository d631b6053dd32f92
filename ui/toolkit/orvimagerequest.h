#ifndef ORVIMAGEREQUEST_H
#define ORVIMAGEREQUEST_H

#include "toolkit/imagelistener.h"
#include "toolkit/orvimageacceleration.h"

#include <QtCore/QByteArray>
#include <QtCore/QSharedPointer>
#include <QtCore/QSize>
#include <QtCore/QString>

class QModelIndex;
class QObject;
class QPersistentModelIndex;

// One image asked for: its path, how it is wanted, and the listener told
// when it arrives. Copies share the listener, deleted with the last copy.
class OrvImageRequest
{
public:
    class Builder;

    OrvImageRequest();
    explicit OrvImageRequest(const QString &url);
    OrvImageRequest(const QString &url, const QSize &size);
    OrvImageRequest(const QSize &size, const QPersistentModelIndex &index);

    QString url() const { return m_url; }
    QSize size() const { return m_size; }
    Qt::AspectRatioMode aspectRatioMode() const { return m_aspectRatioMode; }
    Orv::ImageAcceleration imageAcceleration() const { return m_imageAcceleration; }
    bool loadingAllowed() const { return m_loadingAllowed; }
    bool needAsyncRead() const { return m_needAsyncRead; }
    short cacheIndex() const { return m_cacheIndex; }
    QSharedPointer<ImageListener> listener() const { return m_listener; }

    void notifyImageReady() const;
    void notifyImageError() const;

private:
    QString m_url;
    QSize m_size;
    Qt::AspectRatioMode m_aspectRatioMode = Qt::KeepAspectRatio;
    Orv::ImageAcceleration m_imageAcceleration = Orv::DefaultImageAcceleration;
    bool m_loadingAllowed = true;
    bool m_needAsyncRead = true;
    short m_cacheIndex = 0;
    QSharedPointer<ImageListener> m_listener;
};

// A request filled in by chained setters.
class OrvImageRequest::Builder
{
public:
    Builder &url(const QString &url);
    Builder &size(const QSize &size);
    Builder &aspectRatioMode(Qt::AspectRatioMode mode);
    Builder &imageAcceleration(Orv::ImageAcceleration acceleration);
    Builder &loadingAllowed(bool allowed);
    Builder &denyLoading();
    Builder &needAsyncRead(bool async);
    Builder &cacheIndex(short index);
    Builder &listener(QSharedPointer<ImageListener> listener);
    // Takes ownership.
    Builder &listener(ImageListener *listener);
    Builder &callback(QObject *target, const QByteArray &method);
    Builder &callback(QObject *target, const QByteArray &method, const QModelIndex &index);
    Builder &modelIndexNoCallback(const QModelIndex &index);
    OrvImageRequest build() const { return m_request; }

private:
    OrvImageRequest m_request;
};

#endif // ORVIMAGEREQUEST_H

#include "toolkit/orvimagerequest.h"

#include "toolkit/iimageprovider.h"
#include "toolkit/metacallbackimagelistener.h"

IImageProvider::~IImageProvider() = default;

OrvImageRequest::OrvImageRequest() : m_size(-1, -1)
{ }

OrvImageRequest::OrvImageRequest(const QString &url) : m_url(url), m_size(-1, -1)
{ }

OrvImageRequest::OrvImageRequest(const QString &url, const QSize &size) : m_url(url), m_size(size)
{ }

OrvImageRequest::OrvImageRequest(const QSize &size, const QPersistentModelIndex &index)
    : m_size(size)
    , m_listener(new MetacallbackImageListener(QModelIndex(index)))
{ }

void OrvImageRequest::notifyImageReady() const
{
    if (m_listener)
        m_listener->onImageReady();
}

void OrvImageRequest::notifyImageError() const
{
    if (m_listener)
        m_listener->onImageError();
}

OrvImageRequest::Builder &OrvImageRequest::Builder::url(const QString &url)
{
    m_request.m_url = url;
    return *this;
}

OrvImageRequest::Builder &OrvImageRequest::Builder::size(const QSize &size)
{
    m_request.m_size = size;
    return *this;
}

OrvImageRequest::Builder &OrvImageRequest::Builder::aspectRatioMode(Qt::AspectRatioMode mode)
{
    m_request.m_aspectRatioMode = mode;
    return *this;
}

OrvImageRequest::Builder &OrvImageRequest::Builder::imageAcceleration(Orv::ImageAcceleration acceleration)
{
    m_request.m_imageAcceleration = acceleration;
    return *this;
}

OrvImageRequest::Builder &OrvImageRequest::Builder::loadingAllowed(bool allowed)
{
    m_request.m_loadingAllowed = allowed;
    return *this;
}

OrvImageRequest::Builder &OrvImageRequest::Builder::denyLoading()
{
    return loadingAllowed(false);
}

OrvImageRequest::Builder &OrvImageRequest::Builder::needAsyncRead(bool async)
{
    m_request.m_needAsyncRead = async;
    return *this;
}

OrvImageRequest::Builder &OrvImageRequest::Builder::cacheIndex(short index)
{
    m_request.m_cacheIndex = index;
    return *this;
}

OrvImageRequest::Builder &OrvImageRequest::Builder::listener(QSharedPointer<ImageListener> listener)
{
    m_request.m_listener = listener;
    return *this;
}

OrvImageRequest::Builder &OrvImageRequest::Builder::listener(ImageListener *listener)
{
    m_request.m_listener = QSharedPointer<ImageListener>(listener);
    return *this;
}

OrvImageRequest::Builder &OrvImageRequest::Builder::callback(QObject *target, const QByteArray &method)
{
    return listener(new MetacallbackImageListener(target, method));
}

OrvImageRequest::Builder &OrvImageRequest::Builder::callback(QObject *target, const QByteArray &method, const QModelIndex &index)
{
    return listener(new MetacallbackImageListener(target, method, index));
}

OrvImageRequest::Builder &OrvImageRequest::Builder::modelIndexNoCallback(const QModelIndex &index)
{
    return listener(new MetacallbackImageListener(index));
}

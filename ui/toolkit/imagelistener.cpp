#include "toolkit/imagelistener.h"

#include "toolkit/metacallbackimagelistener.h"
#include "toolkit/updategeometryandwidgetwhenimageready.h"
#include "toolkit/updatewidgetwhenimageready.h"

#include <QtCore/QMetaObject>
#include <QtWidgets/QWidget>

ImageListener::ImageListener(Type type) : m_type(type)
{ }

ImageListener::~ImageListener() = default;

void ImageListener::onImageError()
{ }

MetacallbackImageListener::MetacallbackImageListener(QObject *target, const QByteArray &method)
    : ImageListener(MetacallbackListener)
    , m_target(target)
    , m_rawTarget(target)
    , m_method(method)
{ }

MetacallbackImageListener::MetacallbackImageListener(QObject *target, const QByteArray &method, const QModelIndex &index)
    : ImageListener(MetacallbackListener)
    , m_target(target)
    , m_rawTarget(target)
    , m_method(method)
    , m_index(index)
{ }

MetacallbackImageListener::MetacallbackImageListener(const QModelIndex &index)
    : ImageListener(MetacallbackListener)
    , m_index(index)
{ }

void MetacallbackImageListener::onImageReady()
{
    invokeMetacallback();
}

QObject *MetacallbackImageListener::target() const
{
    // The raw pointer: cancelling compares identities, also of a target
    // that is being destroyed.
    return m_rawTarget;
}

bool MetacallbackImageListener::hasParamsForCallback() const
{
    return m_rawTarget && !m_method.isEmpty();
}

void MetacallbackImageListener::invokeMetacallback() const
{
    if (!hasParamsForCallback() || !m_target)
        return;
    if (m_index.isValid()) {
        const QModelIndex index = m_index;
        QMetaObject::invokeMethod(m_target.data(), m_method.constData(), Qt::AutoConnection, Q_ARG(QModelIndex, index));
    } else {
        QMetaObject::invokeMethod(m_target.data(), m_method.constData(), Qt::AutoConnection);
    }
}

UpdateWidgetWhenImageReady::UpdateWidgetWhenImageReady(QWidget *widget)
    : ImageListener(UpdateWidgetListener)
    , m_widget(widget)
    , m_rawWidget(widget)
{ }

UpdateWidgetWhenImageReady::UpdateWidgetWhenImageReady(Type type, QWidget *widget)
    : ImageListener(type)
    , m_widget(widget)
    , m_rawWidget(widget)
{ }

void UpdateWidgetWhenImageReady::onImageReady()
{
    if (m_widget)
        m_widget->update();
}

QObject *UpdateWidgetWhenImageReady::target() const
{
    return m_rawWidget;
}

QWidget *UpdateWidgetWhenImageReady::widget() const
{
    return m_widget.data();
}

UpdateGeometryAndWidgetWhenImageReady::UpdateGeometryAndWidgetWhenImageReady(QWidget *widget)
    : UpdateWidgetWhenImageReady(UpdateGeometryAndWidgetListener, widget)
{ }

void UpdateGeometryAndWidgetWhenImageReady::onImageReady()
{
    if (QWidget *w = widget()) {
        w->updateGeometry();
        w->update();
    }
}

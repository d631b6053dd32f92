#ifndef METACALLBACKIMAGELISTENER_H
#define METACALLBACKIMAGELISTENER_H

#include "toolkit/imagelistener.h"

#include <QtCore/QByteArray>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>

// Invokes a method by name on its target (automatic connection), with the
// model index as the one argument when the index is valid.
class MetacallbackImageListener : public ImageListener
{
public:
    MetacallbackImageListener(QObject *target, const QByteArray &method);
    MetacallbackImageListener(QObject *target, const QByteArray &method, const QModelIndex &index);
    explicit MetacallbackImageListener(const QModelIndex &index);

    void onImageReady() override;
    QObject *target() const override;

    QModelIndex modelIndex() const { return m_index; }
    bool hasParamsForCallback() const;
    void invokeMetacallback() const;

private:
    // Guarded: a widget may go before the storage cancels its requests.
    QPointer<QObject> m_target;
    QObject *m_rawTarget = nullptr;
    QByteArray m_method;
    QPersistentModelIndex m_index;
};

#endif // METACALLBACKIMAGELISTENER_H

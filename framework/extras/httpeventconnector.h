#ifndef HTTPEVENTCONNECTOR_H
#define HTTPEVENTCONNECTOR_H

#include "orvframework_export.h"

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QVariant>

// What a command group asks of the object that created it: the two requests
// only the host program can fulfil.
class ORVFRAMEWORK_EXPORT HttpEventConnector
{
public:
    virtual ~HttpEventConnector();
    virtual void doUiVisibilityChanged(bool nowVisible) = 0;
    virtual void doPlayStream(QString urlStr, QMap<QString, QVariant> options) = 0;
};

#endif // HTTPEVENTCONNECTOR_H

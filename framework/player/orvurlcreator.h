#ifndef ORVURLCREATOR_H
#define ORVURLCREATOR_H

#include "orvframework_export.h"

class QDateTime;
class QUrl;

// Lets the device player have stream addresses set, accepted and modified
// (by a position pair or a time range) by whoever plays them. The player
// that receives one through setUrlCreatorDelegate owns it and deletes it
// through this interface.
class ORVFRAMEWORK_EXPORT OrvUrlCreator
{
public:
    virtual ~OrvUrlCreator() = default;

    virtual void setUrl(const QUrl &url) = 0;
    virtual bool urlAccepted() const = 0;
    virtual bool isPauseLive() const = 0;
    virtual bool modifyUrl(double from, double to) = 0;
    virtual bool modifyUrl(const QDateTime &from, const QDateTime &to) = 0;
    // Blocks for at most timeout milliseconds.
    virtual QUrl waitForUrl(int timeout) = 0;
    // The creator's own time-out for waitForUrl in milliseconds; negative
    // for none, so that the caller's applies.
    virtual int waitForUrlTimeout() const = 0;
};

#endif // ORVURLCREATOR_H

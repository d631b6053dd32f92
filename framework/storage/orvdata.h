#ifndef ORVDATA_H
#define ORVDATA_H

#include "orvframework_export.h"

#include "core/orvid.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QVariant>

class OrvDataProvider;

// A counted, identified piece of data shown by list views. A count of 0 means
// one holder; decRef() below that deletes the object.
class ORVFRAMEWORK_EXPORT OrvData
{
public:
    OrvData();
    virtual ~OrvData();

    virtual int size() const;
    virtual bool checkFilter(const QList<QPair<int, QVariant>> &filter, const OrvDataProvider *provider) const;
    virtual int hashKey(const QString &key) const;
    virtual bool lessThan(const OrvData &other, int column) const;
    virtual void assign(const OrvData &other) = 0;
    virtual bool compare(const OrvData &other) const;
    virtual OrvData *clone() const = 0;
    virtual const char *className() const = 0;

    void decRef() const;

    OrvId id() const { return m_id; }
    int refCount() const { return m_refCount; }

protected:
    OrvData(const OrvData &) = default;
    OrvData &operator=(const OrvData &) = default;

    mutable int m_refCount = 0;
    OrvId m_id;
};

#endif // ORVDATA_H

#include "toolkit/orvimagecache.h"

#include "infrastructure/helpers/orvwidgethelpers.h"

#include <QtCore/QHash>
#include <QtGui/QImage>

#include <list>

struct OrvImageCache::Private
{
    struct Entry
    {
        QImage *image;
        qint64 cost;
        std::list<QString>::iterator position;
    };
    qint64 maxCost = 0;
    qint64 totalCost = 0;
    std::list<QString> order; // most recently used first
    QHash<QString, Entry> entries;

    void drop(QHash<QString, Entry>::iterator it)
    {
        totalCost -= it->cost;
        order.erase(it->position);
        delete it->image;
        entries.erase(it);
    }

    void trim(qint64 budget)
    {
        while (totalCost > budget && !order.empty())
            drop(entries.find(order.back()));
    }
};

OrvImageCache::OrvImageCache(qint64 maxCost) : d(new Private)
{
    d->maxCost = maxCost;
}

OrvImageCache::~OrvImageCache()
{
    clear();
}

bool OrvImageCache::insert(const QString &key, QImage *image)
{
    if (!image)
        return false;
    remove(key);
    const qint64 cost = byteCount(image);
    if (cost > d->maxCost) {
        delete image;
        return false;
    }
    d->trim(d->maxCost - cost);
    d->order.push_front(key);
    d->entries.insert(key, Private::Entry{image, cost, d->order.begin()});
    d->totalCost += cost;
    return true;
}

QImage *OrvImageCache::object(const QString &key)
{
    auto it = d->entries.find(key);
    if (it == d->entries.end())
        return nullptr;
    d->order.splice(d->order.begin(), d->order, it->position);
    return it->image;
}

QImage *OrvImageCache::peek(const QString &key) const
{
    auto it = d->entries.constFind(key);
    return it == d->entries.constEnd() ? nullptr : it->image;
}

bool OrvImageCache::contains(const QString &key) const
{
    return d->entries.contains(key);
}

bool OrvImageCache::remove(const QString &key)
{
    auto it = d->entries.find(key);
    if (it == d->entries.end())
        return false;
    d->drop(it);
    return true;
}

void OrvImageCache::clear()
{
    d->trim(-1);
}

qint64 OrvImageCache::maxCost() const
{
    return d->maxCost;
}

void OrvImageCache::setMaxCost(qint64 maxCost)
{
    d->maxCost = maxCost;
    d->trim(maxCost);
}

qint64 OrvImageCache::totalCost() const
{
    return d->totalCost;
}

int OrvImageCache::count() const
{
    return int(d->entries.size());
}

QStringList OrvImageCache::keys() const
{
    return QStringList(d->order.begin(), d->order.end());
}

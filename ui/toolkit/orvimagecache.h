#ifndef ORVIMAGECACHE_H
#define ORVIMAGECACHE_H

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QImage;

// A least-recently-used cache of owned images weighed by their byte count
// against a byte budget. An image larger than the whole budget is deleted
// at once and not stored. Images handed out stay valid only until the
// cache evicts or drops them: callers use them at once.
class OrvImageCache
{
public:
    explicit OrvImageCache(qint64 maxCost = 0);
    ~OrvImageCache();
    OrvImageCache(const OrvImageCache &) = delete;
    OrvImageCache &operator=(const OrvImageCache &) = delete;

    // Takes the image; false when it was refused (and deleted).
    bool insert(const QString &key, QImage *image);
    // Makes the entry the most recently used.
    QImage *object(const QString &key);
    // Looks without changing the order of eviction.
    QImage *peek(const QString &key) const;
    bool contains(const QString &key) const;
    bool remove(const QString &key);
    void clear();

    qint64 maxCost() const;
    // Evicts at once down to the new budget.
    void setMaxCost(qint64 maxCost);
    qint64 totalCost() const;
    int count() const;
    // Most recently used first.
    QStringList keys() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif // ORVIMAGECACHE_H

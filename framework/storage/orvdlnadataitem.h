#ifndef ORVDLNADATAITEM_H
#define ORVDLNADATAITEM_H

#include "storage/orvdataitem.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QPointer>

#include <memory>

class OrvDlnaClientData;

// A node of the media-server tree. A node owns its children. Whoever deletes
// a node calls its aboutToDestroy() first; the destructor does so for every
// node below. A node joins the client data's index only when its queued
// announcement is delivered, so the event loop must run after creation.
class ORVFRAMEWORK_EXPORT OrvDlnaDataItem : public OrvDataItem
{
public:
    // Type codes of type().
    enum {
        UnusedType = 0,
        DeviceType = 1,
        RootType = 2,
        FolderType = 3,
        VideoType = 4,
        ImageType = 5,
        AudioType = 6,
        PlainType = 7
    };

    OrvDlnaDataItem();
    ~OrvDlnaDataItem() override;

    virtual void aboutToDestroy();
    virtual int type() const;
    virtual QString name() const;
    virtual void browse();
    virtual bool isVisible() const;

    bool lessThan(const OrvData &other, int column) const override;
    bool checkFilter(const QList<QPair<int, QVariant>> &filter, const OrvDataProvider *provider) const override;
    int hashKey(const QString &key) const override;
    // Copies every field, the child pointers included; the copy does not own
    // those children (see clone()).
    void assign(const OrvData &other) override;
    // A detached copy with the same id; it shares no ownership of children.
    OrvData *clone() const override;
    const char *className() const override;
    void setType(ItemType type) override;
    ItemType getType() const override;
    QString getLabel() const override;
    void setLabel(const QString &label) override;
    void addData(const QString &key, void *value) override;
    void *getData(const QString &key) const override;
    // Points into one text shared by all items; copy it before the next call.
    const QString *getStringData(const QString &key) const override;
    bool hasData(QString key) const override;
    void clearData() override;

    const QList<OrvDlnaDataItem *> &children() const { return m_children; }
    OrvDlnaDataItem *parent() const { return m_parent; }
    void setParent(OrvDlnaDataItem *parent) { m_parent = parent; }
    OrvDlnaClientData *dlnaClientData() const;
    void setClientData(OrvDlnaClientData *clientData);
    void addChild(OrvDlnaDataItem *child);
    void removeChild(OrvDlnaDataItem *child);
    bool hasChild(const OrvId &id) const;
    // Destroys every child but the first, which keeps its subtree.
    void clearAllChildrens();
    bool isContainerType() const;

    // Expires when this node is destroyed: answers that arrive later for the
    // node check it before touching it.
    std::weak_ptr<const void> lifeGuard() const { return m_life; }
    // Counts changes of the child list, so derived caches know when to refresh.
    quint64 childGeneration() const { return m_childGeneration; }

protected:
    OrvDlnaDataItem(const OrvDlnaDataItem &) = delete;
    OrvDlnaDataItem &operator=(const OrvDlnaDataItem &) = delete;

private:
    // Deletes the owned children and leaves the tree and the announcements.
    void releaseOwned();

    OrvDlnaDataItem *m_parent = nullptr;
    QList<OrvDlnaDataItem *> m_children;
    int m_type = PlainType;
    QPointer<OrvDlnaClientData> m_clientData;
    QString m_label;
    bool m_ownsChildren = true;
    quint64 m_childGeneration = 0;
    std::shared_ptr<const void> m_life;
};

Q_DECLARE_METATYPE(OrvDlnaDataItem *)

#endif // ORVDLNADATAITEM_H

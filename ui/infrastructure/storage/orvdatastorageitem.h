#ifndef ORVDATASTORAGEITEM_H
#define ORVDATASTORAGEITEM_H

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVariant>

class OrvAttachedData;
class OrvDataSchema;
class OrvDataStorage;
class OrvDataStorageItemData;

// The universal record: a handle on explicitly shared data holding one typed
// value per field of a schema. Copies share the data and see each other's
// writes; detach() gives a handle data of its own. Getters never fail: a
// missing field reads as the getter's default.
class OrvDataStorageItem
{
public:
    // The shared empty record over the null schema; writes to it are refused.
    static OrvDataStorageItem Null;
    // The field under which readers store an element's own text ("CDATA").
    static const char *const EmbeddedTextName;

    OrvDataStorageItem();
    explicit OrvDataStorageItem(OrvDataSchema *schema);
    explicit OrvDataStorageItem(OrvDataStorage *storage);
    OrvDataStorageItem(OrvAttachedData *attached, OrvDataSchema *schema);
    OrvDataStorageItem(const OrvDataStorageItem &other);
    OrvDataStorageItem(OrvDataStorageItem &&other) noexcept;
    OrvDataStorageItem &operator=(const OrvDataStorageItem &other);
    OrvDataStorageItem &operator=(OrvDataStorageItem &&other) noexcept;
    ~OrvDataStorageItem();

    void detach();
    void deepSwap(OrvDataStorageItem &other);

    // Reading.
    QVariant value(const char *name) const;
    QVariant value(const QByteArray &name) const;
    QVariant value(const QString &name) const;
    int valueAsInt(const char *name, int defaultValue = 0) const;
    unsigned int valueAsUInt(const char *name, unsigned int defaultValue = 0) const;
    bool valueAsBool(const char *name, bool defaultValue = false) const;
    float valueAsFloat(const char *name, float defaultValue = 0.0f) const;
    QString valueAsString(const char *name) const;
    QByteArray valueAsByteArray(const char *name) const;
    QList<OrvDataStorageItem> valueAsItemsList(const char *name) const;
    OrvDataStorageItem valueAsItem(const char *name) const;
    QList<int> valueAsIntVector(const char *name) const;
    // The ints of an int-vector field where the record keeps them, valid
    // while the record is unchanged; null, with size 0, when it has none.
    const qint32 *intVectorData(const char *name, int *size) const;
    bool contains(const char *name) const;
    int listSize(const char *name) const;
    bool listContains(const char *listName, const char *fieldName, const QVariant &value) const;
    bool intVectorContains(const char *name, int value) const;
    QString embeddedText() const;
    QList<QByteArray> keys() const;
    bool isEmpty() const;
    OrvDataSchema *schema() const;
    OrvDataSchema *schemaForKey(const char *name) const;
    OrvAttachedData *attachedData() const;
    QString name() const;

    // Writing (none detaches).
    void insert(const char *name, const QVariant &value);
    void insertNoSqueeze(const char *name, const QVariant &value);
    // Stores a field from UTF-8 text of `length` bytes, converted by the
    // field's type; never reads past `length`.
    void insertUtf8StringNoSqueeze(const char *name, const char *text, int length);
    void insertNoSqueeze(const char *name, const QList<int> &values);
    void insertNoSqueeze(const char *name, QList<OrvDataStorageItem> &items);
    void insertNoSqueeze(const char *name, const OrvDataStorageItem &item);
    void appendItemNoSqueeze(const char *name, const OrvDataStorageItem &item);
    void remove(const char *name);
    void trimString(const char *name, int maxChars);
    void setName(const QString &name);
    // Trims the value vector's capacity to its length.
    void squeeze();
    // Unshared data in a slab that lost many of its records moves into a
    // fresh tight block, so that the slab can be freed; true when it moved.
    // For the storage layer, after removals.
    bool leaveSparseSlab();

    void setSchema(OrvDataSchema *schema);
    void migrate(OrvDataSchema *schema);

    // The shared data, for the storage layer.
    OrvDataStorageItemData *data_ptr() const { return d; }
    bool isSharedWith(const OrvDataStorageItem &other) const { return d == other.d; }

private:
    explicit OrvDataStorageItem(OrvDataStorageItemData *data);
    friend class OrvDataStorageItemData;

    OrvDataStorageItemData *d;
};

Q_DECLARE_METATYPE(OrvDataStorageItem)

#endif // ORVDATASTORAGEITEM_H

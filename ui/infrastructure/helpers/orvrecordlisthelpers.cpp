#include "infrastructure/helpers/orvrecordlisthelpers.h"

#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvplatformclient.h"
#include "infrastructure/storage/orvvariantcompare.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cstdlib>

int indexOf(const QList<OrvDataStorageItem> &items, const char *field, const QVariant &value)
{
    if (!field)
        return -1;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (Orv::variantEquals(items.at(i).value(field), value))
            return int(i);
    }
    return -1;
}

bool contains(const QList<OrvDataStorageItem> &items, const char *field, const QVariant &value)
{
    return indexOf(items, field, value) != -1;
}

QList<OrvDataStorageItem> selectByRegExp(const QList<OrvDataStorageItem> &items, const char *field,
                                         const QRegularExpression &expression)
{
    QList<OrvDataStorageItem> result;
    if (!field || !expression.isValid())
        return result;
    for (const OrvDataStorageItem &item : items) {
        if (expression.match(item.value(field).toString()).hasMatch())
            result.append(item);
    }
    return result;
}

QList<QVariant> selectFields(const QList<OrvDataStorageItem> &items, const char *field)
{
    QList<QVariant> result;
    if (!field)
        return result;
    for (const OrvDataStorageItem &item : items) {
        if (!item.isEmpty())
            result.append(item.value(field));
    }
    return result;
}

namespace {

void appendConverted(QList<QVariant> *result, const QVariant &value, QMetaType::Type type)
{
    QVariant converted;
    if (value.isValid() && Orv::convertVariant(value, type, &converted))
        result->append(converted);
}

} // namespace

QList<QVariant> selectFields(const QList<OrvDataStorageItem> &items, const char *field, QMetaType::Type type)
{
    QList<QVariant> result;
    if (!field)
        return result;
    for (const OrvDataStorageItem &item : items) {
        if (!item.isEmpty())
            appendConverted(&result, item.value(field), type);
    }
    return result;
}

QList<QVariant> selectFields(const OrvDataStorage &storage, const char *field, QMetaType::Type type)
{
    QList<QVariant> result;
    if (!field)
        return result;
    for (auto it = storage.constBegin(); it != storage.constEnd(); ++it)
        appendConverted(&result, it.value().value(field), type);
    return result;
}

QVector<int> selectIntFields(const QList<OrvDataStorageItem> &items, const char *field)
{
    QVector<int> result;
    if (!field)
        return result;
    for (const OrvDataStorageItem &item : items) {
        const QVariant value = item.value(field);
        if (value.isValid())
            result.append(value.toInt());
    }
    return result;
}

QList<OrvDataStorageItem> selectRandomItems(const QList<OrvDataStorageItem> &items, int count)
{
    QList<OrvDataStorageItem> result = items;
    for (qsizetype i = 1; i < result.size(); ++i)
        result.swapItemsAt(i, std::rand() % (i + 1));
    if (result.size() > count)
        result = result.mid(0, qMax(count, 0));
    return result;
}

void crop(QList<OrvDataStorageItem> *items, int count)
{
    if (!items)
        return;
    if (count <= 0) {
        items->clear();
        return;
    }
    while (items->size() > count)
        items->removeLast();
}

namespace {
const int kSyncLoadTimeoutMs = 50000;
}

bool syncLoadDataItems(const QString &request, const QString &rootElement, QList<OrvDataStorageItem> *items)
{
    OrvPlatformClient *client = OrvPlatformClient::instance();
    if (!client) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "syncLoadDataItems:"
                                                        << "no platform client";
        return false;
    }
    QNetworkReply *reply = client->execService(request);
    if (!reply)
        return false;
    OrvDataStorage storage;
    // Declared after the storage, so it goes first and leaves it cleanly.
    OrvDataStorageLoader loader(&storage);
    loader.setRootElement(rootElement);
    loader.loadFromReply(reply);
    loader.wait(kSyncLoadTimeoutMs);
    if (loader.isLoading() || loader.sdpAnswerCode() != 0)
        return false;
    if (items)
        *items = storage.selectData();
    return true;
}

void printPackagesInfo(const QString &kind, const QList<OrvDataStorageItem> &packages)
{
    QString text;
    for (const OrvDataStorageItem &package : packages)
        text += QStringLiteral("%1 (%2), ").arg(package.valueAsString("name")).arg(package.valueAsInt("id"));
    OrvLogMessage message(OrvLog::Info, OrvLog::Core);
    message << "Found";
    message.appendRaw(kind);
    message.appendRaw(QStringLiteral(" "));
    message << "packages:";
    message.appendRaw(text);
}

bool Helpers::StorageItemSort::operator()(const OrvDataStorageItem &a, const OrvDataStorageItem &b) const
{
    return a.value(m_field) < b.value(m_field);
}

QList<OrvDataStorageItem> Helpers::selectByField(const QList<OrvDataStorageItem> &items, const char *field, const QVariant &value)
{
    QList<OrvDataStorageItem> result;
    if (!field)
        return result;
    for (const OrvDataStorageItem &item : items) {
        if (Orv::variantEquals(item.value(field), value))
            result.append(item);
    }
    return result;
}

QList<OrvDataStorageItem> Helpers::sortAscByField(const QList<OrvDataStorageItem> &items, const char *field)
{
    QList<OrvDataStorageItem> result = items;
    if (!field)
        return result;
    const QByteArray name(field);
    const StorageItemSort less(name);
    // The record-value order puts an invalid value before everything, even
    // before another invalid one, and mixed types need not be transitive:
    // a merge sort stays within the list whatever the order says, and two
    // invalid values count as equal.
    std::stable_sort(result.begin(), result.end(), [&](const OrvDataStorageItem &a, const OrvDataStorageItem &b) {
        const QVariant va = a.value(name);
        if (!va.isValid())
            return b.value(name).isValid();
        return less(a, b);
    });
    return result;
}

QVariant Helpers::fullPathForUrl(const QString &prefix, const QString &path)
{
    if (path.isEmpty())
        return QVariant();
    return QVariant(prefix + path);
}

namespace {

template<typename T> QSet<T> fieldSet(const QList<OrvDataStorageItem> &items, const char *field)
{
    QSet<T> result;
    for (const OrvDataStorageItem &item : items) {
        const QVariant value = item.value(field);
        if (value.isValid())
            result.insert(qvariant_cast<T>(value));
    }
    return result;
}

} // namespace

template<> QSet<int> selectFieldSet<int>(const QList<OrvDataStorageItem> &items, const char *field)
{
    return fieldSet<int>(items, field);
}

template<> QSet<QString> selectFieldSet<QString>(const QList<OrvDataStorageItem> &items, const char *field)
{
    return fieldSet<QString>(items, field);
}

bool ProgramItemStartTimeSortMoreThan(const OrvDataStorageItem &a, const OrvDataStorageItem &b)
{
    return b.valueAsUInt("startDate", 0) < a.valueAsUInt("startDate", 0);
}

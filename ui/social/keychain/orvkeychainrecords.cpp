#include "social/keychain/orvkeychainrecords.h"

#include <QtCore/QDataStream>
#include <QtCore/QIODevice>

namespace OrvKeyChainRecords {

QByteArray encodeStoredKeys(const QSet<QString> &keys)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_5);
    stream << quint32(keys.size());
    for (const QString &key : keys)
        stream << key;
    return data;
}

bool decodeStoredKeys(const QByteArray &data, int maxCount, QSet<QString> *keys)
{
    keys->clear();
    QDataStream stream(data);
    stream.setVersion(QDataStream::Qt_4_5);
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count > quint32(maxCount))
        return false;
    QSet<QString> read;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        stream >> key;
        if (stream.status() != QDataStream::Ok)
            return false;
        read.insert(key);
    }
    if (!stream.atEnd())
        return false;
    *keys = read;
    return true;
}

} // namespace OrvKeyChainRecords

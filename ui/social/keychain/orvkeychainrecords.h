#ifndef ORVKEYCHAINRECORDS_H
#define ORVKEYCHAINRECORDS_H

#include <QtCore/QByteArray>
#include <QtCore/QSet>
#include <QtCore/QString>

// The stored-key list of a key chain: a Qt data stream of version 11
// (Qt 4.5), big-endian: a 32-bit count, then each key as a Qt string.
namespace OrvKeyChainRecords {

QByteArray encodeStoredKeys(const QSet<QString> &keys);
// False for a list that does not parse to its end, or that holds more
// than maxCount keys; keys is then left empty.
bool decodeStoredKeys(const QByteArray &data, int maxCount, QSet<QString> *keys);

} // namespace OrvKeyChainRecords

#endif // ORVKEYCHAINRECORDS_H

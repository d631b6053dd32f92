#include "social/keychain/orvencryptedkey.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"

#include <QtCore/QtEndian>

#include <cstring>

namespace {

// Fixed for good: every stored chain depends on them.
const quint64 Moduli[8] = {18446744073709551557ULL, 18446744073709551533ULL, 18446744073709551521ULL,
                           18446744073709551437ULL, 18446744073709551427ULL, 18446744073709551359ULL,
                           18446744073709551337ULL, 18446744073709551293ULL};

const int MarkerSize = 16;

} // namespace

OrvEncryptedKey::OrvEncryptedKey() : OrvSymmetricCipher(Aes256, Cbc)
{ }

void OrvEncryptedKey::initWithPassword(const QByteArray &password, const QByteArray &salt)
{
    setKey(deriveKey(password, salt, 4096));
}

void OrvEncryptedKey::initWithProtectionKey(const QByteArray &protectionKey, const QByteArray &salt)
{
    unsigned char buffer[ProtectionKeySize] = {};
    std::memcpy(buffer, protectionKey.constData(), size_t(qMin<qsizetype>(protectionKey.size(), ProtectionKeySize)));
    initFromProtectionBuffer(buffer, salt);
    std::memset(buffer, 0, sizeof buffer);
}

void OrvEncryptedKey::initWithLegacyProtectionKey(const QByteArray &protectionKey, const QByteArray &salt)
{
    unsigned char buffer[ProtectionKeySize] = {};
    for (qsizetype i = 0; i < qMin<qsizetype>(protectionKey.size(), ProtectionKeySize) && protectionKey.at(i); ++i)
        buffer[i] = uchar(protectionKey.at(i));
    initFromProtectionBuffer(buffer, salt);
    std::memset(buffer, 0, sizeof buffer);
}

void OrvEncryptedKey::initFromProtectionBuffer(const unsigned char *buffer, const QByteArray &salt)
{
    QByteArray input(32, '\0');
    for (int i = 0; i < 8; ++i) {
        const quint64 word = qFromLittleEndian<quint64>(buffer + 8 * i);
        qToLittleEndian<quint32>(quint32(word % Moduli[i]), input.data() + 4 * i);
    }
    setKey(deriveKey(input, salt, 1));
    input.fill('\0');
}

QByteArray OrvEncryptedKey::generateProtectionKey()
{
    return generateRandomData(ProtectionKeySize);
}

QByteArray OrvEncryptedKey::encryptKey(const QByteArray &key, bool *ok)
{
    QByteArray plain = QByteArray(MarkerSize, '\0') + key;
    const QByteArray wrapped = encryptMessage(plain, ok);
    plain.fill('\0');
    return wrapped;
}

QByteArray OrvEncryptedKey::decryptKey(const QByteArray &wrappedKey, bool *ok)
{
    bool decrypted = false;
    QByteArray plain = decryptMessage(wrappedKey, &decrypted);
    if (!decrypted) {
        if (ok)
            *ok = false;
        return QByteArray();
    }
    if (plain.size() >= MarkerSize && plain.left(MarkerSize) == QByteArray(MarkerSize, '\0')) {
        if (ok)
            *ok = true;
        const QByteArray key = plain.mid(MarkerSize);
        plain.fill('\0');
        return key;
    }
    plain.fill('\0');
    OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "QByteArray OrvEncryptedKey::decryptKey(const QByteArray&, bool*)"
                                                   << "Integrity check failed";
    if (ok)
        *ok = false;
    return QByteArray();
}

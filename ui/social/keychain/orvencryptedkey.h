#ifndef ORVENCRYPTEDKEY_H
#define ORVENCRYPTEDKEY_H

#include "social/keychain/orvsymmetriccipher.h"

// AES-256-CBC whose key comes from a password (PBKDF2, 4096 rounds) or from
// a random protection key, used to wrap another key behind an integrity
// marker of 16 zero bytes.
class OrvEncryptedKey : public OrvSymmetricCipher
{
public:
    static constexpr int ProtectionKeySize = 64;

    OrvEncryptedKey();

    void initWithPassword(const QByteArray &password, const QByteArray &salt);
    // Every byte of the protection key counts.
    void initWithProtectionKey(const QByteArray &protectionKey, const QByteArray &salt);
    // As chains of the first format derived it: the key read like a C
    // string, so it ends at its first zero byte. Only to read such a chain
    // once, before its key is wrapped again.
    void initWithLegacyProtectionKey(const QByteArray &protectionKey, const QByteArray &salt);
    void reset() { resetKey(); }

    static QByteArray generateProtectionKey();

    QByteArray encryptKey(const QByteArray &key, bool *ok = nullptr);
    // Empty, and ok false, when the wrapped key does not decrypt or its
    // marker is wrong (a wrong password or protection key).
    QByteArray decryptKey(const QByteArray &wrappedKey, bool *ok = nullptr);

private:
    void initFromProtectionBuffer(const unsigned char *buffer, const QByteArray &salt);
};

#endif // ORVENCRYPTEDKEY_H

#ifndef ORVSYMMETRICCIPHER_H
#define ORVSYMMETRICCIPHER_H

#include <QtCore/QByteArray>

#include <memory>

class OrvSymmetricCipherPrivate;

// AES in ECB or CBC mode over OpenSSL's EVP interface, with PKCS #7
// padding. A message (encryptMessage) is a random IV followed by the
// ciphertext; in ECB mode it is the ciphertext alone, so equal plaintexts
// under one key give equal messages. Not for use from two threads: each
// call reinitialises the object's one context.
class OrvSymmetricCipher
{
public:
    enum Type {
        Aes128 = 0,
        Aes192 = 1,
        Aes256 = 2
    };
    enum Mode {
        Ecb = 0,
        Cbc = 1
    };

    OrvSymmetricCipher(Type type, Mode mode);
    virtual ~OrvSymmetricCipher();

    // Bytes from OpenSSL's generator; empty for 0 or when it fails.
    static QByteArray generateRandomData(int size);

    int keyLength() const;
    int ivLength() const;
    int blockSize() const;

    QByteArray createRandomKey() const;
    QByteArray createRandomIV() const;
    // PBKDF2 with HMAC-SHA1, keyLength() bytes; the object's key is not
    // touched. Empty on failure.
    QByteArray deriveKey(const QByteArray &password, const QByteArray &salt, int iterations) const;

    // A key shorter than keyLength() is refused and clears the key; a
    // longer one is kept, its first keyLength() bytes are used.
    void setKey(const QByteArray &key);
    void resetKey();

    QByteArray encrypt(const QByteArray &data, const QByteArray &iv, bool *ok = nullptr);
    QByteArray decrypt(const QByteArray &data, const QByteArray &iv, bool *ok = nullptr);
    QByteArray encryptMessage(const QByteArray &data, bool *ok = nullptr);
    QByteArray decryptMessage(const QByteArray &message, bool *ok = nullptr);

private:
    QByteArray run(bool encrypting, const QByteArray &data, const QByteArray &iv, bool *ok);
    Q_DISABLE_COPY(OrvSymmetricCipher)
    std::unique_ptr<OrvSymmetricCipherPrivate> d;
};

#endif // ORVSYMMETRICCIPHER_H

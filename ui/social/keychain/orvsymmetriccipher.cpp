#include "social/keychain/orvsymmetriccipher.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdio>

namespace {

// Cleans the context up on every way out of one operation.
class EvpBase
{
public:
    explicit EvpBase(EVP_CIPHER_CTX *context) : m_context(context) { }
    ~EvpBase()
    {
        if (m_context)
            EVP_CIPHER_CTX_reset(m_context);
    }
    EvpBase(const EvpBase &) = delete;
    EvpBase &operator=(const EvpBase &) = delete;

private:
    EVP_CIPHER_CTX *m_context;
};

bool sizeCheck(const QByteArray &data, int required, const char *message, bool *ok)
{
    if (data.size() >= required)
        return true;
    OrvLogMessage(OrvLog::Error, OrvLog::Common) << message;
    if (ok)
        *ok = false;
    return false;
}

void printErrors()
{
    ERR_print_errors_fp(stderr);
}

const EVP_CIPHER *cipherOf(OrvSymmetricCipher::Type type, OrvSymmetricCipher::Mode mode)
{
    const bool cbc = mode == OrvSymmetricCipher::Cbc;
    switch (type) {
    case OrvSymmetricCipher::Aes192: return cbc ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
    case OrvSymmetricCipher::Aes256: return cbc ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
    case OrvSymmetricCipher::Aes128: break;
    }
    return cbc ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
}

int keyLengthOf(OrvSymmetricCipher::Type type)
{
    switch (type) {
    case OrvSymmetricCipher::Aes192: return 24;
    case OrvSymmetricCipher::Aes256: return 32;
    case OrvSymmetricCipher::Aes128: break;
    }
    return 16;
}

} // namespace

class OrvSymmetricCipherPrivate
{
public:
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    const EVP_CIPHER *cipher = nullptr;
    QByteArray key;
    int keyLength = 16;
    int blockSize = 16;
    int ivLength = 0;

    ~OrvSymmetricCipherPrivate() { EVP_CIPHER_CTX_free(context); }
};

OrvSymmetricCipher::OrvSymmetricCipher(Type type, Mode mode) : d(new OrvSymmetricCipherPrivate)
{
    d->cipher = cipherOf(type, mode);
    d->keyLength = keyLengthOf(type);
    d->ivLength = mode == Cbc ? 16 : 0;
}

OrvSymmetricCipher::~OrvSymmetricCipher()
{
    // The key should not linger in freed memory.
    d->key.fill('\0');
}

QByteArray OrvSymmetricCipher::generateRandomData(int size)
{
    if (size <= 0)
        return QByteArray();
    QByteArray data(size, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(data.data()), size) != 1) {
        printErrors();
        return QByteArray();
    }
    return data;
}

int OrvSymmetricCipher::keyLength() const
{
    return d->keyLength;
}

int OrvSymmetricCipher::ivLength() const
{
    return d->ivLength;
}

int OrvSymmetricCipher::blockSize() const
{
    return d->blockSize;
}

QByteArray OrvSymmetricCipher::createRandomKey() const
{
    return generateRandomData(d->keyLength);
}

QByteArray OrvSymmetricCipher::createRandomIV() const
{
    return generateRandomData(d->ivLength);
}

QByteArray OrvSymmetricCipher::deriveKey(const QByteArray &password, const QByteArray &salt, int iterations) const
{
    QByteArray key(d->keyLength, '\0');
    if (PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()),
                               reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), iterations,
                               d->keyLength, reinterpret_cast<unsigned char *>(key.data()))
        != 1) {
        printErrors();
        return QByteArray();
    }
    return key;
}

void OrvSymmetricCipher::setKey(const QByteArray &key)
{
    d->key.fill('\0');
    if (!sizeCheck(key, d->keyLength, "OrvSymmetricCipher::setKey: key size is not sufficient", nullptr)) {
        d->key.clear();
        return;
    }
    d->key = key;
}

void OrvSymmetricCipher::resetKey()
{
    d->key.fill('\0');
    d->key.clear();
}

QByteArray OrvSymmetricCipher::encrypt(const QByteArray &data, const QByteArray &iv, bool *ok)
{
    if (!sizeCheck(d->key, d->keyLength, "OrvSymmetricCipher::encrypt: key size is not sufficient", ok)
        || !sizeCheck(iv, d->ivLength, "OrvSymmetricCipher::encrypt: IV size is not sufficient", ok))
        return QByteArray();
    return run(true, data, iv, ok);
}

QByteArray OrvSymmetricCipher::decrypt(const QByteArray &data, const QByteArray &iv, bool *ok)
{
    if (!sizeCheck(d->key, d->keyLength, "OrvSymmetricCipher::decrypt: key size is not sufficient", ok)
        || !sizeCheck(iv, d->ivLength, "OrvSymmetricCipher::decrypt: IV size is not sufficient", ok))
        return QByteArray();
    return run(false, data, iv, ok);
}

QByteArray OrvSymmetricCipher::run(bool encrypting, const QByteArray &data, const QByteArray &iv, bool *ok)
{
    EvpBase guard(d->context);
    QByteArray out(data.size() + 16, '\0');
    auto *outBytes = reinterpret_cast<unsigned char *>(out.data());
    const auto *key = reinterpret_cast<const unsigned char *>(d->key.constData());
    const auto *ivBytes = d->ivLength ? reinterpret_cast<const unsigned char *>(iv.constData()) : nullptr;
    const auto *in = reinterpret_cast<const unsigned char *>(data.constData());
    int written = 0;
    int last = 0;
    bool done;
    if (encrypting) {
        done = EVP_EncryptInit_ex(d->context, d->cipher, nullptr, key, ivBytes) == 1
            && EVP_EncryptUpdate(d->context, outBytes, &written, in, int(data.size())) == 1
            && EVP_EncryptFinal_ex(d->context, outBytes + written, &last) == 1;
    } else {
        done = EVP_DecryptInit_ex(d->context, d->cipher, nullptr, key, ivBytes) == 1
            && EVP_DecryptUpdate(d->context, outBytes, &written, in, int(data.size())) == 1
            && EVP_DecryptFinal_ex(d->context, outBytes + written, &last) == 1;
    }
    if (ok)
        *ok = done;
    if (!done) {
        printErrors();
        out.fill('\0');
        return QByteArray();
    }
    out.truncate(written + last);
    return out;
}

QByteArray OrvSymmetricCipher::encryptMessage(const QByteArray &data, bool *ok)
{
    const QByteArray iv = createRandomIV();
    return iv + encrypt(data, iv, ok);
}

QByteArray OrvSymmetricCipher::decryptMessage(const QByteArray &message, bool *ok)
{
    if (!sizeCheck(message, d->ivLength, "OrvSymmetricCipher::decryptMessage: ciphertext is shorter than IV", ok))
        return QByteArray();
    return decrypt(message.mid(d->ivLength), message.left(d->ivLength), ok);
}

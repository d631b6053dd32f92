#include "social/keychain/orvkeychain.h"

#include "social/keychain/orvencryptedkey.h"
#include "social/keychain/orvkeychainrecords.h"
#include "social/keychain/orvsymmetriccipher.h"

#include "social/keychain/orvkeychain_p.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "infrastructure/loaders/orvcallback.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtCore/QtDebug>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char DataFormatVersion[] = "internal.data_format_version";
const char GlobalSalt[] = "internal.global_salt";
const char ProtectionKey[] = "internal.protection_key";
const char CipherKey[] = "internal.cipher_key";
const char StoredKeys[] = "internal.stored_keys";
const char IsPasswordProtected[] = "internal.is_password_protected";
// A password change in progress: the new records are written here first,
// so that a change cut short is finished or forgotten on the next use.
const char PendingCipherKey[] = "internal.pending_cipher_key";
const char PendingStoredKeys[] = "internal.pending_stored_keys";
const char PendingIsPasswordProtected[] = "internal.pending_is_password_protected";

const char KeyChainTag[] = "KeyChain:";

const int SaltSize = 16;

enum FlushPolicy {
    FlushNow = 0,
    NoFlush = 1
};

// Writes data to path with mode 0600, replacing nothing until it is whole.
bool writePrivateFile(const QString &path, const QByteArray &data)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, 0600) == 0;
    qsizetype done = 0;
    while (ok && done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += n > 0 ? n : 0;
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        ::unlink(native.constData());
    return ok;
}

OrvKeyChainTesting::StepHook &stepHook()
{
    static OrvKeyChainTesting::StepHook hook;
    return hook;
}

} // namespace

void OrvKeyChainTesting::setStepHook(StepHook hook)
{
    stepHook() = std::move(hook);
}

class OrvKeyChainPrivate
{
public:
    OrvKeyChain *q;
    OrvRegistry *registry;
    OrvCallback passwordCallback;
    OrvEncryptedKey keyCipher;
    OrvSymmetricCipher valueCipher{OrvSymmetricCipher::Aes128, OrvSymmetricCipher::Cbc};
    OrvSymmetricCipher nameCipher{OrvSymmetricCipher::Aes128, OrvSymmetricCipher::Ecb};
    QString name;
    QString prefix;
    QString keyFolder = OrvKeyChain::defaultKeyFolder();
    QSet<QString> storedKeys;
    // The list did not decrypt or parse: it is not written over, so no
    // key is forgotten, and the password cannot change.
    bool storedKeysBroken = false;
    bool passwordProtected = false;
    bool unlocked = false;

    OrvKeyChainPrivate(OrvKeyChain *chain, OrvRegistry *r, const QString &chainName)
        : q(chain)
        , registry(r)
        , name(chainName)
        , prefix(QStringLiteral("keychain.") + chainName + QLatin1Char('.'))
    { }

    void emitError(OrvKeyChain::Error code) { Q_EMIT q->error(code); }

    QByteArray rawValue(const QString &record, bool *found = nullptr) const
    {
        const QVariant v = registry->value(prefix + record, QVariant());
        if (found)
            *found = v.isValid();
        return v.isValid() ? QByteArray::fromBase64(v.toString().toLatin1()) : QByteArray();
    }

    void rawSetValue(const QString &record, const QByteArray &bytes, FlushPolicy policy)
    {
        registry->setValue(prefix + record, QString::fromLatin1(bytes.toBase64()), OrvRegistry::Persistent);
        if (policy == FlushNow)
            registry->flush();
    }

    void rawRemoveValue(const QString &record)
    {
        registry->remove(prefix + record, OrvRegistry::Persistent);
        registry->flush();
    }

    QString keyFilePath() const
    {
        return keyFolder + QStringLiteral("/keychain.") + QString::fromLatin1(QUrl::toPercentEncoding(name))
               + QStringLiteral(".key");
    }

    QString stagedKeyFilePath() const { return keyFilePath() + QStringLiteral(".new"); }

    bool stageProtectionKey(const QByteArray &key)
    {
        if (!QDir().mkpath(keyFolder))
            return false;
        QFile::setPermissions(keyFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return writePrivateFile(stagedKeyFilePath(), key);
    }

    bool commitProtectionKey()
    {
        if (::rename(QFile::encodeName(stagedKeyFilePath()).constData(), QFile::encodeName(keyFilePath()).constData()) != 0)
            return false;
        // The new name must reach the disk before the old key is forgotten.
        const int folder = ::open(QFile::encodeName(keyFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
        return true;
    }

    void dropStagedProtectionKey() { ::unlink(QFile::encodeName(stagedKeyFilePath()).constData()); }

    // False when the test hook cuts the work short at this step.
    static bool reach(OrvKeyChainTesting::Step step)
    {
        const OrvKeyChainTesting::StepHook &hook = stepHook();
        return !hook || hook(step);
    }

    // A password change cut short: once the chain's cipher key is the new
    // one, the change is finished from the pending records; before that it
    // is forgotten. Needs no key either way. False when the new key file
    // cannot be put in place; the pending records then stay for a retry.
    bool finishPendingChange()
    {
        bool pending = false;
        const QByteArray pendingKey = rawValue(QLatin1String(PendingCipherKey), &pending);
        if (!pending) {
            dropStagedProtectionKey(); // staged by a change cut short early
            return true;
        }
        if (rawValue(QLatin1String(CipherKey)) != pendingKey) {
            dropStagedProtectionKey();
            clearPendingChange();
            return true;
        }
        const bool protect = !rawValue(QLatin1String(PendingIsPasswordProtected)).isEmpty();
        rawSetValue(QLatin1String(StoredKeys), rawValue(QLatin1String(PendingStoredKeys)), FlushNow);
        rawSetValue(QLatin1String(IsPasswordProtected), protect ? QByteArrayLiteral("1") : QByteArray(), FlushNow);
        passwordProtected = protect;
        if (!protect && QFile::exists(stagedKeyFilePath()) && !commitProtectionKey()) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Core) << KeyChainTag << name << "cannot put its new protection key in place";
            return false;
        }
        clearPendingChange();
        return true;
    }

    void clearPendingChange()
    {
        registry->remove(prefix + QLatin1String(PendingCipherKey), OrvRegistry::Persistent);
        registry->remove(prefix + QLatin1String(PendingStoredKeys), OrvRegistry::Persistent);
        rawRemoveValue(QLatin1String(PendingIsPasswordProtected));
    }

    // A chain whose key is lost can never be opened again: its records are
    // forgotten and it starts again empty, so that new values can be kept.
    void startAgainEmpty()
    {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << KeyChainTag << name << "cannot be opened with its protection key: starting again empty";
        for (const char *record : {CipherKey, StoredKeys, DataFormatVersion, IsPasswordProtected, ProtectionKey, PendingCipherKey,
                                   PendingStoredKeys, PendingIsPasswordProtected})
            registry->remove(prefix + QLatin1String(record), OrvRegistry::Persistent);
        registry->flush();
        QFile::remove(keyFilePath());
        dropStagedProtectionKey();
        passwordProtected = false;
        unlocked = false;
        storedKeys.clear();
        storedKeysBroken = false;
    }

    bool storeProtectionKey(const QByteArray &key) { return stageProtectionKey(key) && commitProtectionKey(); }

    // The protection key from its file. A chain that still keeps it in the
    // registry has it moved to the file first. Empty when there is none or
    // the file is damaged.
    QByteArray protectionKey()
    {
        QFile file(keyFilePath());
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly))
                return QByteArray();
            const QByteArray key = file.read(OrvEncryptedKey::ProtectionKeySize + 1);
            return key.size() == OrvEncryptedKey::ProtectionKeySize ? key : QByteArray();
        }
        const QByteArray key = rawValue(QLatin1String(ProtectionKey));
        if (key.isEmpty())
            return QByteArray();
        if (storeProtectionKey(key))
            rawRemoveValue(QLatin1String(ProtectionKey));
        return key;
    }

    QString askPassword()
    {
        QString password;
        if (passwordCallback.isValid())
            passwordCallback.invoke(Q_RETURN_ARG(QString, password));
        return password;
    }

    // Gives keyCipher its key for the current mode.
    bool setUpKeyEncryption(const QByteArray &salt)
    {
        if (passwordProtected) {
            const QString password = askPassword();
            if (password.isEmpty()) {
                emitError(OrvKeyChain::NoPassword);
                return false;
            }
            keyCipher.initWithPassword(password.toUtf8(), salt);
            return true;
        }
        keyCipher.initWithProtectionKey(protectionKey(), salt);
        return true;
    }

    bool unlock()
    {
        if (unlocked)
            return true;
        if (!finishPendingChange()) {
            emitError(OrvKeyChain::UnlockFailed);
            return false;
        }
        const QByteArray salt = rawValue(QLatin1String(GlobalSalt));
        if (!setUpKeyEncryption(salt))
            return false;
        const QByteArray wrapped = rawValue(QLatin1String(CipherKey));
        bool ok = false;
        QByteArray valueKey = keyCipher.decryptKey(wrapped, &ok);
        if (!ok && !passwordProtected) {
            // A chain of the first release derived its key from the
            // protection key up to its first zero byte; wrap it anew.
            const QByteArray key = protectionKey();
            if (key.contains('\0')) {
                keyCipher.initWithLegacyProtectionKey(key, salt);
                valueKey = keyCipher.decryptKey(wrapped, &ok);
                if (ok) {
                    keyCipher.initWithProtectionKey(key, salt);
                    bool wrappedOk = false;
                    const QByteArray rewrapped = keyCipher.encryptKey(valueKey, &wrappedOk);
                    if (wrappedOk)
                        rawSetValue(QLatin1String(CipherKey), rewrapped, FlushNow);
                }
            }
        }
        keyCipher.reset();
        if (!ok) {
            emitError(OrvKeyChain::UnlockFailed);
            return false;
        }
        valueCipher.setKey(valueKey);
        nameCipher.setKey(valueKey);
        valueKey.fill('\0');

        storedKeys.clear();
        storedKeysBroken = false;
        const QByteArray list = rawValue(QLatin1String(StoredKeys));
        if (!list.isEmpty()) {
            bool decrypted = false;
            const QByteArray plain = valueCipher.decryptMessage(list, &decrypted);
            if (!decrypted || !OrvKeyChainRecords::decodeStoredKeys(plain, OrvKeyChain::MaxStoredKeys, &storedKeys)) {
                storedKeysBroken = true;
                emitError(OrvKeyChain::ValueBroken);
                qWarning("StoredKeys - VALUE BROKEN");
            }
        }
        unlocked = true;
        return true;
    }

    QString encryptRegistryKey(const QString &key, OrvSymmetricCipher &cipher)
    {
        bool ok = false;
        const QByteArray name = cipher.encryptMessage(key.toUtf8(), &ok);
        if (!ok) {
            emitError(OrvKeyChain::EncryptionFailed);
            return QString();
        }
        return QString::fromLatin1(name.toBase64());
    }

    bool saveStoredKeys(FlushPolicy policy)
    {
        if (storedKeysBroken)
            return false;
        bool ok = false;
        const QByteArray message = valueCipher.encryptMessage(OrvKeyChainRecords::encodeStoredKeys(storedKeys), &ok);
        if (!ok) {
            emitError(OrvKeyChain::EncryptionFailed);
            return false;
        }
        rawSetValue(QLatin1String(StoredKeys), message, policy);
        return true;
    }
};

OrvKeyChain::OrvKeyChain(const QString &name, QObject *parent, OrvRegistry *registry)
    : QObject(parent)
    , d(new OrvKeyChainPrivate(this, registry, name))
{
    d->passwordProtected = !d->rawValue(QLatin1String(IsPasswordProtected)).isEmpty();
}

OrvKeyChain::~OrvKeyChain() = default;

QString OrvKeyChain::defaultKeyFolder()
{
    // Where the key files have always been: the data folder of the program
    // file's name, which the application's name was before it was set.
    // Fixed, so that a rename of either finds the stored keys all the same.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/OrvZuUI/keychain");
}

void OrvKeyChain::setKeyFolder(const QString &folder)
{
    d->keyFolder = folder;
}

QString OrvKeyChain::keyFilePath() const
{
    return d->keyFilePath();
}

int OrvKeyChain::dataFormatVersion() const
{
    return d->rawValue(QLatin1String(DataFormatVersion)).toInt();
}

bool OrvKeyChain::isPasswordProtected() const
{
    return d->passwordProtected;
}

bool OrvKeyChain::isLocked() const
{
    return !d->unlocked;
}

void OrvKeyChain::setPasswordRequestCallback(const OrvCallback &callback)
{
    d->passwordCallback = callback;
}

void OrvKeyChain::upgradeDataFormat()
{
    if (dataFormatVersion() > 0) {
        if (!d->finishPendingChange() || d->passwordProtected)
            return;
        d->protectionKey(); // moves a key still kept in the registry
        if (d->unlock())
            return;
        d->startAgainEmpty();
    }
    QByteArray salt = d->rawValue(QLatin1String(GlobalSalt));
    if (salt.isEmpty()) {
        salt = OrvSymmetricCipher::generateRandomData(SaltSize);
        d->rawSetValue(QLatin1String(GlobalSalt), salt, FlushNow);
    }
    if (d->protectionKey().isEmpty()) {
        const QByteArray key = OrvEncryptedKey::generateProtectionKey();
        if (key.isEmpty() || !d->storeProtectionKey(key)) {
            d->emitError(EncryptionFailed);
            return;
        }
    }
    if (!d->setUpKeyEncryption(salt))
        return;
    QByteArray valueKey = d->valueCipher.createRandomKey();
    bool ok = false;
    const QByteArray wrapped = d->keyCipher.encryptKey(valueKey, &ok);
    d->keyCipher.reset();
    if (!ok || valueKey.isEmpty()) {
        d->emitError(EncryptionFailed);
        return;
    }
    d->rawSetValue(QLatin1String(CipherKey), wrapped, FlushNow);
    d->valueCipher.setKey(valueKey);
    d->nameCipher.setKey(valueKey);
    valueKey.fill('\0');
    d->storedKeys.clear();
    d->storedKeysBroken = false;
    d->unlocked = true;
    d->rawSetValue(QLatin1String(DataFormatVersion), QByteArrayLiteral("1"), FlushNow);
}

QByteArray OrvKeyChain::value(const QString &key)
{
    if (!d->unlock())
        return QByteArray();
    const QString record = d->encryptRegistryKey(key, d->nameCipher);
    if (record.isEmpty())
        return QByteArray();
    bool found = false;
    const QByteArray message = d->rawValue(record, &found);
    if (!found) {
        d->emitError(KeyNotFound);
        return QByteArray();
    }
    bool ok = false;
    const QByteArray plain = d->valueCipher.decryptMessage(message, &ok);
    if (!ok) {
        d->emitError(ValueBroken);
        return QByteArray();
    }
    return plain;
}

void OrvKeyChain::setValue(const QString &key, const QByteArray &value)
{
    if (!d->unlock())
        return;
    bool ok = false;
    const QByteArray message = d->valueCipher.encryptMessage(value, &ok);
    if (!ok) {
        d->emitError(EncryptionFailed);
        return;
    }
    const QString record = d->encryptRegistryKey(key, d->nameCipher);
    if (record.isEmpty())
        return;
    if (!d->storedKeys.contains(key)) {
        if (!d->storedKeysBroken && d->storedKeys.size() >= MaxStoredKeys) {
            d->emitError(EncryptionFailed);
            return;
        }
        d->storedKeys.insert(key);
        d->saveStoredKeys(NoFlush);
    }
    d->rawSetValue(record, message, FlushNow);
}

void OrvKeyChain::remove(const QString &key)
{
    if (!d->unlock())
        return;
    const QString record = d->encryptRegistryKey(key, d->nameCipher);
    if (record.isEmpty())
        return;
    d->storedKeys.remove(key);
    d->saveStoredKeys(NoFlush);
    d->rawRemoveValue(record);
}

void OrvKeyChain::lock()
{
    d->valueCipher.resetKey();
    d->nameCipher.resetKey();
    d->storedKeys.clear();
    d->storedKeysBroken = false;
    d->unlocked = false;
}

void OrvKeyChain::changePassword(const QString &newPassword)
{
    using Step = OrvKeyChainTesting::Step;
    if (!d->unlock())
        return;
    if (d->storedKeysBroken) {
        // Re-encrypting from a list that cannot be read would drop values.
        d->emitError(ValueBroken);
        return;
    }
    const QByteArray salt = d->rawValue(QLatin1String(GlobalSalt));
    const bool protect = !newPassword.isEmpty();

    // Everything is prepared in memory first.
    OrvEncryptedKey newKeyCipher;
    QByteArray newProtectionKey;
    if (protect) {
        newKeyCipher.initWithPassword(newPassword.toUtf8(), salt);
    } else {
        newProtectionKey = OrvEncryptedKey::generateProtectionKey();
        newKeyCipher.initWithProtectionKey(newProtectionKey, salt);
    }
    OrvSymmetricCipher newValueCipher(OrvSymmetricCipher::Aes128, OrvSymmetricCipher::Cbc);
    OrvSymmetricCipher newNameCipher(OrvSymmetricCipher::Aes128, OrvSymmetricCipher::Ecb);
    QByteArray valueKey = newValueCipher.createRandomKey();
    newValueCipher.setKey(valueKey);
    newNameCipher.setKey(valueKey);
    bool ok = false;
    const QByteArray wrapped = newKeyCipher.encryptKey(valueKey, &ok);
    newKeyCipher.reset();
    if (!ok || valueKey.isEmpty() || (!protect && newProtectionKey.isEmpty())) {
        d->emitError(EncryptionFailed);
        return;
    }

    struct Record
    {
        QString oldName;
        QString newName;
        QByteArray message;
    };
    QList<Record> records;
    for (const QString &key : std::as_const(d->storedKeys)) {
        Record record;
        record.oldName = d->encryptRegistryKey(key, d->nameCipher);
        const QByteArray plain = value(key);
        record.message = newValueCipher.encryptMessage(plain, &ok);
        if (!ok) {
            d->emitError(EncryptionFailed);
            return;
        }
        record.newName = d->encryptRegistryKey(key, newNameCipher);
        if (record.newName.isEmpty())
            return;
        records.append(record);
    }
    const QByteArray list = newValueCipher.encryptMessage(OrvKeyChainRecords::encodeStoredKeys(d->storedKeys), &ok);
    if (!ok) {
        d->emitError(EncryptionFailed);
        return;
    }
    const QByteArray oldWrapped = d->rawValue(QLatin1String(CipherKey));
    const QByteArray oldList = d->rawValue(QLatin1String(StoredKeys));
    const QByteArray newMode = protect ? QByteArrayLiteral("1") : QByteArray();
    const QByteArray oldMode = d->passwordProtected ? QByteArrayLiteral("1") : QByteArray();

    // Then written so that the chain opens at every point: the new records
    // under their new names and the pending change come first; the switch
    // of the cipher key is the point after which the change is finished on
    // the next use (finishPendingChange), before it, forgotten.
    if (!d->reach(Step::StageKeyFile))
        return;
    if (!protect && !d->stageProtectionKey(newProtectionKey)) {
        d->dropStagedProtectionKey();
        d->emitError(EncryptionFailed);
        return;
    }
    if (!d->reach(Step::WriteRecords))
        return;
    for (const Record &record : std::as_const(records))
        d->rawSetValue(record.newName, record.message, FlushNow);
    if (!d->reach(Step::WritePending))
        return;
    d->rawSetValue(QLatin1String(PendingStoredKeys), list, NoFlush);
    d->rawSetValue(QLatin1String(PendingIsPasswordProtected), newMode, NoFlush);
    d->rawSetValue(QLatin1String(PendingCipherKey), wrapped, FlushNow);
    if (!d->reach(Step::SwitchCipherKey))
        return;
    d->rawSetValue(QLatin1String(CipherKey), wrapped, FlushNow);
    if (!d->reach(Step::SwitchStoredKeys))
        return;
    d->rawSetValue(QLatin1String(StoredKeys), list, FlushNow);
    if (!d->reach(Step::SwitchMode))
        return;
    d->rawSetValue(QLatin1String(IsPasswordProtected), newMode, FlushNow);
    if (!d->reach(Step::RenameKeyFile))
        return;
    if (!protect && !d->commitProtectionKey()) {
        // Back to the old key: the cipher key last, so that a cut here
        // still finishes one way or the other.
        d->rawSetValue(QLatin1String(StoredKeys), oldList, FlushNow);
        d->rawSetValue(QLatin1String(IsPasswordProtected), oldMode, FlushNow);
        d->rawSetValue(QLatin1String(CipherKey), oldWrapped, FlushNow);
        d->clearPendingChange();
        d->dropStagedProtectionKey();
        for (const Record &record : std::as_const(records)) {
            if (record.newName != record.oldName)
                d->rawRemoveValue(record.newName);
        }
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << KeyChainTag << d->name << "cannot put its new protection key in place: password not changed";
        d->emitError(EncryptionFailed);
        return;
    }
    d->passwordProtected = protect;
    d->valueCipher.setKey(valueKey);
    d->nameCipher.setKey(valueKey);
    valueKey.fill('\0');
    if (!d->reach(Step::ClearPending))
        return;
    d->clearPendingChange();
    if (!d->reach(Step::RemoveOldRecords))
        return;
    // The old records cannot be read by anyone any more: clear them away.
    for (const Record &record : std::as_const(records)) {
        if (!record.oldName.isEmpty() && record.oldName != record.newName)
            d->rawRemoveValue(record.oldName);
    }
}

#include "moc_orvkeychain.cpp"

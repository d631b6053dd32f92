#ifndef ORVKEYCHAIN_H
#define ORVKEYCHAIN_H

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class OrvCallback;
class OrvKeyChainPrivate;
class OrvRegistry;

// A small encrypted key-value store in the registry's persistent domain,
// under "keychain.<name>.". Values and record names are encrypted with a
// random AES-128 value key; that key is stored wrapped under a key derived
// from a password (asked through the callback) or from a random protection
// key. The protection key never goes into the registry: it lives in the
// file "keychain.<name>.key" (mode 0600) of the key folder, so a copy of
// the registry alone opens nothing. A chain that still has it in the
// registry has it moved there on first use.
//
// GUI thread only. Failures are reported through error() and an empty
// result; nothing ever leaves the chain half unlocked. A chain whose
// protection key is lost is started again empty by upgradeDataFormat(),
// with a warning, so that it can keep new values.
class OrvKeyChain : public QObject
{
    Q_OBJECT
public:
    enum Error {
        EncryptionFailed = 1,
        NoPassword = 2,
        UnlockFailed = 3,
        KeyNotFound = 4,
        ValueBroken = 5
    };
    Q_ENUM(Error)

    // The stored-key list holds at most this many keys.
    static constexpr int MaxStoredKeys = 4096;

    OrvKeyChain(const QString &name, QObject *parent, OrvRegistry *registry);
    ~OrvKeyChain() override;

    // The folder of the protection key files, the same whatever the
    // application's name; a chain uses it unless another is set before
    // its first use.
    static QString defaultKeyFolder();
    void setKeyFolder(const QString &folder);
    QString keyFilePath() const;

    void upgradeDataFormat();
    int dataFormatVersion() const;
    bool isPasswordProtected() const;
    bool isLocked() const;

    // The slot is called by name with no argument and returns a QString.
    void setPasswordRequestCallback(const OrvCallback &callback);

    QByteArray value(const QString &key);
    void setValue(const QString &key, const QByteArray &value);
    void remove(const QString &key);
    void lock();
    // Empty: protection-key mode. Every value is encrypted again under a
    // new value key. The chain opens at every point of the change: one cut
    // short (a crash) is finished or forgotten on the next use, and one
    // that fails is undone and reported.
    void changePassword(const QString &newPassword);

Q_SIGNALS:
    void error(OrvKeyChain::Error code);

private:
    Q_DISABLE_COPY(OrvKeyChain)
    std::unique_ptr<OrvKeyChainPrivate> d;
    friend class OrvKeyChainPrivate;
};

#endif // ORVKEYCHAIN_H

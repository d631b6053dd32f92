#include "social/keychain/orvencryptedkey.h"
#include "social/keychain/orvkeychain.h"
#include "social/keychain/orvkeychain_p.h"
#include "social/keychain/orvkeychainrecords.h"
#include "social/keychain/orvsymmetriccipher.h"

#include "fileregistry.h"
#include "infrastructure/loaders/orvcallback.h"
#include "orvlogcapture.h"

#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <sys/stat.h>

#include <memory>

namespace {

const QString Prefix = QStringLiteral("keychain.sberbank.");
const QByteArray Card = R"([{"cvv":"123","month":7,"number":"4276380012345678","year":2029}])";

class PasswordSource : public QObject
{
    Q_OBJECT
public:
    QString password;
    int asked = 0;
public Q_SLOTS:
    QString requestPassword()
    {
        ++asked;
        return password;
    }
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_OrvKeyChain : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void newChainAndUpgrade();
    void valuesSurviveAndStayHidden();
    void missingAndEmptyValues();
    void chainsOfOtherNamesDiffer();
    void lockAndUnlockAgain();
    void passwordModeWithoutCallback();
    void damagedRecords_data();
    void damagedRecords();
    void brokenListRefusesPasswordChange();
    void changePasswordBothWays();
    void changePasswordFailuresChangeNothing();
    void movesRegistryProtectionKeyAndOldDerivation();
    void changeCutShortAtEveryStep_data();
    void changeCutShortAtEveryStep();
    void failingKeyRenameChangesNothing_data();
    void failingKeyRenameChangesNothing();
    void lostProtectionKeyStartsAgainEmpty_data();
    void lostProtectionKeyStartsAgainEmpty();
    void defaultKeyFolderFoundAfterRestartUnderNewName();

private:
    std::unique_ptr<OrvKeyChain> open(const QString &name = QStringLiteral("sberbank"));
    QString registryPath() const { return m_dir->filePath(QStringLiteral("registry.json")); }
    QString keyFolder() const { return m_dir->filePath(QStringLiteral("keys")); }
    // A chain holding "cards" and "pin", protected by password (or by its
    // protection key when password is empty).
    void makeChainWithValues(const QString &password);
    // After a restart the chain opens with password and holds both values,
    // with no change left pending.
    void checkOpensWith(const QString &password, PasswordSource *source);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FileRegistry> m_registry;
};

void tst_OrvKeyChain::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_registry.reset(new FileRegistry(registryPath()));
}

void tst_OrvKeyChain::cleanup()
{
    m_registry.reset();
    m_dir.reset();
}

std::unique_ptr<OrvKeyChain> tst_OrvKeyChain::open(const QString &name)
{
    // A fresh registry object over the same file: what a restart reads.
    m_registry.reset(new FileRegistry(registryPath()));
    std::unique_ptr<OrvKeyChain> chain(new OrvKeyChain(name, nullptr, m_registry.get()));
    chain->setKeyFolder(keyFolder());
    return chain;
}

void tst_OrvKeyChain::newChainAndUpgrade()
{
    auto chain = open();
    QCOMPARE(chain->dataFormatVersion(), 0);
    QVERIFY(chain->isLocked());
    chain->upgradeDataFormat();
    QCOMPARE(chain->dataFormatVersion(), 1);
    QVERIFY(!chain->isLocked());
    QVERIFY(!chain->isPasswordProtected());
    QCOMPARE(QByteArray::fromBase64(m_registry->value(Prefix + "internal.global_salt").toString().toLatin1()).size(), 16);
    QCOMPARE(QByteArray::fromBase64(m_registry->value(Prefix + "internal.cipher_key").toString().toLatin1()).size(), 64);
    // The protection key is kept apart from the registry, readable by us only.
    QVERIFY(!m_registry->value(Prefix + "internal.protection_key").isValid());
    QCOMPARE(chain->keyFilePath(), keyFolder() + "/keychain.sberbank.key");
    QCOMPARE(fileBytes(chain->keyFilePath()).size(), 64);
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(chain->keyFilePath()).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0600);

    const QByteArray before = fileBytes(registryPath());
    const QByteArray key = fileBytes(chain->keyFilePath());
    chain->upgradeDataFormat();
    QCOMPARE(fileBytes(registryPath()), before);
    QCOMPARE(fileBytes(chain->keyFilePath()), key);
}

void tst_OrvKeyChain::valuesSurviveAndStayHidden()
{
    OrvLogCapture log;
    {
        auto chain = open();
        chain->upgradeDataFormat();
        QSignalSpy errors(chain.get(), &OrvKeyChain::error);
        chain->setValue(QStringLiteral("cards"), Card);
        chain->setValue(QStringLiteral("cards"), Card + " ");
        chain->setValue(QStringLiteral("cards"), Card);
        QVERIFY(errors.isEmpty());
    }
    auto chain = open();
    chain->upgradeDataFormat();
    QCOMPARE(chain->value(QStringLiteral("cards")), Card);

    const QByteArray registry = fileBytes(registryPath());
    for (const QByteArray &secret : {QByteArray("cards"), QByteArray("4276380012345678"), Card.toBase64(),
                                     QByteArray("cards").toBase64(), QByteArray("cvv")})
        QVERIFY2(!registry.contains(secret), secret.constData());
    QVERIFY(!registry.contains(fileBytes(chain->keyFilePath()).toBase64()));
    const QString lines = log.lines().join(QLatin1Char('\n'));
    QVERIFY(!lines.contains(QLatin1String("4276")));
    QVERIFY(!lines.contains(QLatin1String("cards")));
    // One record for the value, one list, and the internal ones.
    int records = 0;
    for (const QString &key : {QStringLiteral("internal.stored_keys")})
        records += m_registry->value(Prefix + key).isValid();
    QCOMPARE(records, 1);
}

void tst_OrvKeyChain::missingAndEmptyValues()
{
    auto chain = open();
    chain->upgradeDataFormat();
    QSignalSpy errors(chain.get(), &OrvKeyChain::error);
    QVERIFY(chain->value(QStringLiteral("never")).isEmpty());
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).value<OrvKeyChain::Error>(), OrvKeyChain::KeyNotFound);
    chain->setValue(QStringLiteral("blank"), QByteArray());
    QVERIFY(chain->value(QStringLiteral("blank")).isEmpty());
    chain->remove(QStringLiteral("blank"));
    chain->remove(QStringLiteral("never"));
    QCOMPARE(errors.size(), 1);
    QVERIFY(chain->value(QStringLiteral("blank")).isEmpty());
    QCOMPARE(errors.size(), 2);
}

void tst_OrvKeyChain::chainsOfOtherNamesDiffer()
{
    auto first = open(QStringLiteral("one"));
    first->upgradeDataFormat();
    first->setValue(QStringLiteral("k"), "v1");
    auto second = std::make_unique<OrvKeyChain>(QStringLiteral("two"), nullptr, m_registry.get());
    second->setKeyFolder(keyFolder());
    second->upgradeDataFormat();
    second->setValue(QStringLiteral("k"), "v2");
    QVERIFY(first->keyFilePath() != second->keyFilePath());
    QCOMPARE(first->value(QStringLiteral("k")), QByteArray("v1"));
    QCOMPARE(second->value(QStringLiteral("k")), QByteArray("v2"));
}

void tst_OrvKeyChain::lockAndUnlockAgain()
{
    auto chain = open();
    chain->upgradeDataFormat();
    chain->setValue(QStringLiteral("cards"), Card);
    chain->lock();
    QVERIFY(chain->isLocked());
    QCOMPARE(chain->value(QStringLiteral("cards")), Card);
    QVERIFY(!chain->isLocked());
}

void tst_OrvKeyChain::passwordModeWithoutCallback()
{
    PasswordSource source;
    source.password = QStringLiteral("letmein");
    {
        auto chain = open();
        chain->upgradeDataFormat();
        chain->setValue(QStringLiteral("cards"), Card);
        chain->changePassword(source.password);
        QVERIFY(chain->isPasswordProtected());
    }
    auto chain = open();
    QVERIFY(chain->isPasswordProtected());
    QSignalSpy errors(chain.get(), &OrvKeyChain::error);
    const QByteArray before = fileBytes(registryPath());
    QVERIFY(chain->value(QStringLiteral("cards")).isEmpty());
    chain->setValue(QStringLiteral("other"), "x");
    chain->remove(QStringLiteral("cards"));
    QCOMPARE(errors.size(), 3);
    for (const QList<QVariant> &error : errors)
        QCOMPARE(error.at(0).value<OrvKeyChain::Error>(), OrvKeyChain::NoPassword);
    QCOMPARE(fileBytes(registryPath()), before);
    QVERIFY(chain->isLocked());

    chain->setPasswordRequestCallback(OrvCallback(&source, "requestPassword"));
    QCOMPARE(chain->value(QStringLiteral("cards")), Card);
    QCOMPARE(source.asked, 1);
}

void tst_OrvKeyChain::damagedRecords_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("valueReadable");

    QTest::newRow("cipher key truncated") << QStringLiteral("internal.cipher_key") << QByteArray(20, 'x')
                                          << int(OrvKeyChain::UnlockFailed) << false;
    QTest::newRow("cipher key random") << QStringLiteral("internal.cipher_key") << OrvSymmetricCipher::generateRandomData(64)
                                       << int(OrvKeyChain::UnlockFailed) << false;
    QTest::newRow("list random") << QStringLiteral("internal.stored_keys") << OrvSymmetricCipher::generateRandomData(48)
                                 << int(OrvKeyChain::ValueBroken) << true;
    QTest::newRow("list not base64") << QStringLiteral("internal.stored_keys") << QByteArray("\xff\x01", 2)
                                     << int(OrvKeyChain::ValueBroken) << true;
}

void tst_OrvKeyChain::damagedRecords()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    QFETCH(bool, valueReadable);
    {
        auto chain = open();
        chain->upgradeDataFormat();
        chain->setValue(QStringLiteral("cards"), Card);
    }
    m_registry.reset(new FileRegistry(registryPath()));
    m_registry->setValue(Prefix + record, QString::fromLatin1(bytes.toBase64()), OrvRegistry::Persistent);
    m_registry->flush();

    LogCapture log;
    auto chain = std::make_unique<OrvKeyChain>(QStringLiteral("sberbank"), nullptr, m_registry.get());
    chain->setKeyFolder(keyFolder());
    QSignalSpy errors(chain.get(), &OrvKeyChain::error);
    const QByteArray value = chain->value(QStringLiteral("cards"));
    QVERIFY(!errors.isEmpty());
    QCOMPARE(int(errors.at(0).at(0).value<OrvKeyChain::Error>()), error);
    QCOMPARE(value, valueReadable ? Card : QByteArray());
    if (error == OrvKeyChain::ValueBroken)
        QVERIFY(log.lines().contains(QStringLiteral("StoredKeys - VALUE BROKEN")));
    else
        QVERIFY(chain->value(QStringLiteral("cards")).isEmpty()); // stays locked
}

void tst_OrvKeyChain::brokenListRefusesPasswordChange()
{
    {
        auto chain = open();
        chain->upgradeDataFormat();
        chain->setValue(QStringLiteral("cards"), Card);
        chain->setValue(QStringLiteral("pin"), "1234");
    }
    m_registry.reset(new FileRegistry(registryPath()));
    // A list that claims too many keys is not read at all.
    {
        OrvSymmetricCipher probe(OrvSymmetricCipher::Aes128, OrvSymmetricCipher::Cbc);
        QSet<QString> keys;
        QByteArray huge;
        QDataStream stream(&huge, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_5);
        stream << quint32(OrvKeyChain::MaxStoredKeys + 1);
        QVERIFY(!OrvKeyChainRecords::decodeStoredKeys(huge, OrvKeyChain::MaxStoredKeys, &keys));
        QVERIFY(keys.isEmpty());
        QVERIFY(OrvKeyChainRecords::decodeStoredKeys(OrvKeyChainRecords::encodeStoredKeys({QStringLiteral("a")}),
                                                     OrvKeyChain::MaxStoredKeys, &keys));
        QCOMPARE(keys, QSet<QString>{QStringLiteral("a")});
    }
    m_registry->setValue(Prefix + "internal.stored_keys", QStringLiteral("AAAA"), OrvRegistry::Persistent);
    m_registry->flush();
    const QByteArray before = fileBytes(registryPath());
    auto chain = std::make_unique<OrvKeyChain>(QStringLiteral("sberbank"), nullptr, m_registry.get());
    chain->setKeyFolder(keyFolder());
    QSignalSpy errors(chain.get(), &OrvKeyChain::error);
    LogCapture log;
    chain->changePassword(QStringLiteral("new"));
    QVERIFY(!chain->isPasswordProtected());
    QCOMPARE(fileBytes(registryPath()), before);
    QCOMPARE(errors.last().at(0).value<OrvKeyChain::Error>(), OrvKeyChain::ValueBroken);
    // Values still read, and a new one does not wipe the list.
    chain->setValue(QStringLiteral("extra"), "e");
    QCOMPARE(chain->value(QStringLiteral("pin")), QByteArray("1234"));
    QCOMPARE(chain->value(QStringLiteral("extra")), QByteArray("e"));
    QCOMPARE(m_registry->value(Prefix + "internal.stored_keys").toString(), QStringLiteral("AAAA"));
}

void tst_OrvKeyChain::changePasswordBothWays()
{
    {
        auto chain = open();
        chain->upgradeDataFormat();
        chain->setValue(QStringLiteral("cards"), Card);
        chain->setValue(QStringLiteral("pin"), "1234");
        chain->changePassword(QStringLiteral("first"));
        QCOMPARE(chain->value(QStringLiteral("cards")), Card);
    }
    PasswordSource source;
    {
        auto chain = open();
        chain->setPasswordRequestCallback(OrvCallback(&source, "requestPassword"));
        QSignalSpy errors(chain.get(), &OrvKeyChain::error);
        source.password = QStringLiteral("wrong");
        QVERIFY(chain->value(QStringLiteral("cards")).isEmpty());
        QCOMPARE(errors.last().at(0).value<OrvKeyChain::Error>(), OrvKeyChain::UnlockFailed);
        source.password = QStringLiteral("first");
        QCOMPARE(chain->value(QStringLiteral("pin")), QByteArray("1234"));
        chain->changePassword(QStringLiteral("second"));
    }
    {
        auto chain = open();
        chain->setPasswordRequestCallback(OrvCallback(&source, "requestPassword"));
        source.password = QStringLiteral("first");
        QVERIFY(chain->value(QStringLiteral("cards")).isEmpty());
        chain->lock();
        source.password = QStringLiteral("second");
        QCOMPARE(chain->value(QStringLiteral("cards")), Card);
        chain->changePassword(QString());
        QVERIFY(!chain->isPasswordProtected());
    }
    auto chain = open();
    QVERIFY(!chain->isPasswordProtected());
    QCOMPARE(chain->value(QStringLiteral("cards")), Card);
    QCOMPARE(chain->value(QStringLiteral("pin")), QByteArray("1234"));
    // Only the current records remain: two values and the internal ones.
    QFile file(registryPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count(Prefix.toLatin1()), 2 + 5);
}

void tst_OrvKeyChain::changePasswordFailuresChangeNothing()
{
    PasswordSource source;
    source.password = QStringLiteral("pw");
    {
        auto chain = open();
        chain->upgradeDataFormat();
        chain->setValue(QStringLiteral("cards"), Card);
        chain->changePassword(source.password);
    }
    const QByteArray before = fileBytes(registryPath());
    const QByteArray keyBefore = fileBytes(keyFolder() + "/keychain.sberbank.key");

    // Unlocking fails: nothing is written.
    auto chain = open();
    QSignalSpy errors(chain.get(), &OrvKeyChain::error);
    chain->changePassword(QString());
    QCOMPARE(errors.last().at(0).value<OrvKeyChain::Error>(), OrvKeyChain::NoPassword);
    QCOMPARE(fileBytes(registryPath()), before);

    // The new protection key cannot be stored: nothing is written either,
    // and the chain still opens with its password.
    chain->setPasswordRequestCallback(OrvCallback(&source, "requestPassword"));
    QFile blocker(m_dir->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    chain->setKeyFolder(blocker.fileName() + "/keys");
    chain->changePassword(QString());
    QCOMPARE(errors.last().at(0).value<OrvKeyChain::Error>(), OrvKeyChain::EncryptionFailed);
    QVERIFY(chain->isPasswordProtected());
    QCOMPARE(fileBytes(registryPath()), before);
    QCOMPARE(fileBytes(keyFolder() + "/keychain.sberbank.key"), keyBefore);

    auto again = open();
    again->setPasswordRequestCallback(OrvCallback(&source, "requestPassword"));
    QCOMPARE(again->value(QStringLiteral("cards")), Card);
}

void tst_OrvKeyChain::movesRegistryProtectionKeyAndOldDerivation()
{
    // A chain as the first release kept it: the protection key in the
    // registry, its key derived up to the first zero byte.
    QByteArray protection = OrvEncryptedKey::generateProtectionKey();
    protection[5] = '\0';
    const QByteArray salt = OrvSymmetricCipher::generateRandomData(16);
    OrvEncryptedKey wrapper;
    wrapper.initWithLegacyProtectionKey(protection, salt);
    OrvSymmetricCipher values(OrvSymmetricCipher::Aes128, OrvSymmetricCipher::Cbc);
    OrvSymmetricCipher names(OrvSymmetricCipher::Aes128, OrvSymmetricCipher::Ecb);
    const QByteArray valueKey = values.createRandomKey();
    values.setKey(valueKey);
    names.setKey(valueKey);
    auto put = [this](const QString &name, const QByteArray &bytes) {
        m_registry->setValue(Prefix + name, QString::fromLatin1(bytes.toBase64()), OrvRegistry::Persistent);
    };
    put(QStringLiteral("internal.data_format_version"), "1");
    put(QStringLiteral("internal.global_salt"), salt);
    put(QStringLiteral("internal.protection_key"), protection);
    put(QStringLiteral("internal.cipher_key"), wrapper.encryptKey(valueKey));
    put(QStringLiteral("internal.stored_keys"),
        values.encryptMessage(OrvKeyChainRecords::encodeStoredKeys({QStringLiteral("cards")})));
    put(QString::fromLatin1(names.encryptMessage("cards").toBase64()), values.encryptMessage(Card));
    m_registry->flush();

    {
        auto chain = open();
        chain->upgradeDataFormat();
        QVERIFY(!m_registry->value(Prefix + "internal.protection_key").isValid());
        QCOMPARE(fileBytes(chain->keyFilePath()), protection);
        QCOMPARE(chain->value(QStringLiteral("cards")), Card);
    }
    // Wrapped again under the full key: the old derivation is needed no more.
    auto chain = open();
    OrvEncryptedKey full;
    full.initWithProtectionKey(protection, salt);
    bool ok = false;
    full.decryptKey(QByteArray::fromBase64(m_registry->value(Prefix + "internal.cipher_key").toString().toLatin1()), &ok);
    QVERIFY(ok);
    QCOMPARE(chain->value(QStringLiteral("cards")), Card);
}

void tst_OrvKeyChain::makeChainWithValues(const QString &password)
{
    auto chain = open();
    chain->upgradeDataFormat();
    chain->setValue(QStringLiteral("cards"), Card);
    chain->setValue(QStringLiteral("pin"), "1234");
    if (!password.isEmpty())
        chain->changePassword(password);
    QCOMPARE(chain->isPasswordProtected(), !password.isEmpty());
}

void tst_OrvKeyChain::checkOpensWith(const QString &password, PasswordSource *source)
{
    for (int restart = 0; restart < 2; ++restart) {
        auto chain = open();
        source->password = password;
        chain->setPasswordRequestCallback(OrvCallback(source, "requestPassword"));
        QSignalSpy errors(chain.get(), &OrvKeyChain::error);
        chain->upgradeDataFormat();
        QCOMPARE(chain->value(QStringLiteral("cards")), Card);
        QCOMPARE(chain->value(QStringLiteral("pin")), QByteArray("1234"));
        QVERIFY2(errors.isEmpty(), qPrintable(QString::number(errors.size())));
        QCOMPARE(chain->isPasswordProtected(), !password.isEmpty());
        QVERIFY(!m_registry->value(Prefix + "internal.pending_cipher_key").isValid());
        QVERIFY(!QFile::exists(chain->keyFilePath() + ".new"));
    }
}

void tst_OrvKeyChain::changeCutShortAtEveryStep_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("changed");
    const QList<std::pair<const char *, std::pair<QString, QString>>> changes = {
        {"key to key", {QString(), QString()}},
        {"key to password", {QString(), QStringLiteral("новый")}},
        {"password to key", {QStringLiteral("old"), QString()}},
        {"password to password", {QStringLiteral("old"), QStringLiteral("new")}},
    };
    using Step = OrvKeyChainTesting::Step;
    for (const auto &change : changes) {
        for (int step = int(Step::StageKeyFile); step <= int(Step::RemoveOldRecords); ++step) {
            // Once the cipher key is switched, the change is finished.
            QTest::addRow("%s, cut before step %d", change.first, step)
                << change.second.first << change.second.second << step << (step > int(Step::SwitchCipherKey));
        }
    }
}

void tst_OrvKeyChain::changeCutShortAtEveryStep()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, step);
    QFETCH(bool, changed);
    makeChainWithValues(from);
    PasswordSource source;
    source.password = from;
    {
        auto chain = open();
        chain->setPasswordRequestCallback(OrvCallback(&source, "requestPassword"));
        bool cut = false;
        OrvKeyChainTesting::setStepHook([&](OrvKeyChainTesting::Step reached) {
            cut = int(reached) == step;
            return !cut;
        });
        const auto unhook = qScopeGuard([] { OrvKeyChainTesting::setStepHook({}); });
        chain->changePassword(to);
        QVERIFY(cut);
    }
    checkOpensWith(changed ? to : from, &source);
}

void tst_OrvKeyChain::failingKeyRenameChangesNothing_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("new protection key") << QString();
    QTest::newRow("password to protection key") << QStringLiteral("old");
}

void tst_OrvKeyChain::failingKeyRenameChangesNothing()
{
    QFETCH(QString, from);
    makeChainWithValues(from);
    PasswordSource source;
    source.password = from;
    auto chain = open();
    chain->setPasswordRequestCallback(OrvCallback(&source, "requestPassword"));
    const QString keyFile = chain->keyFilePath();
    const QString aside = m_dir->filePath(QStringLiteral("aside.key"));
    // A folder with something in it where the key file goes: the rename
    // into place fails as it would on a full or damaged file system.
    OrvKeyChainTesting::setStepHook([&](OrvKeyChainTesting::Step reached) {
        if (reached == OrvKeyChainTesting::Step::RenameKeyFile) {
            if (QFile::exists(keyFile))
                QFile::rename(keyFile, aside);
            QDir().mkpath(keyFile + "/occupied");
        }
        return true;
    });
    const auto unhook = qScopeGuard([] { OrvKeyChainTesting::setStepHook({}); });
    QSignalSpy errors(chain.get(), &OrvKeyChain::error);
    OrvLogCapture log;
    chain->changePassword(QString());
    QVERIFY(!errors.isEmpty());
    QCOMPARE(errors.last().at(0).value<OrvKeyChain::Error>(), OrvKeyChain::EncryptionFailed);
    QVERIFY(log.contains(QStringLiteral("cannot put its new protection key in place")));
    // The chain in hand goes on as before.
    QCOMPARE(chain->isPasswordProtected(), !from.isEmpty());
    QCOMPARE(chain->value(QStringLiteral("cards")), Card);
    chain.reset();
    QVERIFY(QDir(keyFile).removeRecursively());
    if (QFile::exists(aside))
        QVERIFY(QFile::rename(aside, keyFile));
    checkOpensWith(from, &source);
}

void tst_OrvKeyChain::lostProtectionKeyStartsAgainEmpty_data()
{
    QTest::addColumn<QByteArray>("keyFileBytes");
    QTest::addColumn<bool>("keyFileThere");
    QTest::newRow("key file missing") << QByteArray() << false;
    QTest::newRow("key file of another chain") << OrvEncryptedKey::generateProtectionKey() << true;
    QTest::newRow("key file cut short") << QByteArray(10, 'k') << true;
}

void tst_OrvKeyChain::lostProtectionKeyStartsAgainEmpty()
{
    QFETCH(QByteArray, keyFileBytes);
    QFETCH(bool, keyFileThere);
    makeChainWithValues(QString());
    {
        auto chain = open();
        QVERIFY(QFile::remove(chain->keyFilePath()));
        if (keyFileThere) {
            QFile file(chain->keyFilePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(keyFileBytes);
        }
    }
    {
        OrvLogCapture log;
        auto chain = open();
        chain->upgradeDataFormat();
        QVERIFY(log.contains(QStringLiteral("starting again empty")));
        QVERIFY(!chain->isLocked());
        QSignalSpy errors(chain.get(), &OrvKeyChain::error);
        QVERIFY(chain->value(QStringLiteral("cards")).isEmpty());
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).value<OrvKeyChain::Error>(), OrvKeyChain::KeyNotFound);
        chain->setValue(QStringLiteral("cards"), Card + " again");
    }
    OrvLogCapture log;
    auto chain = open();
    chain->upgradeDataFormat();
    QCOMPARE(chain->value(QStringLiteral("cards")), Card + " again");
    QVERIFY(!log.contains(QStringLiteral("starting again empty")));
}

void tst_OrvKeyChain::defaultKeyFolderFoundAfterRestartUnderNewName()
{
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const QString name = QCoreApplication::applicationName();
    const QString organization = QCoreApplication::organizationName();
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_DATA_HOME", dataHome);
        QCoreApplication::setApplicationName(name);
        QCoreApplication::setOrganizationName(organization);
    });
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("share"))));
    // As the program's services were made: named after the program file.
    QCoreApplication::setApplicationName(QStringLiteral("OrvZuUI"));
    QCoreApplication::setOrganizationName(QString());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/keychain";
    QCOMPARE(OrvKeyChain::defaultKeyFolder(), folder);
    {
        OrvKeyChain chain(QStringLiteral("sberbank"), nullptr, m_registry.get());
        chain.setKeyFolder(OrvKeyChain::defaultKeyFolder());
        chain.upgradeDataFormat();
        chain.setValue(QStringLiteral("cards"), Card);
    }
    QVERIFY(QFile::exists(folder + "/keychain.sberbank.key"));

    // Restarted with the names set first: the same folder, the same value.
    QCoreApplication::setApplicationName(QStringLiteral("renamed-client"));
    QCoreApplication::setOrganizationName(QStringLiteral("Maker"));
    QCOMPARE(OrvKeyChain::defaultKeyFolder(), folder);
    m_registry.reset(new FileRegistry(registryPath()));
    OrvKeyChain chain(QStringLiteral("sberbank"), nullptr, m_registry.get());
    chain.setKeyFolder(OrvKeyChain::defaultKeyFolder());
    chain.upgradeDataFormat();
    QCOMPARE(chain.value(QStringLiteral("cards")), Card);
}

QTEST_GUILESS_MAIN(tst_OrvKeyChain)
#include "tst_orvkeychain.moc"

// Fuzz target for the key chain's records as the registry may hold them
// after damage: the stored-key list parser, and a chain opened over a
// registry whose records come from the input. Nothing may crash, and a
// chain that could not be unlocked must not hand out values.
#include "social/keychain/orvkeychain.h"
#include "social/keychain/orvkeychainrecords.h"

#include "core/orvregistry.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

class RecordRegistry : public OrvRegistry
{
public:
    QHash<QString, QVariant> records;
    QVariant value(const QString &key, const QVariant &defaultValue) const override
    {
        return records.value(key, defaultValue);
    }
    void setValue(const QString &key, const QVariant &value, Domain) override { records.insert(key, value); }
    void remove(const QString &key, Domain) override { records.remove(key); }
    void flush() override { }
};

const char *const Names[] = {"internal.data_format_version", "internal.global_salt", "internal.cipher_key",
                             "internal.stored_keys", "internal.is_password_protected", "internal.protection_key"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir keys;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QSet<QString> parsed;
    if (OrvKeyChainRecords::decodeStoredKeys(input, OrvKeyChain::MaxStoredKeys, &parsed)
        && parsed.size() > OrvKeyChain::MaxStoredKeys)
        __builtin_trap();

    // Records separated by 0xff bytes, in the order of Names.
    const QList<QByteArray> parts = input.split('\xff');
    RecordRegistry registry;
    for (qsizetype i = 0; i < parts.size() && i < qsizetype(std::size(Names)); ++i)
        registry.records.insert(QStringLiteral("keychain.fuzz.") + QLatin1String(Names[i]),
                                QString::fromLatin1(parts.at(i).toBase64()));
    OrvKeyChain chain(QStringLiteral("fuzz"), nullptr, &registry);
    chain.setKeyFolder(keys.path());
    const QByteArray value = chain.value(QStringLiteral("cards"));
    if (chain.isLocked() && !value.isEmpty())
        __builtin_trap();
    chain.setValue(QStringLiteral("cards"), "x");
    chain.remove(QStringLiteral("cards"));
    return 0;
}

#include "social/keychain/orvencryptedkey.h"
#include "social/keychain/orvsymmetriccipher.h"

#include "orvlogcapture.h"

#include <QtTest/QTest>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}

const char NistPlain[] = "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                         "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const char NistIv[] = "000102030405060708090a0b0c0d0e0f";

} // namespace

class tst_OrvSymmetricCipher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nistVectors_data();
    void nistVectors();
    void pbkdf2Vectors_data();
    void pbkdf2Vectors();
    void messageForm();
    void keyAndSizeChecks();
    void wrappedKeys();
    void protectionKeyUsesEveryByte();
};

void tst_OrvSymmetricCipher::nistVectors_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("cipher");

    // NIST SP 800-38A, F.1.1, F.1.3, F.2.1 and F.2.5.
    QTest::newRow("ECB-AES128") << int(OrvSymmetricCipher::Aes128) << int(OrvSymmetricCipher::Ecb)
                                << hex("2b7e151628aed2a6abf7158809cf4f3c")
                                << hex("3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
                                       "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4");
    QTest::newRow("ECB-AES192") << int(OrvSymmetricCipher::Aes192) << int(OrvSymmetricCipher::Ecb)
                                << hex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b")
                                << hex("bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
                                       "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e");
    QTest::newRow("CBC-AES128") << int(OrvSymmetricCipher::Aes128) << int(OrvSymmetricCipher::Cbc)
                                << hex("2b7e151628aed2a6abf7158809cf4f3c")
                                << hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                                       "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
    QTest::newRow("CBC-AES256") << int(OrvSymmetricCipher::Aes256) << int(OrvSymmetricCipher::Cbc)
                                << hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4")
                                << hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                       "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
}

void tst_OrvSymmetricCipher::nistVectors()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, cipher);
    OrvSymmetricCipher aes{OrvSymmetricCipher::Type(type), OrvSymmetricCipher::Mode(mode)};
    aes.setKey(key);
    const QByteArray iv = mode == OrvSymmetricCipher::Cbc ? hex(NistIv) : QByteArray();
    bool ok = false;
    const QByteArray out = aes.encrypt(hex(NistPlain), iv, &ok);
    QVERIFY(ok);
    QCOMPARE(out.size(), 80); // one whole padding block behind the four
    QCOMPARE(out.left(64).toHex(), cipher.toHex());
    QCOMPARE(aes.decrypt(out, iv, &ok).toHex(), hex(NistPlain).toHex());
    QVERIFY(ok);
    QCOMPARE(aes.decryptMessage(iv + out, &ok), hex(NistPlain));
}

void tst_OrvSymmetricCipher::pbkdf2Vectors_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    QTest::addColumn<QByteArray>("prefix"); // of the derived key

    // RFC 6070.
    QTest::newRow("c=1") << int(OrvSymmetricCipher::Aes128) << QByteArray("password") << QByteArray("salt") << 1
                         << hex("0c60c80f961f0e71f3a9b524af601206");
    QTest::newRow("c=2") << int(OrvSymmetricCipher::Aes128) << QByteArray("password") << QByteArray("salt") << 2
                         << hex("ea6c014dc72d6f8ccd1ed92ace1d41f0");
    QTest::newRow("c=4096") << int(OrvSymmetricCipher::Aes128) << QByteArray("password") << QByteArray("salt") << 4096
                            << hex("4b007901b765489abead49d926f721d0");
    QTest::newRow("long, 25 bytes") << int(OrvSymmetricCipher::Aes256) << QByteArray("passwordPASSWORDpassword")
                                    << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096
                                    << hex("3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
    QTest::newRow("embedded zero") << int(OrvSymmetricCipher::Aes128) << QByteArray("pass\0word", 9)
                                   << QByteArray("sa\0lt", 5) << 4096 << hex("56fa6aa75548099dcc37d7f03425e0c3");
}

void tst_OrvSymmetricCipher::pbkdf2Vectors()
{
    QFETCH(int, type);
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    QFETCH(QByteArray, prefix);
    const OrvSymmetricCipher aes{OrvSymmetricCipher::Type(type), OrvSymmetricCipher::Cbc};
    const QByteArray key = aes.deriveKey(password, salt, iterations);
    QCOMPARE(key.size(), aes.keyLength());
    QCOMPARE(key.left(prefix.size()).toHex(), prefix.toHex());
}

void tst_OrvSymmetricCipher::messageForm()
{
    OrvSymmetricCipher cbc(OrvSymmetricCipher::Aes128, OrvSymmetricCipher::Cbc);
    OrvSymmetricCipher ecb(OrvSymmetricCipher::Aes128, OrvSymmetricCipher::Ecb);
    const QByteArray key = cbc.createRandomKey();
    QCOMPARE(key.size(), 16);
    cbc.setKey(key);
    ecb.setKey(key);
    QCOMPARE(cbc.encryptMessage(QByteArray()).size(), 32);
    QCOMPARE(cbc.encryptMessage(QByteArray(16, 'x')).size(), 48);
    QVERIFY(cbc.encryptMessage("same") != cbc.encryptMessage("same"));
    QCOMPARE(ecb.encryptMessage("same"), ecb.encryptMessage("same"));
    QCOMPARE(ecb.encryptMessage("same").size(), 16);
    QVERIFY(ecb.createRandomIV().isEmpty());
    QVERIFY(OrvSymmetricCipher::generateRandomData(0).isEmpty());
    bool ok = false;
    QCOMPARE(cbc.decryptMessage(cbc.encryptMessage("round trip"), &ok), QByteArray("round trip"));
    QVERIFY(ok);
}

void tst_OrvSymmetricCipher::keyAndSizeChecks()
{
    OrvLogCapture log;
    OrvSymmetricCipher cbc(OrvSymmetricCipher::Aes128, OrvSymmetricCipher::Cbc);
    OrvSymmetricCipher ecb(OrvSymmetricCipher::Aes128, OrvSymmetricCipher::Ecb);
    bool ok = true;
    cbc.setKey(QByteArray(15, 'k'));
    QVERIFY(log.lines().join(QLatin1Char(' ')).contains(QLatin1String("OrvSymmetricCipher::setKey: key size is not sufficient")));
    QVERIFY(cbc.encryptMessage("x", &ok).size() == 16 && !ok); // the IV alone

    const QByteArray longKey = "0123456789abcdefWXYZ";
    ecb.setKey(longKey);
    OrvSymmetricCipher shortKey(OrvSymmetricCipher::Aes128, OrvSymmetricCipher::Ecb);
    shortKey.setKey(longKey.left(16));
    QCOMPARE(ecb.encryptMessage("abc"), shortKey.encryptMessage("abc"));

    cbc.setKey(longKey.left(16));
    ok = true;
    QVERIFY(cbc.decryptMessage(QByteArray(10, 'm'), &ok).isEmpty());
    QVERIFY(!ok);
    QVERIFY(log.lines().join(QLatin1Char(' ')).contains(
        QLatin1String("OrvSymmetricCipher::decryptMessage: ciphertext is shorter than IV")));
    ok = true;
    QVERIFY(ecb.decryptMessage(QByteArray(10, 'm'), &ok).isEmpty());
    QVERIFY(!ok);
    ok = true;
    QVERIFY(cbc.encrypt("x", QByteArray(8, 'i'), &ok).isEmpty());
    QVERIFY(!ok);
    cbc.resetKey();
    ok = true;
    QVERIFY(cbc.decrypt(QByteArray(16, 'c'), QByteArray(16, 'i'), &ok).isEmpty());
    QVERIFY(!ok);
}

void tst_OrvSymmetricCipher::wrappedKeys()
{
    OrvLogCapture log;
    const QByteArray salt = OrvSymmetricCipher::generateRandomData(16);
    OrvEncryptedKey wrapper;
    wrapper.initWithPassword("right", salt);
    const QByteArray valueKey = OrvSymmetricCipher::generateRandomData(16);
    bool ok = false;
    const QByteArray wrapped = wrapper.encryptKey(valueKey, &ok);
    QVERIFY(ok);
    QCOMPARE(wrapped.size(), 64);
    QCOMPARE(wrapper.decryptKey(wrapped, &ok), valueKey);
    QVERIFY(ok);

    OrvEncryptedKey other;
    for (int round = 0; round < 20; ++round) {
        other.initWithPassword("wrong" + QByteArray::number(round), salt);
        ok = true;
        QVERIFY(other.decryptKey(wrapped, &ok).isEmpty());
        QVERIFY(!ok);
    }
    wrapper.reset();
    QVERIFY(wrapper.decryptKey(wrapped, &ok).isEmpty());
}

void tst_OrvSymmetricCipher::protectionKeyUsesEveryByte()
{
    const QByteArray salt = "0123456789abcdef";
    QByteArray a = OrvEncryptedKey::generateProtectionKey();
    QCOMPARE(a.size(), 64);
    a[2] = '\0';
    QByteArray b = a;
    b[40] = char(b.at(40) ^ 0x5a);

    OrvEncryptedKey wrapA;
    OrvEncryptedKey wrapB;
    wrapA.initWithProtectionKey(a, salt);
    wrapB.initWithProtectionKey(b, salt);
    bool ok = false;
    const QByteArray wrapped = wrapA.encryptKey("sixteen byte key", &ok);
    QVERIFY(ok);
    QVERIFY(wrapB.decryptKey(wrapped, &ok).isEmpty());
    QVERIFY(!ok);

    // The old derivation stopped at the first zero byte.
    wrapA.initWithLegacyProtectionKey(a, salt);
    wrapB.initWithLegacyProtectionKey(b, salt);
    const QByteArray legacy = wrapA.encryptKey("sixteen byte key", &ok);
    QCOMPARE(wrapB.decryptKey(legacy, &ok), QByteArray("sixteen byte key"));
}

QTEST_GUILESS_MAIN(tst_OrvSymmetricCipher)
#include "tst_orvsymmetriccipher.moc"

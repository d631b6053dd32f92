// Code parameters, fixed-point rounding, generator tables and the packet header.
#include "fec_internal.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTextStream>
#include <QtTest/QTest>

#include <cmath>
#include <vector>

namespace {

struct Params
{
    uint32_t S, H, L, Lp;
};

bool plainPrime(uint32_t n)
{
    if (n < 2)
        return false;
    for (uint32_t i = 2; i * i <= n; ++i) {
        if (n % i == 0)
            return false;
    }
    return true;
}

uint64_t binomial(uint32_t n, uint32_t k)
{
    uint64_t r = 1;
    for (uint32_t i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

// The parameter rule of RFC 5053 section 5.4.2.3, in exact integer arithmetic.
Params rfcParams(uint32_t K)
{
    uint32_t X = 1;
    while (X * (X - 1) < 2 * K)
        ++X;
    uint32_t S = (K + 99) / 100 + X;
    while (!plainPrime(S))
        ++S;
    uint32_t H = 1;
    while (binomial(H, (H + 1) / 2) < K + S)
        ++H;
    const uint32_t L = K + S + H;
    uint32_t Lp = L;
    while (!plainPrime(Lp))
        ++Lp;
    return {S, H, L, Lp};
}

Params libraryParams(uint32_t K)
{
    OrvRaptorBaseContext *b = fecAllocBaseContext(K, 4);
    if (!b)
        return {0, 0, 0, 0};
    const Params p{b->S, b->H, b->L, b->Lp};
    fecFreeBaseContext(b);
    return p;
}

// K ranges where the fixed-point rule gives another S than the RFC.
uint32_t fixedPointS(uint32_t K)
{
    if (K >= 201 && K <= 204)
        return 23;
    if (K >= 301 && K <= 307)
        return 29;
    if (K == 741)
        return 53;
    if (K >= 904 && K <= 921)
        return 53;
    return 0;
}

std::vector<uint32_t> readSection(const QString &text, const QString &name)
{
    std::vector<uint32_t> values;
    const int start = text.indexOf(QLatin1Char('[') + name + QLatin1Char(']'));
    if (start < 0)
        return values;
    const int bodyStart = text.indexOf(QLatin1Char('\n'), start) + 1;
    int end = text.indexOf(QLatin1Char('['), bodyStart);
    if (end < 0)
        end = text.size();
    const QStringList words =
        text.mid(bodyStart, end - bodyStart).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString &w : words)
        values.push_back(w.toUInt());
    return values;
}

} // namespace

class tst_FecParameters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parametersFollowTheRfcRule();
    void knownParameters_data();
    void knownParameters();
    void fixedPoint();
    void primesAndBinomials();
    void tablesMatchThePublishedLists();
    void baseContextRefusesUnsupportedSizes_data();
    void baseContextRefusesUnsupportedSizes();
    void headerLayout();
    void readerTakesTenBitsOfK();
    void sequenceComparison_data();
    void sequenceComparison();
};

void tst_FecParameters::parametersFollowTheRfcRule()
{
    for (uint32_t K = 4; K <= 1023; ++K) {
        const Params rfc = rfcParams(K);
        const Params lib = libraryParams(K);
        const uint32_t differentS = fixedPointS(K);
        const uint32_t expectedS = differentS ? differentS : rfc.S;
        QVERIFY2(lib.S == expectedS, qPrintable(QStringLiteral("K=%1 S=%2 expected %3").arg(K).arg(lib.S).arg(expectedS)));
        if (differentS)
            QVERIFY2(rfc.S != differentS, qPrintable(QStringLiteral("K=%1").arg(K)));
        // H, L and L' follow from S by the same rule as the RFC.
        uint32_t H = 1;
        while (binomial(H, (H + 1) / 2) < K + lib.S)
            ++H;
        uint32_t Lp = K + lib.S + H;
        while (!plainPrime(Lp))
            ++Lp;
        QCOMPARE(lib.H, H);
        QCOMPARE(lib.L, K + lib.S + H);
        QCOMPARE(lib.Lp, Lp);
        if (!differentS) {
            QCOMPARE(lib.H, rfc.H);
            QCOMPARE(lib.L, rfc.L);
            QCOMPARE(lib.Lp, rfc.Lp);
        }
    }
}

void tst_FecParameters::knownParameters_data()
{
    QTest::addColumn<uint>("K");
    QTest::addColumn<uint>("S");
    QTest::addColumn<uint>("H");
    QTest::addColumn<uint>("L");
    QTest::addColumn<uint>("Lp");
    QTest::newRow("K=4") << 4u << 5u << 5u << 14u << 17u;
    QTest::newRow("K=1000") << 1000u << 59u << 13u << 1072u << 1087u;
    QTest::newRow("K=741 (Q12 root of 5929 above 77)") << 741u << 53u << 12u << 806u << 809u;
}

void tst_FecParameters::knownParameters()
{
    QFETCH(uint, K);
    const Params p = libraryParams(K);
    QTEST(p.S, "S");
    QTEST(p.H, "H");
    QTEST(p.L, "L");
    QTEST(p.Lp, "Lp");
}

void tst_FecParameters::fixedPoint()
{
    QCOMPARE(fixed_div(int_to_fixed(3), int_to_fixed(2)), 6144);
    QCOMPARE(fixed_div(int_to_fixed(1), int_to_fixed(3)), 1365);
    QCOMPARE(fixed_div(int_to_fixed(-3), int_to_fixed(2)), -6144);
    QCOMPARE(fixed_div(int_to_fixed(5), 0), 0);
    QCOMPARE(fixed_sqrt(int_to_fixed(5929)), 315393); // 77.000244
    QCOMPARE(fixed_ceil(4097), 8192);
    QCOMPARE(fixed_ceil(8192), 8192);
    QCOMPARE(fixed_floor(8191), 4096);
    QCOMPARE(fixed_mul(40, int_to_fixed(1000)), 40000);
    QCOMPARE(fixed_to_int(int_to_fixed(-7)), -7);
    // Wide values wrap in unsigned arithmetic instead of overflowing.
    QCOMPARE(fixed_add(INT32_MAX, 1), INT32_MIN);
    QCOMPARE(int_to_fixed(0x100000), 0);
}

void tst_FecParameters::primesAndBinomials()
{
    for (uint32_t n : {0u, 1u, 2u, 3u, 5u, 7u, 53u, 1087u})
        QVERIFY2(isPrime(n), qPrintable(QString::number(n)));
    for (uint32_t n : {4u, 9u, 25u, 49u, 1001u})
        QVERIFY2(!isPrime(n), qPrintable(QString::number(n)));
    QCOMPARE(choose(16, 8), 12870u);
    QCOMPARE(choose(5, 3), 10u);
    QCOMPARE(choose(3, 5), 0u);
}

void tst_FecParameters::tablesMatchThePublishedLists()
{
    QFile file(QStringLiteral(ORV_TEST_FIXTURES "/fec/rfc5053-tables.txt"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString text = QString::fromLatin1(file.readAll());
    const std::vector<uint32_t> j = readSection(text, QStringLiteral("J"));
    const std::vector<uint32_t> v0 = readSection(text, QStringLiteral("V0"));
    const std::vector<uint32_t> v1 = readSection(text, QStringLiteral("V1"));
    QCOMPARE(j.size(), size_t(8193));
    QCOMPARE(v0.size(), size_t(256));
    QCOMPARE(v1.size(), size_t(256));
    for (size_t i = 0; i < j.size(); ++i)
        QCOMPARE(J_OF_K[i], j[i]);
    for (size_t i = 0; i < 256; ++i) {
        QCOMPARE(randV0[i], v0[i]);
        QCOMPARE(randV1[i], v1[i]);
    }
    QCOMPARE(J_OF_K[4], 18u);
    QCOMPARE(J_OF_K[8192], j.back());
    QCOMPARE(randV0[0], 251291136u);
    QCOMPARE(degF[7], 1048576u);
    QCOMPARE(degD[7], 40u);
    QCOMPARE(deg(0), 1u);
    QCOMPARE(deg(1048575), 40u);
}

void tst_FecParameters::baseContextRefusesUnsupportedSizes_data()
{
    QTest::addColumn<uint>("K");
    QTest::addColumn<uint>("T");
    QTest::newRow("K=0") << 0u << 4u;
    QTest::newRow("K=3") << 3u << 4u;
    QTest::newRow("K beyond the systematic index table") << 8193u << 4u;
    QTest::newRow("T=0") << 8u << 0u;
    QTest::newRow("T not a multiple of 4") << 8u << 6u;
}

void tst_FecParameters::baseContextRefusesUnsupportedSizes()
{
    QFETCH(uint, K);
    QFETCH(uint, T);
    QVERIFY(!fecAllocBaseContext(K, T));
}

void tst_FecParameters::headerLayout()
{
    OrvRaptorEncoderContext *enc = fecAllocEncoderContext(1000, 4, 500, 1);
    QVERIFY(enc);
    setSymbolsPerPacket(enc, 3);
    for (int i = 0; i < 7; ++i)
        fecStartNewBlock(enc); // block number 6
    fecMissPacket(enc, 1002);
    uint8_t header[4] = {};
    QCOMPARE(addHeader(enc, header), 3u);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(header), 4), QByteArray::fromHex("03e853ea"));
    QCOMPARE(fecPacketHeaderSize(), 4u);
    fecFreeEncoderContext(enc);
}

void tst_FecParameters::readerTakesTenBitsOfK()
{
    // K field 1024 + 8, two symbols per packet, 2 x 188-byte symbols.
    const uint8_t header[4] = {0x04, 0x08, 0x20, 0x00};
    uint32_t blockBytes = 0;
    QCOMPARE(fecIsRaptorStream(nullptr, header, 4 + 2 * 188, &blockBytes), 1);
    QCOMPARE(blockBytes, 8u * 188u);
    QCOMPARE(fecIsRaptorStream(nullptr, header, 4 + 2 * 188 + 1, &blockBytes), 0);
    QCOMPARE(fecIsRaptorStream(nullptr, header, 3, &blockBytes), 0);
}

void tst_FecParameters::sequenceComparison_data()
{
    QTest::addColumn<uint>("a");
    QTest::addColumn<uint>("b");
    QTest::addColumn<int>("result");
    QTest::newRow("equal") << 5u << 5u << 0;
    QTest::newRow("after") << 6u << 5u << 1;
    QTest::newRow("before") << 5u << 6u << -1;
    QTest::newRow("wrap: 0xFFFF before 0") << 0xFFFFu << 0u << -1;
    QTest::newRow("wrap: 0 after 0xFFFF") << 0u << 0xFFFFu << 1;
    QTest::newRow("only low 16 bits count") << 0x10005u << 5u << 0;
}

void tst_FecParameters::sequenceComparison()
{
    QFETCH(uint, a);
    QFETCH(uint, b);
    QTEST(valcmp16(a, b), "result");
}

QTEST_GUILESS_MAIN(tst_FecParameters)
#include "tst_fecparameters.moc"

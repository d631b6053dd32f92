// The image check over a mapped image of 64 and 256 MiB: the CRC-32 walk
// beside zlib's crc32 over the same mapping (goal: within 1.1x), and the
// Ed25519 signature check beside SHA-512 over it (goal: within 1.2x).

#include "network/firmware/image.h"

#include "firmwareimagebuilder.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <map>
#include <memory>

namespace {

const qint64 BlockSize = 1 << 20;

struct MappedImage
{
    std::unique_ptr<QFile> file;
    uchar *data = nullptr;
    qint64 size = 0;
};

TestSigningKey &key()
{
    static TestSigningKey signingKey;
    return signingKey;
}

// Writes an image of `mebibytes` 1 MiB blocks, signs it and maps it.
MappedImage &image(int mebibytes)
{
    static QTemporaryDir dir;
    static std::map<int, MappedImage> images;
    MappedImage &mapped = images[mebibytes];
    if (mapped.data)
        return mapped;

    const QString path = dir.filePath(QStringLiteral("image-%1.bin").arg(mebibytes));
    {
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        FirmwareImageSpec spec;
        out.write(buildFirmwareImage(spec).left(80));
        char counts[4];
        qToBigEndian<quint16>(quint16(mebibytes), counts);
        qToBigEndian<quint16>(0, counts + 2);
        out.write(counts, 4);
        QByteArray data(BlockSize, Qt::Uninitialized);
        quint32 state = 12345;
        for (int b = 0; b < mebibytes; ++b) {
            for (qint64 i = 0; i < BlockSize; i += 4) {
                state = state * 1103515245u + 12345u;
                qToBigEndian(state, data.data() + i);
            }
            char head[12];
            qToBigEndian<quint32>(quint32(2 + 6 + BlockSize), head);
            qToBigEndian<quint16>(6, head + 4);
            qToBigEndian<quint16>(0, head + 6);
            qToBigEndian<quint32>(quint32(crc32(0L, reinterpret_cast<const Bytef *>(data.constData()), uInt(BlockSize))),
                                  head + 8);
            out.write(head, 12);
            out.write(data);
        }
        out.write("ORVSIG01");
        char flags[4] = {0, 0, 0, 0};
        out.write(flags, 4);
    }
    mapped.file = std::make_unique<QFile>(path);
    mapped.file->open(QIODevice::ReadWrite);
    const qint64 signedSize = mapped.file->size();
    {
        uchar *unsignedData = mapped.file->map(0, signedSize);
        const QByteArray signature =
            key().sign(QByteArray::fromRawData(reinterpret_cast<const char *>(unsignedData), signedSize));
        mapped.file->unmap(unsignedData);
        mapped.file->seek(signedSize);
        mapped.file->write(signature);
        mapped.file->flush();
    }
    mapped.size = mapped.file->size();
    mapped.data = mapped.file->map(0, mapped.size);
    return mapped;
}

void BM_ImageIsValid(benchmark::State &state)
{
    MappedImage &mapped = image(int(state.range(0)));
    for (auto _ : state) {
        const bool valid = Orv::Firmware::Image(mapped.data, mapped.size).isValid();
        if (!valid)
            state.SkipWithError("image not valid");
        benchmark::DoNotOptimize(valid);
    }
    state.SetBytesProcessed(state.iterations() * mapped.size);
}

void BM_ZlibCrc32(benchmark::State &state)
{
    MappedImage &mapped = image(int(state.range(0)));
    for (auto _ : state) {
        uLong crc = crc32_z(0L, mapped.data, z_size_t(mapped.size));
        benchmark::DoNotOptimize(crc);
    }
    state.SetBytesProcessed(state.iterations() * mapped.size);
}

void BM_ImageVerifySignature(benchmark::State &state)
{
    MappedImage &mapped = image(int(state.range(0)));
    const QByteArray pem = key().publicKeyPem();
    for (auto _ : state) {
        const bool verified = Orv::Firmware::Image(mapped.data, mapped.size).verifySignature(pem);
        if (!verified)
            state.SkipWithError("signature not verified");
        benchmark::DoNotOptimize(verified);
    }
    state.SetBytesProcessed(state.iterations() * mapped.size);
}

void BM_Sha512(benchmark::State &state)
{
    MappedImage &mapped = image(int(state.range(0)));
    unsigned char digest[64];
    for (auto _ : state) {
        unsigned int length = 0;
        EVP_Digest(mapped.data, size_t(mapped.size), digest, &length, EVP_sha512(), nullptr);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(state.iterations() * mapped.size);
}

} // namespace

BENCHMARK(BM_ImageIsValid)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibCrc32)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImageVerifySignature)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sha512)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

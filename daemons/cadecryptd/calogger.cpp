#include "calogger.h"

#include <QtCore/QByteArray>
#include <QtCore/QDebug>
#include <QtCore/QFileInfo>

namespace {

constexpr int MaximumRolloverSize = 65536;
constexpr QIODevice::OpenMode LogOpenMode = QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered;

} // namespace

namespace DraloSdk {

std::atomic<VerimatrixLogger *> VerimatrixLogger::m_instance{nullptr};
QMutex VerimatrixLogger::m_instanceMutex;

VerimatrixLogger *VerimatrixLogger::instance()
{
    VerimatrixLogger *logger = m_instance.load(std::memory_order_acquire);
    if (!logger) {
        QMutexLocker locker(&m_instanceMutex);
        logger = m_instance.load(std::memory_order_relaxed);
        if (!logger) {
            logger = new VerimatrixLogger; // lives until the process ends
            m_instance.store(logger, std::memory_order_release);
        }
    }
    return logger;
}

QString VerimatrixLogger::logFilePath(const QString &fileName)
{
    if (QFileInfo(fileName).path() == QLatin1String("."))
        return QLatin1String("/var/log/") + fileName;
    return fileName;
}

bool VerimatrixLogger::isOpen() const
{
    QMutexLocker locker(&m_mutex);
    return m_file.isOpen();
}

void VerimatrixLogger::close()
{
    QMutexLocker locker(&m_mutex);
    m_file.close();
}

bool VerimatrixLogger::open(const QString &fileName)
{
    const QString path = logFilePath(fileName);
    QMutexLocker locker(&m_mutex);
    qDebug() << "bool DraloSdk::VerimatrixLogger::open(const QString&)"
             << "Verimatrix log path is" << path;
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(path);
    if (!m_file.open(LogOpenMode)) {
        qWarning() << "bool DraloSdk::VerimatrixLogger::open(const QString&)"
                   << "failed to open Verimatrix log file:" << m_file.errorString();
    }
    return m_file.isOpen();
}

void VerimatrixLogger::writeMessage(const char *first, const char *second)
{
    QMutexLocker locker(&m_mutex);
    if (!m_file.isOpen())
        return;

    // One write per line keeps concurrent lines whole.
    QByteArray line;
    if (first)
        line += first;
    if (second)
        line += second;
    line += '\n';
    const qint64 written = m_file.write(line);
    if (written > 0)
        m_bytesWritten += written;

    if (m_file.size() > m_rolloverSize.load(std::memory_order_relaxed)) {
        ++m_rotations;
        qDebug() << "void DraloSdk::VerimatrixLogger::writeMessage(const char*, const char*)"
                 << "rotations:" << m_rotations << "bytes:" << m_bytesWritten;
        m_file.close();
        if (!m_file.open(LogOpenMode)) {
            qWarning() << "void DraloSdk::VerimatrixLogger::writeMessage(const char*, const char*)"
                       << "failed to open Verimatrix log file:" << m_file.errorString();
        }
    }
}

void VerimatrixLogger::setLogRolloverSize(int size)
{
    if (size == 0 || size > MaximumRolloverSize)
        size = MaximumRolloverSize;
    m_rolloverSize.store(size, std::memory_order_relaxed);
    qDebug() << "void DraloSdk::VerimatrixLogger::setLogRolloverSize(int)"
             << "Verimatrix log rollover size is" << size << "bytes";
}

} // namespace DraloSdk

using DraloSdk::VerimatrixLogger;

int OpenLog(const char *fileName)
{
    if (!fileName)
        return -1;
    return VerimatrixLogger::instance()->open(QFile::decodeName(fileName)) ? 0 : -1;
}

int CloseLog()
{
    VerimatrixLogger::instance()->close();
    return 0;
}

int IsOpen()
{
    return VerimatrixLogger::instance()->isOpen() ? 1 : 0;
}

void SetLogRolloverSize(int size)
{
    VerimatrixLogger::instance()->setLogRolloverSize(size);
}

void LogMessage(const char *first, const char *second)
{
    VerimatrixLogger::instance()->writeMessage(first, second);
}

void ExtraInitLog()
{ }

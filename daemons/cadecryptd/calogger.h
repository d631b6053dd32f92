#ifndef CALOGGER_H
#define CALOGGER_H

#include <QtCore/QFile>
#include <QtCore/QMutex>

#include <atomic>

namespace DraloSdk {

// Log sink of the conditional-access library: one file, emptied whenever a
// message takes it past the rollover size. Safe to call from any thread.
class VerimatrixLogger
{
public:
    static VerimatrixLogger *instance();

    bool isOpen() const;
    void close();
    bool open(const QString &fileName);
    void writeMessage(const char *first, const char *second);
    void setLogRolloverSize(int size);

    // A bare name, or one starting with "./", is placed under "/var/log/".
    static QString logFilePath(const QString &fileName);

private:
    VerimatrixLogger() = default;
    Q_DISABLE_COPY(VerimatrixLogger)

    QFile m_file;
    mutable QMutex m_mutex;
    std::atomic<int> m_rolloverSize{65536};
    int m_rotations = 0;
    qint64 m_bytesWritten = 0;

    static std::atomic<VerimatrixLogger *> m_instance;
    static QMutex m_instanceMutex;
};

} // namespace DraloSdk

// Entry points the conditional-access library binds by their C names.
extern "C" {
Q_DECL_EXPORT int OpenLog(const char *fileName);
Q_DECL_EXPORT int CloseLog();
Q_DECL_EXPORT int IsOpen();
Q_DECL_EXPORT void SetLogRolloverSize(int size);
Q_DECL_EXPORT void LogMessage(const char *first, const char *second);
Q_DECL_EXPORT void ExtraInitLog();
}

#endif // CALOGGER_H

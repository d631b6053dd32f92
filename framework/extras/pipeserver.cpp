#include "extras/pipeserver.h"

#include <QtCore/QMutexLocker>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PipeServer::PipeServer(const char *path) : m_path(path)
{ }

PipeServer::~PipeServer()
{
    {
        // A reader parked in the hand-over must see the flag and leave, even
        // when its onData() is still queued for a receiver that is going away.
        QMutexLocker locker(&m_mutex);
        m_running = 0;
        m_handover.wakeAll();
    }
    if (m_fd >= 0) {
        const char zero = 0;
        (void)!::write(m_fd, &zero, 1);
    }
    wait();
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_created)
        ::unlink(m_path.constData());
}

bool PipeServer::start()
{
    if (::mkfifo(m_path.constData(), 0600) != 0)
        return false;
    m_created = true;
    const int fd = ::open(m_path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        errno = EPERM;
        return false;
    }
    // Whatever the file creation mask left, only the owner may write requests.
    if (::fchmod(fd, 0600) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return false;
    }
    m_fd = fd;
    QThread::start(QThread::InheritPriority);
    return true;
}

QByteArray PipeServer::data() const
{
    QMutexLocker locker(&m_mutex);
    return QByteArray(m_chunk.buffer, m_chunk.size);
}

void PipeServer::doContinue()
{
    QMutexLocker locker(&m_mutex);
    m_pending = false;
    m_handover.wakeAll();
}

void PipeServer::run()
{
    char buffer[sizeof(m_chunk.buffer)];
    for (;;) {
        {
            QMutexLocker locker(&m_mutex);
            if (!m_running)
                break;
        }
        const ssize_t n = ::read(m_fd, buffer, sizeof(buffer));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            QMutexLocker locker(&m_mutex);
            m_running = 0;
            break;
        }
        ssize_t size = n;
        if (size > 0 && buffer[size - 1] == '\n')
            --size;
        if (size == 0)
            continue;

        QMutexLocker locker(&m_mutex);
        if (!m_running)
            break;
        memcpy(m_chunk.buffer, buffer, size_t(size));
        m_chunk.size = int(size);
        m_pending = true;
        // Emitted under the mutex: doContinue() cannot wake before the wait.
        Q_EMIT onData();
        while (m_pending && m_running)
            m_handover.wait(&m_mutex);
    }
}

#include "moc_pipeserver.cpp"

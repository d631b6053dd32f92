#include "storage/orvwatchdevhelper.h"

#include "core/orvlogmessage.h"

#include <QtCore/QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

const int BufferSize = 65536;
const int HeaderSize = int(sizeof(inotify_event));

const QRegularExpression &partitionPattern()
{
    static const QRegularExpression re(QStringLiteral("mmcblk[0-9]p[0-9]$|sd[a-z][1-9][0-9]?$"));
    return re;
}

const QRegularExpression &devicePattern()
{
    static const QRegularExpression re(QStringLiteral("mmcblk[0-9]$|sd[a-z]$|sr[0-9]$"));
    return re;
}

} // namespace

struct WatchDevHelper::Private
{
    int fd = -1;
    int stopPipe[2] = {-1, -1};
    QByteArray buffer = QByteArray(BufferSize, Qt::Uninitialized);
    quint32 pending = 0;
    int offset = 0;
};

QString WatchDevHelper::Event::DeviceName() const
{
    static const QRegularExpression re(QStringLiteral("(^mmcblk[0-9]|^\\D+)"));
    const QRegularExpressionMatch m = re.match(name);
    return m.hasMatch() ? m.captured(1) : QString();
}

int WatchDevHelper::Event::PartitionIndex() const
{
    static const QRegularExpression re(QStringLiteral("(\\d\\d?$)"));
    const QRegularExpressionMatch m = re.match(name);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

WatchDevHelper::WatchDevHelper(const QString &devRoot) : d(new Private)
{
    if (::pipe2(d->stopPipe, O_CLOEXEC) != 0) {
        d->stopPipe[0] = d->stopPipe[1] = -1;
        return;
    }
    const int fd = inotify_init1(IN_CLOEXEC);
    if (fd < 0)
        return;
    if (inotify_add_watch(fd, devRoot.toLocal8Bit().constData(), IN_CREATE | IN_DELETE) < 0) {
        ::close(fd);
        return;
    }
    d->fd = fd;
}

WatchDevHelper::~WatchDevHelper()
{
    if (d->fd >= 0)
        ::close(d->fd);
    for (int end : d->stopPipe) {
        if (end >= 0)
            ::close(end);
    }
}

bool WatchDevHelper::isValid() const
{
    return d->fd >= 0 && d->stopPipe[0] >= 0;
}

void WatchDevHelper::stop()
{
    if (d->stopPipe[1] >= 0) {
        const char byte = 1;
        while (::write(d->stopPipe[1], &byte, 1) < 0 && errno == EINTR) {
        }
    }
}

WatchDevHelper::Event WatchDevHelper::WaitForEvent()
{
    if (!isValid())
        return {EventStopped, QStringLiteral("no device")};
    if (d->pending == 0) {
        pollfd fds[2] = {{d->fd, POLLIN, 0}, {d->stopPipe[0], POLLIN, 0}};
        for (;;) {
            const int ready = ::poll(fds, 2, -1);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready < 0 || (fds[1].revents & (POLLIN | POLLHUP | POLLERR)))
                return {EventStopped, QStringLiteral("no device")};
            if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL))
                return {EventStopped, QStringLiteral("no device")};
            if (!(fds[0].revents & POLLIN))
                continue;
            const ssize_t count = ::read(d->fd, d->buffer.data(), BufferSize);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0) {
                OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "WatchDevHelper::WaitForEvent()"
                                                               << "read failed:" << QString::fromLocal8Bit(strerror(errno));
                return {EventStopped, QStringLiteral("no device")};
            }
            d->pending = quint32(count);
            d->offset = 0;
            break;
        }
    }
    return takeEvent(d->buffer.constData(), &d->pending, &d->offset);
}

WatchDevHelper::Event WatchDevHelper::takeEvent(const char *buffer, quint32 *pending, int *offset)
{
    if (*pending > quint32(HeaderSize)) {
        inotify_event header;
        std::memcpy(&header, buffer + *offset, HeaderSize);
        const quint64 whole = quint64(HeaderSize) + header.len;
        if (whole <= *pending) {
            const char *name = buffer + *offset + HeaderSize;
            const QString text = QString::fromLocal8Bit(name, int(strnlen(name, header.len)));
            *offset += int(whole);
            *pending -= quint32(whole);
            return {classify(text, header.mask), text};
        }
    }
    *pending = 0;
    *offset = 0;
    return {EventNone, QStringLiteral("no device")};
}

int WatchDevHelper::classify(const QString &name, quint32 mask)
{
    if (mask & IN_ISDIR)
        return EventOther;
    const bool created = mask & IN_CREATE;
    const bool deleted = mask & IN_DELETE;
    if (partitionPattern().match(name).hasMatch()) {
        if (created)
            return EventPartitionAdded;
        if (deleted)
            return EventPartitionRemoved;
    } else if (devicePattern().match(name).hasMatch()) {
        if (created)
            return EventDeviceAdded;
        if (deleted)
            return EventDeviceRemoved;
    }
    return EventOther;
}

#include "orvevdevinputsource.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QQueue>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/input.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

struct OrvEvdevInputSource::Private
{
    QString path;
    int fd = -1;
    int wakeFd = -1;
    bool haveScanCode = false;
    quint32 scanCode = 0;
    QQueue<OrvRcuInputEvent> pending;
    // A read may end inside a record (a FIFO's writer wrote it in pieces):
    // its first bytes wait here for the rest.
    input_event records[64];
    size_t carried = 0;

    bool openDevice(QString *error)
    {
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            if (error)
                *error = QString::fromLocal8Bit(strerror(errno));
            return false;
        }
        haveScanCode = false;
        carried = 0;
        return true;
    }

    void closeDevice()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

    void take(const input_event &record)
    {
        switch (record.type) {
        case EV_SYN: haveScanCode = false; break;
        case EV_MSC:
            if (record.code == MSC_SCAN) {
                scanCode = quint32(record.value);
                haveScanCode = true;
            }
            break;
        case EV_KEY: {
            OrvRcuInputEvent event;
            event.keyCode = haveScanCode ? scanCode : quint32(record.code);
            if (record.value == 0) {
                event.type = OrvRcuInputEvent::KeyRelease;
            } else {
                event.type = OrvRcuInputEvent::KeyPress;
                if (record.value == 2)
                    event.flags = OrvRcuInputEvent::Repeat;
            }
            pending.enqueue(event);
            break;
        }
        default: break;
        }
    }
};

OrvEvdevInputSource::OrvEvdevInputSource(const QString &path) : d(new Private)
{
    d->path = path;
    d->wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

OrvEvdevInputSource::~OrvEvdevInputSource()
{
    close();
    if (d->wakeFd >= 0)
        ::close(d->wakeFd);
}

bool OrvEvdevInputSource::open(QString *error)
{
    close();
    if (d->wakeFd < 0) {
        if (error)
            *error = QStringLiteral("no wake-up descriptor");
        return false;
    }
    return d->openDevice(error);
}

OrvRcuInputSource::WaitResult OrvEvdevInputSource::waitForEvent(OrvRcuInputEvent *event)
{
    for (;;) {
        if (!d->pending.isEmpty()) {
            *event = d->pending.dequeue();
            return GotEvent;
        }
        if (d->fd < 0)
            return Failed;

        pollfd fds[2] = {{d->fd, POLLIN, 0}, {d->wakeFd, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            qWarning() << "OrvEvdevInputSource: poll failed:" << strerror(errno);
            return Failed;
        }
        if (fds[1].revents & POLLIN) {
            eventfd_t count;
            eventfd_read(d->wakeFd, &count);
            return Interrupted;
        }
        if (fds[0].revents & POLLIN) {
            char *buffer = reinterpret_cast<char *>(d->records);
            const ssize_t size = ::read(d->fd, buffer + d->carried, sizeof(d->records) - d->carried);
            if (size < 0) {
                if (errno == EAGAIN || errno == EINTR)
                    continue;
                qWarning() << "OrvEvdevInputSource: read failed:" << strerror(errno);
                return Failed;
            }
            if (size > 0) {
                const size_t total = d->carried + size_t(size);
                const size_t count = total / sizeof(input_event);
                for (size_t i = 0; i < count; ++i)
                    d->take(d->records[i]);
                d->carried = total % sizeof(input_event);
                if (d->carried > 0)
                    memmove(buffer, buffer + count * sizeof(input_event), d->carried);
                continue;
            }
            // End of file: a FIFO lost its writer. Opened again, it waits for the next one.
        } else if (!(fds[0].revents & (POLLHUP | POLLERR | POLLNVAL))) {
            continue;
        }
        d->closeDevice();
        QString error;
        if (!d->openDevice(&error)) {
            qWarning() << "OrvEvdevInputSource: cannot reopen" << d->path << error;
            return Failed;
        }
    }
}

void OrvEvdevInputSource::wakeUp()
{
    if (d->wakeFd >= 0)
        eventfd_write(d->wakeFd, 1);
}

void OrvEvdevInputSource::close()
{
    d->closeDevice();
    d->pending.clear();
}

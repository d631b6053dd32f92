#ifndef WPASCRIPTEDPEER_H
#define WPASCRIPTEDPEER_H

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayList>
#include <QtCore/QList>
#include <QtCore/QMutex>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A wpa_supplicant control socket played by the test: a Unix datagram
// socket served by a thread of its own, since the client blocks its caller
// while it waits. The script maps each command to the datagrams sent back
// (none: silence). "ATTACH" and "DETACH" are answered "OK\n" unless the
// script says otherwise; attached clients get sendEvent's datagrams.
class WpaScriptedPeer
{
public:
    using Script = std::function<QByteArrayList(const QByteArray &command)>;

    // path: a file path, or "@abstract:<name>" for the abstract namespace
    // (bound zero-padded to the full address size, as the client connects).
    explicit WpaScriptedPeer(const QByteArray &path, Script script = Script()) : m_script(std::move(script))
    {
        m_socket = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        struct sockaddr_un address;
        memset(&address, 0, sizeof(address));
        address.sun_family = AF_UNIX;
        const QByteArray abstractPrefix("@abstract:");
        if (path.startsWith(abstractPrefix)) {
            const QByteArray name = path.mid(abstractPrefix.size());
            memcpy(address.sun_path + 1, name.constData(), qMin(size_t(name.size()), sizeof(address.sun_path) - 2));
        } else {
            memcpy(address.sun_path, path.constData(), qMin(size_t(path.size()), sizeof(address.sun_path) - 1));
        }
        m_bound = ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
        if (pipe(m_wake) != 0)
            m_wake[0] = m_wake[1] = -1;
        m_thread = std::thread([this] { run(); });
    }
    ~WpaScriptedPeer()
    {
        stop();
        if (m_socket >= 0)
            ::close(m_socket);
        for (int fd : m_wake) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    WpaScriptedPeer(const WpaScriptedPeer &) = delete;
    WpaScriptedPeer &operator=(const WpaScriptedPeer &) = delete;

    bool isBound() const { return m_bound; }
    void stop()
    {
        if (!m_thread.joinable())
            return;
        const char byte = 0;
        (void)!::write(m_wake[1], &byte, 1);
        m_thread.join();
    }
    void setScript(Script script)
    {
        QMutexLocker locker(&m_mutex);
        m_script = std::move(script);
    }
    QByteArrayList commands() const
    {
        QMutexLocker locker(&m_mutex);
        return m_commands;
    }
    int attachedCount() const
    {
        QMutexLocker locker(&m_mutex);
        return int(m_attached.size());
    }
    // To every attached client.
    void sendEvent(const QByteArray &datagram)
    {
        QMutexLocker locker(&m_mutex);
        for (const Address &a : m_attached)
            ::sendto(m_socket, datagram.constData(), size_t(datagram.size()), 0, reinterpret_cast<const sockaddr *>(&a.address),
                     a.length);
    }

private:
    struct Address
    {
        struct sockaddr_un address;
        socklen_t length;
    };

    void run()
    {
        for (;;) {
            struct pollfd fds[2] = {{m_socket, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0)
                continue;
            if (fds[1].revents)
                return;
            char buffer[8192];
            Address from;
            memset(&from, 0, sizeof(from));
            from.length = sizeof(from.address);
            const ssize_t n =
                ::recvfrom(m_socket, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr *>(&from.address), &from.length);
            if (n < 0)
                continue;
            const QByteArray command(buffer, n);
            QByteArrayList replies;
            {
                QMutexLocker locker(&m_mutex);
                m_commands.append(command);
                if (m_script)
                    replies = m_script(command);
                if (replies.isEmpty() && (command == "ATTACH" || command == "DETACH")) {
                    replies.append("OK\n");
                }
                if (command == "ATTACH" && replies.value(replies.size() - 1) == "OK\n")
                    m_attached.append(from);
                if (command == "DETACH") {
                    for (int i = int(m_attached.size()) - 1; i >= 0; --i) {
                        if (m_attached.at(i).length == from.length
                            && memcmp(&m_attached.at(i).address, &from.address, from.length) == 0)
                            m_attached.removeAt(i);
                    }
                }
            }
            for (const QByteArray &reply : replies)
                ::sendto(m_socket, reply.constData(), size_t(reply.size()), 0, reinterpret_cast<const sockaddr *>(&from.address),
                         from.length);
        }
    }

    mutable QMutex m_mutex;
    Script m_script;
    QByteArrayList m_commands;
    QList<Address> m_attached;
    int m_socket = -1;
    int m_wake[2] = {-1, -1};
    bool m_bound = false;
    std::thread m_thread;
};

#endif // WPASCRIPTEDPEER_H

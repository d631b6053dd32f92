#include "linux/wpa_ctrl.h"

#include "linux/os.h"
#include "linux/wpa_ctrl_p.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const char AbstractPrefix[] = "@abstract:";
const size_t AbstractPrefixLength = sizeof(AbstractPrefix) - 1;

std::string g_socketFolder = "/run/orv_wpa_ctrl";
int g_replyWaitMs = 10000;
int g_openCounter = 0;

// The local sockets live in a folder only this user can enter, so no other
// user can plant or replace a file under our name.
bool ensurePrivateFolder(const char *folder)
{
    if (mkdir(folder, 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    if (lstat(folder, &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

bool waitReadable(int fd, int timeoutMs, int *result)
{
    struct pollfd pfd;
    pfd.fd = fd;
    pfd.events = POLLIN;
    pfd.revents = 0;
    const int ready = poll(&pfd, 1, timeoutMs);
    if (ready < 0) {
        *result = -1;
        return false;
    }
    if (ready == 0) {
        *result = -2;
        return false;
    }
    return true;
}

} // namespace

struct wpa_ctrl
{
    int s;
    struct sockaddr_un local;
    struct sockaddr_un dest;
};

namespace WpaCtrlSettings {

void setSocketFolder(const char *folder)
{
    g_socketFolder = folder;
}

const char *socketFolder()
{
    return g_socketFolder.c_str();
}

void setReplyWaitMs(int milliseconds)
{
    g_replyWaitMs = milliseconds;
}

int replyWaitMs()
{
    return g_replyWaitMs;
}

} // namespace WpaCtrlSettings

extern "C" {

struct wpa_ctrl *wpa_ctrl_open(const char *ctrl_path)
{
    if (!ctrl_path)
        return nullptr;
    struct wpa_ctrl *ctrl = static_cast<struct wpa_ctrl *>(os_zalloc(sizeof(struct wpa_ctrl)));
    if (!ctrl)
        return nullptr;
    ctrl->s = socket(PF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (ctrl->s < 0) {
        free(ctrl);
        return nullptr;
    }

    ++g_openCounter;
    ctrl->local.sun_family = AF_UNIX;
    const int written = snprintf(ctrl->local.sun_path, sizeof(ctrl->local.sun_path), "%s/wpa_ctrl_%d-%d", g_socketFolder.c_str(),
                                 int(getpid()), g_openCounter);
    if (written < 0 || size_t(written) >= sizeof(ctrl->local.sun_path) || !ensurePrivateFolder(g_socketFolder.c_str())) {
        close(ctrl->s);
        free(ctrl);
        return nullptr;
    }
    if (bind(ctrl->s, reinterpret_cast<struct sockaddr *>(&ctrl->local), sizeof(ctrl->local)) < 0) {
        // A stale file of an earlier process with the same id: only in our
        // own folder, so removing it is safe.
        if (errno != EADDRINUSE || unlink(ctrl->local.sun_path) != 0
            || bind(ctrl->s, reinterpret_cast<struct sockaddr *>(&ctrl->local), sizeof(ctrl->local)) < 0) {
            close(ctrl->s);
            free(ctrl);
            return nullptr;
        }
    }

    ctrl->dest.sun_family = AF_UNIX;
    if (strncmp(ctrl_path, AbstractPrefix, AbstractPrefixLength) == 0) {
        ctrl->dest.sun_path[0] = '\0';
        strncpy(ctrl->dest.sun_path + 1, ctrl_path + AbstractPrefixLength, sizeof(ctrl->dest.sun_path) - 2);
    } else if (os_strlcpy(ctrl->dest.sun_path, ctrl_path, sizeof(ctrl->dest.sun_path)) >= sizeof(ctrl->dest.sun_path)) {
        close(ctrl->s);
        unlink(ctrl->local.sun_path);
        free(ctrl);
        return nullptr;
    }
    // A connected datagram socket takes datagrams from that peer only.
    if (connect(ctrl->s, reinterpret_cast<struct sockaddr *>(&ctrl->dest), sizeof(ctrl->dest)) < 0) {
        close(ctrl->s);
        unlink(ctrl->local.sun_path);
        free(ctrl);
        return nullptr;
    }

    const int flags = fcntl(ctrl->s, F_GETFL);
    if (flags < 0 || fcntl(ctrl->s, F_SETFL, flags | O_NONBLOCK) < 0)
        perror("fcntl(ctrl->s, O_NONBLOCK)");
    return ctrl;
}

void wpa_ctrl_close(struct wpa_ctrl *ctrl)
{
    if (!ctrl)
        return;
    unlink(ctrl->local.sun_path);
    if (ctrl->s >= 0)
        close(ctrl->s);
    free(ctrl);
}

int wpa_ctrl_request(struct wpa_ctrl *ctrl, const char *cmd, size_t cmd_len, char *reply, size_t *reply_len,
                     void (*msg_cb)(char *msg, size_t len))
{
    struct os_reltime started = {0, 0};
    bool retrying = false;
    while (send(ctrl->s, cmd, cmd_len, 0) < 0) {
        if (errno != EAGAIN && errno != EBUSY && errno != EWOULDBLOCK)
            return -1;
        struct os_reltime now;
        if (!retrying) {
            os_get_reltime(&started);
            retrying = true;
        } else {
            os_get_reltime(&now);
            if (now.sec - started.sec > 5)
                return -1;
        }
        os_sleep(1, 0);
    }

    for (;;) {
        int result = 0;
        if (!waitReadable(ctrl->s, g_replyWaitMs, &result))
            return result;
        const ssize_t received = recv(ctrl->s, reply, *reply_len, 0);
        if (received < 0)
            return -1;
        if (received > 0 && reply[0] == '<') {
            // An event, not the reply: hand it on and keep waiting.
            if (msg_cb) {
                size_t length = size_t(received);
                if (length == *reply_len)
                    length = *reply_len - 1;
                reply[length] = '\0';
                msg_cb(reply, length);
            }
            continue;
        }
        *reply_len = size_t(received);
        return 0;
    }
}

static int wpa_ctrl_attach_helper(struct wpa_ctrl *ctrl, bool attach)
{
    char buf[10];
    size_t len = sizeof(buf);
    const int ret = wpa_ctrl_request(ctrl, attach ? "ATTACH" : "DETACH", 6, buf, &len, nullptr);
    if (ret < 0)
        return ret;
    if (len == 3 && memcmp(buf, "OK\n", 3) == 0)
        return 0;
    return -1;
}

int wpa_ctrl_attach(struct wpa_ctrl *ctrl)
{
    return wpa_ctrl_attach_helper(ctrl, true);
}

int wpa_ctrl_detach(struct wpa_ctrl *ctrl)
{
    return wpa_ctrl_attach_helper(ctrl, false);
}

int wpa_ctrl_recv(struct wpa_ctrl *ctrl, char *reply, size_t *reply_len)
{
    const ssize_t res = recv(ctrl->s, reply, *reply_len, 0);
    if (res < 0)
        return int(res);
    *reply_len = size_t(res);
    return 0;
}

int wpa_ctrl_pending(struct wpa_ctrl *ctrl)
{
    struct pollfd pfd;
    pfd.fd = ctrl->s;
    pfd.events = POLLIN;
    pfd.revents = 0;
    return poll(&pfd, 1, 0) > 0 && (pfd.revents & POLLIN) ? 1 : 0;
}

int wpa_ctrl_get_fd(struct wpa_ctrl *ctrl)
{
    return ctrl->s;
}

} // extern "C"

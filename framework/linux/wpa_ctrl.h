#ifndef WPA_CTRL_H
#define WPA_CTRL_H

#include "orvframework_export.h"

#include <stddef.h>

// Client of wpa_supplicant's control sockets: one local datagram socket per
// connection, bound in a private folder so that replies come back to it.
// Connections are not thread-safe; open and use them from one thread.

#ifdef __cplusplus
extern "C" {
#endif

struct wpa_ctrl;

ORVFRAMEWORK_EXPORT struct wpa_ctrl *wpa_ctrl_open(const char *ctrl_path);
ORVFRAMEWORK_EXPORT void wpa_ctrl_close(struct wpa_ctrl *ctrl);
// 0 on a reply (*reply_len set), -1 on an error, -2 when no reply came in time.
ORVFRAMEWORK_EXPORT int wpa_ctrl_request(struct wpa_ctrl *ctrl, const char *cmd, size_t cmd_len, char *reply, size_t *reply_len,
                                         void (*msg_cb)(char *msg, size_t len));
ORVFRAMEWORK_EXPORT int wpa_ctrl_attach(struct wpa_ctrl *ctrl);
ORVFRAMEWORK_EXPORT int wpa_ctrl_detach(struct wpa_ctrl *ctrl);
ORVFRAMEWORK_EXPORT int wpa_ctrl_recv(struct wpa_ctrl *ctrl, char *reply, size_t *reply_len);
ORVFRAMEWORK_EXPORT int wpa_ctrl_pending(struct wpa_ctrl *ctrl);
ORVFRAMEWORK_EXPORT int wpa_ctrl_get_fd(struct wpa_ctrl *ctrl);

#ifdef __cplusplus
}
#endif

#endif // WPA_CTRL_H

#ifndef WPA_CTRL_P_H
#define WPA_CTRL_P_H

// Settings of the control-socket client, not exported: the folder that holds
// the local sockets and the wait for each reply.
namespace WpaCtrlSettings {

#define WPA_CTRL_HIDDEN __attribute__((visibility("hidden")))

// Default "/run/orv_wpa_ctrl". Created 0700 on open when missing; a folder
// that is not ours, is a link or is open to others fails the open.
WPA_CTRL_HIDDEN void setSocketFolder(const char *folder);
WPA_CTRL_HIDDEN const char *socketFolder();
// Default 10000 ms.
WPA_CTRL_HIDDEN void setReplyWaitMs(int milliseconds);
WPA_CTRL_HIDDEN int replyWaitMs();

#undef WPA_CTRL_HIDDEN
} // namespace WpaCtrlSettings

#endif // WPA_CTRL_P_H

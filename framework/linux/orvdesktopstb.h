#ifndef ORVDESKTOPSTB_H
#define ORVDESKTOPSTB_H

#include "core/orvfakestb.h"
#include "orvframework_export.h"

// The device of a desktop run on a Linux host: the fake box, with the
// host's name servers (etc/resolv.conf), default gateway (proc/net/route)
// and the program's version as the firmware's, so that a desktop run shows
// what a box would. Its picture goes to the host's own display, a digital
// output, so protected content may be shown. Files are read under a root ("/" on the host; tests
// hand in a folder), at every call.
class ORVFRAMEWORK_EXPORT OrvDesktopStb : public OrvFakeStb
{
    Q_OBJECT
public:
    explicit OrvDesktopStb(QObject *parent = nullptr);
    // etc/, proc/ and sys/class/net under root instead of the host's.
    OrvDesktopStb(const QString &root, QObject *parent);
    ~OrvDesktopStb() override;

    using OrvFakeStb::gateway;

    QList<QHostAddress> dns() const override;
    QHostAddress gateway() const override;
    QHostAddress gateway(const QString &iface) const override;
    QString currentFirmwareVersion() const override;
    bool canPlaybackPremiumContent() const override;

private:
    QString m_root;
};

#endif // ORVDESKTOPSTB_H

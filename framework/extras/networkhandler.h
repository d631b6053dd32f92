#ifndef NETWORKHANDLER_H
#define NETWORKHANDLER_H

#include "core/orvstb.h"
#include "extras/httpcommandhandler.h"
#include "extras/typestring.h"

#include <QtCore/QStringList>

// "/network": reads and changes the device's network settings; converts
// between query text and the device interface only.
class ORVFRAMEWORK_EXPORT NetworkHandler : public HttpCommandHandler
{
    Q_OBJECT
public:
    class ORVFRAMEWORK_EXPORT Processor : public HttpCommandHandler::Processor
    {
    public:
        Processor(NetworkHandler &handler, Context &context);

        void macAddress();
        void networkInterfaceMedia();
        void networkInterfaces();
        void ipAddress();
        void netMask();
        void gateway();
        void dns();
        void customDns();
        void setCustomDns();
        void setDefaultNetworkInterface();
        void defaultNetworkInterface();
        void setNetworkInterfaceMode();
        void networkInterfaceMode();
        void setNetworkInterfaceAddress();
        void networkInterfaceState();
        void setNetworkInterfaceState();
        void getNetworkInterfaceStats();
        void isNetworkInterfaceInFullDuplexMode();
        void getNetworkInterfaceSpeed();
        void isNetworkInterfaceCarrierDetected();
        void setNetworkInterfacePppCredentials();
        void getNetworkInterfacePppCredentials();

        static const TypeStringEx<OrvStb::NetworkInterfaceMedia> orv_network_iface_media_type_str;
        static const TypeString<OrvStb::NetworkInterfaceMode> orv_network_iface_type_str;
        static const TypeString<OrvStb::NetworkInterfaceState> orv_network_iface_type_state;

        static const QString par_mac, par_addr, par_mask, par_gateway, par_name, par_val, par_state, par_login, par_pass,
            par_service, par_mode;

    private:
        void writeErr(bool ok);
        OrvStb *m_stb;
    };

    explicit NetworkHandler(HttpEventConnector *connector);

    using HttpCommandHandler::process;
    bool process(Context &context) override;
    QString command(const HttpUtil::Request &request) const override;

    static QString Conv(const QStringList &list);
};

#endif // NETWORKHANDLER_H

#include "orvrcurebooter.h"

#include <QtCore/QProcess>
#include <QtCore/QStringList>

namespace {

class SystemRebooter : public OrvRcuRebooter
{
public:
    void reboot() override
    {
        // Started directly with an argument list, no shell in between.
        QProcess::execute(QStringLiteral("/sbin/reboot"), {QStringLiteral("-f")});
    }
};

} // namespace

OrvRcuRebooter::~OrvRcuRebooter() = default;

OrvRcuRebooter *OrvRcuRebooter::system()
{
    static SystemRebooter rebooter;
    return &rebooter;
}

#include "storage/orvdevicedescriptionparser.h"

#include "core/orvlogmessage.h"

#include <QtCore/QDebug>
#include <QtCore/QIODevice>

namespace OrvDlna {

namespace {

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
           && a.port(a.scheme() == QLatin1String("https") ? 443 : 80) == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

} // namespace

QString textOf(const QDomElement &element, const char *name)
{
    return element.firstChildElement(QLatin1String(name)).text();
}

DeviceDescription DeviceDescriptionParser::parse(const QUrl &url, QIODevice *device)
{
    DeviceDescription description;
    const QByteArray data = device ? device->read(MaxDescriptionSize + 1) : QByteArray();
    m_document.clear();
    if (data.size() > MaxDescriptionSize) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << "Device description from" << url << "is larger than" << MaxDescriptionSize << "bytes";
        return description;
    }
    QString error;
    int line = 0;
    int column = 0;
    if (!m_document.setContent(data, false, &error, &line, &column)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << "Error parsing device description XML:" << error << "line: " << line << "column: " << column;
        m_document.clear();
    }

    const QString base = url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    qDebug() << "Base url = " << base;

    const QDomElement deviceElement = m_document.documentElement().firstChildElement(QStringLiteral("device"));
    description.friendlyName = textOf(deviceElement, "friendlyName");
    description.udn = textOf(deviceElement, "UDN");

    const QDomElement serviceList = deviceElement.firstChildElement(QStringLiteral("serviceList"));
    for (QDomElement service = serviceList.firstChildElement(QStringLiteral("service")); !service.isNull();
         service = service.nextSiblingElement(QStringLiteral("service"))) {
        if (textOf(service, "serviceType") != QLatin1String(ContentDirectoryType))
            continue;
        description.usn = description.udn.toLatin1() + "::" + ContentDirectoryType;
        // Resolved against the description's own address, and never sent
        // anywhere else: a device names only its own control address.
        const QString control = textOf(service, "controlURL");
        const QUrl resolved = url.resolved(QUrl(control));
        if (control.isEmpty() || !resolved.isValid() || !sameOrigin(resolved, url)) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Network)
                << "Device description from" << url << "names a control address elsewhere:" << control;
            break;
        }
        description.controlUrl = resolved;
        break;
    }
    return description;
}

} // namespace OrvDlna

#include "core/orvdvbmanager.h"

#include <QtCore/QDebug>

class OrvDvbManagerPrivate
{ };

OrvDvbManager *OrvDvbManager::s_instance = nullptr;

OrvDvbManager::OrvDvbManager(QObject *parent) : OrvObject(parent)
{
    setObjectName(QStringLiteral("net.velmor.corelib.OrvDvbManager"));
    qDebug() << "OrvDvbManager"
             << "Create instance";
    d.reset(new OrvDvbManagerPrivate);
    s_instance = this;
    static const int channelInfoType = qRegisterMetaType<ChannelInfo>("ChannelInfo");
    Q_UNUSED(channelInfoType);
}

OrvDvbManager::~OrvDvbManager()
{
    qDebug() << "~OrvDvbManager"
             << "Destroy instance";
    d.reset();
    if (s_instance == this)
        s_instance = nullptr;
}

OrvDvbManager *OrvDvbManager::instance()
{
    return s_instance;
}

QList<int> OrvDvbManager::channelsForCountry(TunerType type, Country country)
{
    QList<int> channels;
    if (type != TunerDvbT)
        return channels;
    if (country == CountryTypeA) {
        for (int khz = 474000; khz <= 862000; khz += 8000)
            channels.append(khz);
    } else if (country == CountryTypeB) {
        channels = {498000, 546000, 562000, 578000};
    }
    return channels;
}

const OrvCIMenuPage *OrvDvbManager::ciMenuPage() const
{
    return &m_menuPage;
}

#include "moc_orvdvbmanager.cpp"

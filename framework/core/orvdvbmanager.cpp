#include "core/orvdvbmanager.h"

#include <QtCore/QDebug>

class OrvDvbManagerPrivate
{
public:
    OrvDvbManager::CiMenuPage menuPage;
};

OrvDvbManager *OrvDvbManager::s_instance = nullptr;

OrvDvbManager::OrvDvbManager(QObject *parent) : QObject(parent), d(new OrvDvbManagerPrivate)
{
    setObjectName(QStringLiteral("net.velmor.corelib.OrvDvbManager"));
    qDebug() << "Create instance";
    s_instance = this;
    qRegisterMetaType<ChannelInfo>("ChannelInfo");
}

OrvDvbManager::~OrvDvbManager()
{
    qDebug() << "Destroy instance";
    if (s_instance == this)
        s_instance = nullptr;
}

OrvDvbManager *OrvDvbManager::instance()
{
    return s_instance;
}

OrvDvbManager::CiMenuPage OrvDvbManager::ciMenuPage() const
{
    return d->menuPage;
}

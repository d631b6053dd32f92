#include "core/orvfakedvbmanager.h"

#include <QtCore/QUrl>

class OrvFakeDvbManagerPrivate
{
public:
    explicit OrvFakeDvbManagerPrivate(OrvFakeDvbManager *q) : q(q) { }
    OrvFakeDvbManager *q;
};

OrvFakeDvbManager::OrvFakeDvbManager(QObject *parent) : OrvDvbManager(parent), d(new OrvFakeDvbManagerPrivate(this))
{ }

OrvFakeDvbManager::~OrvFakeDvbManager()
{ }

bool OrvFakeDvbManager::tunerPresent(TunerIndex)
{
    return false;
}
OrvDvbManager::TunerStatus OrvFakeDvbManager::tunerStatus(TunerIndex)
{
    return TunerStatus();
}
QList<OrvDvbManager::TunerType> OrvFakeDvbManager::tunerSupportedTypes(TunerIndex)
{
    return {};
}
int OrvFakeDvbManager::scanStart(TunerIndex, const ScanParams &)
{
    return 0;
}
int OrvFakeDvbManager::scanStop(TunerIndex)
{
    return 0;
}
OrvDvbManager::TunerParams OrvFakeDvbManager::tunerParams(const QUrl &)
{
    return TunerParams();
}
int OrvFakeDvbManager::tunerSignalQuality(TunerIndex)
{
    return 0;
}
int OrvFakeDvbManager::tunerSignalQuality(const TunerParams &, bool)
{
    return 0;
}
bool OrvFakeDvbManager::ciPresent()
{
    return false;
}
int OrvFakeDvbManager::ciType()
{
    return 0;
}
bool OrvFakeDvbManager::ciOpenMenu()
{
    return false;
}
bool OrvFakeDvbManager::ciCloseMenu()
{
    return false;
}
bool OrvFakeDvbManager::ciSelectMenuItem(int)
{
    return false;
}

#include "moc_orvfakedvbmanager.cpp"

#include "app/orvzuuiloadingmodule.h"

#include "infrastructure/helpers/orvimagepath.h"
#include "toolkit/orvuihelpers.h"
#include "toolkit/providerlogodownloader.h"
#include "widgets/orvzuuiloadingscreen.h"

OrvZuUILoadingModule::OrvZuUILoadingModule(Zu::B2B::ProviderLogoDownloader *logoDownloader, QObject *parent)
    : OrvApplicationModule(parent)
    , m_logoDownloader(logoDownloader)
{
    if (logoDownloader) {
        connect(logoDownloader, &Zu::B2B::ProviderLogoDownloader::loadingScreenUpdated, this,
                &OrvZuUILoadingModule::updateLoadingScreen);
    }
}

OrvZuUILoadingModule::~OrvZuUILoadingModule()
{
    delete m_loadingScreen.data();
}

OrvZuUILoadingScreen *OrvZuUILoadingModule::loadingScreen() const
{
    return m_loadingScreen.data();
}

QString OrvZuUILoadingModule::builtInPicture()
{
    return coreStylePrefix() + QStringLiteral("pix/loadingScreen/loading.png");
}

void OrvZuUILoadingModule::updateLoadingScreen()
{
    if (!m_loadingScreen)
        return;
    QString path;
    if (m_logoDownloader && m_logoDownloader->isLoadingScreenOnDisk()) {
        path = OrvImagePath::addFilePrefix(m_logoDownloader->loadingScreenPath());
        m_loadingScreen->setIgnoreLogoTop(true);
    } else {
        path = builtInPicture();
    }
    m_loadingScreen->setLogoPath(path);
}

void OrvZuUILoadingModule::onInitView(QWidget *parent)
{
    m_loadingScreen = new OrvZuUILoadingScreen(parent);
    m_loadingScreen->setObjectName(QStringLiteral("OrvZuUILoadingScreen"));
    m_loadingScreen->setGeometry(0, 0, parent ? parent->width() : 0, parent ? parent->height() : 0);
    updateLoadingScreen();
    setView(m_loadingScreen);
}

#include "moc_orvzuuiloadingmodule.cpp"

#include "models/orvzuuimainmenumodel.h"

#include "app/core/orvzuappconfig.h"
#include "core/orvconfig.h"
#include "core/orvstb.h"
#include "platform/client/orvsdp.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QVector>

#include <iterator>

namespace {

const char ImagePrefix[] = ":/style/pix/mainmenu/";
const char Section[] = "MainMenu";

enum class Condition {
    Always,
    UsbBox,      // the devices menu is not disabled for the board
    DeviceGroup, // feature "deviceGroupVisible"
    RadioDevice, // device type 1
    Configured   // named in "extraItems"
};

struct MenuEntry
{
    const char *id;
    const char *name;
    const char *module;
    Condition condition;
};

// In menu order; the configured entries go before settings.
const MenuEntry MenuEntries[] = {
    {"tv", QT_TRANSLATE_NOOP("OrvZuUIMainMenuModel", "MAIN_MENU_TV"), "TV", Condition::Always},
    {"epg", QT_TRANSLATE_NOOP("OrvZuUIMainMenuModel", "MAIN_MENU_EPG"), "EPG", Condition::Always},
    {"video", QT_TRANSLATE_NOOP("OrvZuUIMainMenuModel", "MAIN_MENU_VIDEO"), "VideoMenu", Condition::Always},
    {"services", QT_TRANSLATE_NOOP("OrvZuUIMainMenuModel", "MAIN_MENU_SERVICES"), "Service", Condition::Always},
    {"internet", QT_TRANSLATE_NOOP("OrvZuUIMainMenuModel", "MAIN_MENU_INTERNET"), "Internet", Condition::Always},
    {"media", QT_TRANSLATE_NOOP("OrvZuUIMainMenuModel", "MAIN_MENU_MEDIA"), "Devices", Condition::UsbBox},
    {"devices", QT_TRANSLATE_NOOP("OrvZuUIMainMenuModel", "MAIN_MENU_MULTISCREEN"), "MultiScreen", Condition::DeviceGroup},
    {"radio", QT_TRANSLATE_NOOP("OrvZuUIMainMenuModel", "MAIN_MENU_RADIO"), "RadioPoints", Condition::RadioDevice},
    {"search", QT_TRANSLATE_NOOP("OrvZuUIMainMenuModel", "MAIN_MENU_SEARCH"), "Search", Condition::Configured},
    {"favourites", QT_TRANSLATE_NOOP("OrvZuUIMainMenuModel", "MAIN_MENU_FAVOURITES"), "Favourite", Condition::Configured},
    {"karaoke", QT_TRANSLATE_NOOP("OrvZuUIMainMenuModel", "MAIN_MENU_KARAOKE"), "Karaoke", Condition::Configured},
    {"settings", QT_TRANSLATE_NOOP("OrvZuUIMainMenuModel", "MAIN_MENU_SETTINGS"), "Settings", Condition::Always},
};

QStringList configuredList(OrvConfig *config, const char *key)
{
    QStringList items;
    if (!config)
        return items;
    const QStringList parts = config->value(QLatin1String(Section), QLatin1String(key)).toString().split(QLatin1Char(','));
    for (const QString &part : parts) {
        const QString item = part.trimmed();
        if (!item.isEmpty())
            items << item;
    }
    return items;
}

} // namespace

class OrvZuUIMainMenuModelPrivate
{
public:
    bool allows(const MenuEntry &entry, OrvConfig *config, const QStringList &extras) const;

    QVector<const MenuEntry *> entries;
    int defaultRow = 0;
};

bool OrvZuUIMainMenuModelPrivate::allows(const MenuEntry &entry, OrvConfig *config, const QStringList &extras) const
{
    OrvSDP *sdp = OrvSDP::instance();
    const OrvZuAppConfig features(config, OrvStb::instance(), sdp);
    switch (entry.condition) {
    case Condition::Always: return true;
    case Condition::UsbBox: return !features.devicesMenuDisabled();
    case Condition::DeviceGroup: return config && features.featureEnabled(OrvZuAppConfig::DeviceGroupVisible);
    case Condition::RadioDevice: return sdp && sdp->deviceType() == 1;
    case Condition::Configured: return extras.contains(QLatin1String(entry.id));
    }
    return false;
}

OrvZuUIMainMenuModel::OrvZuUIMainMenuModel(QObject *parent)
    : Zu::MainMenuModel(parent)
    , d(std::make_unique<OrvZuUIMainMenuModelPrivate>())
{
    // A new translator is announced to the application object.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

OrvZuUIMainMenuModel::~OrvZuUIMainMenuModel() = default;

int OrvZuUIMainMenuModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(d->entries.size());
}

QVariant OrvZuUIMainMenuModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const MenuEntry &entry = *d->entries.at(index.row());
    const QString picture = QLatin1String(ImagePrefix) + QLatin1String(entry.id);
    switch (role) {
    case Qt::DisplayRole: return tr(entry.name);
    case IdRole: return QLatin1String(entry.id);
    case LogoRole: return picture + QStringLiteral(".png");
    case SelectedLogoRole: return picture + QStringLiteral("_selected.png");
    // The shell opens the module a home screen action names.
    case ActionRole: return QLatin1String(entry.module);
    case CounterRole: return QVariant();
    default: return QVariant();
    }
}

void OrvZuUIMainMenuModel::load(OrvConfig *config)
{
    const QStringList extras = configuredList(config, "extraItems");
    beginResetModel();
    d->entries.clear();
    for (const MenuEntry &entry : MenuEntries) {
        if (d->allows(entry, config, extras))
            d->entries.append(&entry);
    }
    const QStringList defaults = configuredList(config, "defaultItem");
    d->defaultRow = defaults.isEmpty() ? 0 : std::max(0, rowOf(defaults.first()));
    endResetModel();
}

int OrvZuUIMainMenuModel::defaultMenuItem() const
{
    return d->entries.isEmpty() ? -1 : d->defaultRow;
}

int OrvZuUIMainMenuModel::rowOf(const QString &id) const
{
    for (int row = 0; row < d->entries.size(); ++row) {
        if (id == QLatin1String(d->entries.at(row)->id))
            return row;
    }
    return -1;
}

bool OrvZuUIMainMenuModel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance() && !d->entries.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(d->entries.size()) - 1), {Qt::DisplayRole});
    return Zu::MainMenuModel::eventFilter(watched, event);
}

#include "moc_orvzuuimainmenumodel.cpp"

#include "models/orvpurchasehistorymodel.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "platform/typed/sdppurchasehistory.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>

OrvPurchaseHistoryModel::OrvPurchaseHistoryModel(Sdp::PurchaseHistory *history, QObject *parent)
    : OrvDataItemListModel(parent)
    , m_history(history)
{
    if (history) {
        connect(history, &Sdp::PurchaseHistory::reloaded, this, &OrvPurchaseHistoryModel::update);
        connect(history, &Sdp::PurchaseHistory::moreFetched, this, &OrvPurchaseHistoryModel::update);
    }
}

OrvPurchaseHistoryModel::~OrvPurchaseHistoryModel() = default;

void OrvPurchaseHistoryModel::setPurchaseImage(const QString &fileName)
{
    m_purchaseImage = fileName;
}

void OrvPurchaseHistoryModel::setGiftImage(const QString &fileName)
{
    m_giftImage = fileName;
}

void OrvPurchaseHistoryModel::setProfiles(OrvUserProfileEngine *profiles)
{
    for (const QMetaObject::Connection &connection : std::as_const(m_profileConnections))
        disconnect(connection);
    m_profileConnections.clear();
    m_profiles = profiles;
    if (profiles) {
        m_profileConnections << connect(profiles, &OrvUserProfileEngine::profilesUpdated, this,
                                        &OrvPurchaseHistoryModel::profileNamesChanged);
        m_profileConnections << connect(profiles, &OrvUserProfileEngine::profileAdded, this,
                                        &OrvPurchaseHistoryModel::profileNamesChanged);
        m_profileConnections << connect(profiles, &OrvUserProfileEngine::profileRemoved, this,
                                        &OrvPurchaseHistoryModel::profileNamesChanged);
        m_profileConnections << connect(profiles, &OrvUserProfileEngine::profileDataChanged, this,
                                        &OrvPurchaseHistoryModel::profileNamesChanged);
    }
    profileNamesChanged();
}

QString OrvPurchaseHistoryModel::recipientName(uint profileId) const
{
    const OrvUserProfile *profile = m_profiles ? m_profiles->profile(OrvId(qint64(profileId))) : nullptr;
    const QString name = profile ? profile->name() : QString();
    return name.isEmpty() ? QString::number(profileId) : name;
}

void OrvPurchaseHistoryModel::profileNamesChanged()
{
    const int rows = rowCount();
    if (rows > 0)
        Q_EMIT dataChanged(index(0, 0), index(rows - 1, 0), {36});
}

void OrvPurchaseHistoryModel::update()
{
    setItemsAndReset(m_history ? m_history->all() : QList<OrvDataStorageItem>());
}

QByteArray OrvPurchaseHistoryModel::fieldName(int role) const
{
    return role == 33 ? QByteArrayLiteral("su_id") : OrvDataItemListModel::fieldName(role);
}

QVariant OrvPurchaseHistoryModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const OrvDataStorageItem item = itemFromIndex(index);
    const bool gift = item.valueAsInt("doneeProfile", 0) != 0;
    const QDateTime time = QDateTime::fromSecsSinceEpoch(qint64(item.value("unixDate").toUInt()));
    switch (role) {
    case 0: return item.valueAsString("dsc");
    case 1: return iconPath() + (gift ? m_giftImage : m_purchaseImage);
    case 33: return item.value("su_id");
    case 34: return priceToTextWithPenny(qint64(item.value("price").toUInt()));
    case 35: return time;
    case 36:
        return gift ? QVariant(tr("GIFT TO USER ") + recipientName(item.value("doneeProfile").toUInt())) : QVariant();
    case 37: return QLocale().standaloneMonthName(time.date().month()) + QLatin1Char(' ') + QString::number(time.date().year());
    case 38:
        return item.valueAsString("paymentId").isEmpty() ? QVariant() : QVariant(iconPath() + QStringLiteral("card_bank.png"));
    default: return QVariant();
    }
}

#include "moc_orvpurchasehistorymodel.cpp"

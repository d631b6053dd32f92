#include "models/orvzufilequotamodel.h"

#include "app/core/applicationcontext.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvunithelpers.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"

#include <QtCore/QLocale>

OrvZuFileQuotaModel::OrvZuFileQuotaModel(QObject *parent) : QAbstractListModel(parent) { }

int OrvZuFileQuotaModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QString OrvZuFileQuotaModel::sizeText(qint64 bytes)
{
    // Below a kilobyte the locale's own word would need a plural form
    // ("0 байты"): the interface's unit reads right with any number.
    if (bytes < 1024)
        return convertIntSizeToText(qMax<qint64>(bytes, 0), true);
    // The unit stays on the number's line in a narrow panel.
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat).replace(QLatin1Char(' '), QChar(QChar::Nbsp));
}

QVariant OrvZuFileQuotaModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    switch (role) {
    // No recording quota (none reported): no "0 of 0" line for it.
    case 32: return m_quota.recordingTotal > 0 ? sizeText(m_quota.recordingTotal) : QString();
    case 33: return m_quota.recordingTotal > 0 ? sizeText(m_quota.recordingUsed) : QString();
    // One arg() with both: neither size text is read as a marker. A box
    // without a disk of its own reports none rather than "0 of 0".
    case 36:
        if (m_quota.diskTotal <= 0)
            return QString();
        return tr("\nHDD_QUOTA:\n%1 OF %2").arg(sizeText(m_quota.diskUsed), sizeText(m_quota.diskTotal));
    default: return QVariant();
    }
}

void OrvZuFileQuotaModel::setQuota(const Quota &quota)
{
    m_quota = quota;
    const QModelIndex row = index(0);
    Q_EMIT dataChanged(row, row, {32, 33, 36});
}

void OrvZuFileQuotaModel::refresh()
{
    Quota quota;
    Zu::ApplicationContext *context = appContext();
    if (OrvSDP *client = context ? context->sdp() : nullptr) {
        quota.recordingTotal = client->account().allQuota;
        quota.recordingUsed = client->account().usedQuota;
    }
    if (Helpers::isInternalDiskEnable()) {
        quota.diskUsed = Helpers::internalDiskUsedSize();
        quota.diskTotal = Helpers::internalDiskTotalSize();
    }
    setQuota(quota);
}

#include "moc_orvzufilequotamodel.cpp"

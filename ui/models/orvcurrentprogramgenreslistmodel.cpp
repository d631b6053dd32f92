#include "models/orvcurrentprogramgenreslistmodel.h"

#include "models/orvbtvmodelsource.h"

#include <QtCore/QCoreApplication>

OrvCurrentProgramGenresListModel::OrvCurrentProgramGenresListModel(QObject *parent) : OrvBaseCategoryModel(parent)
{
    m_updateTimer.setInterval(300000);
    connect(&m_updateTimer, &QTimer::timeout, this, &OrvCurrentProgramGenresListModel::updateData);
    if (OrvBtvModelSource *source = OrvBtvModelSource::instance())
        connect(source, &OrvBtvModelSource::dataUpdated, this, &OrvCurrentProgramGenresListModel::updateData);
}

OrvCurrentProgramGenresListModel::~OrvCurrentProgramGenresListModel() = default;

void OrvCurrentProgramGenresListModel::setAutoUpdateEnabled(bool enabled)
{
    if (enabled) {
        updateData();
        m_updateTimer.start();
    } else {
        m_updateTimer.stop();
    }
}

void OrvCurrentProgramGenresListModel::setAutoUpdateTimeout(int seconds)
{
    m_updateTimer.setInterval(seconds * 1000);
}

void OrvCurrentProgramGenresListModel::setSubjectType(SubjectType type)
{
    m_subjectType = type;
}

OrvCurrentProgramGenresListModel::SubjectType OrvCurrentProgramGenresListModel::subjectType() const
{
    return m_subjectType;
}

QList<OrvDataStorageItem> OrvCurrentProgramGenresListModel::categories() const
{
    OrvBtvModelSource *source = OrvBtvModelSource::instance();
    if (!source || !source->isReady())
        return {};
    switch (m_subjectType) {
    case Genres: return source->currentProgramsGenres();
    case Categories: return source->currentProgramsCategories();
    }
    return {};
}

int OrvCurrentProgramGenresListModel::rowCountByCategoryId(const QString &id) const
{
    OrvBtvModelSource *source = OrvBtvModelSource::instance();
    if (!source || !source->isReady())
        return 0;
    switch (m_subjectType) {
    case Genres: return int(source->channelsWithCurrentProgramGenre(id).size());
    case Categories: return int(source->channelsWithCurrentProgramCategory(id).size());
    }
    return 0;
}

QByteArray OrvCurrentProgramGenresListModel::fieldName(int role) const
{
    const bool genres = m_subjectType == Genres;
    if (!genres && m_subjectType != Categories)
        return QByteArray();
    switch (role) {
    case 0: return genres ? QByteArrayLiteral("ProgramGenre_name") : QByteArrayLiteral("ProgramCategory_name");
    case 32: return genres ? QByteArrayLiteral("ProgramGenre_ID") : QByteArrayLiteral("ProgramCategory_ID");
    default: return QByteArray();
    }
}

QVariant OrvCurrentProgramGenresListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= rowCount())
        return QVariant();
    if (role == 0) {
        const QByteArray name = fieldValue(itemFromIndex(index), 0).toString().toUtf8();
        return QCoreApplication::translate("OrvCurrentProgramGenresListModel", name.constData());
    }
    return OrvBaseCategoryModel::data(index, role);
}

#include "moc_orvcurrentprogramgenreslistmodel.cpp"

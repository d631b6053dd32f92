#include "models/zuprogramlistmodel.h"

#include "tvscreens/genreepg/genreepg.h"

#include <QtCore/QTimer>

namespace Zu {

ProgramListModel::ProgramListModel(QObject *parent) : OrvProgramListModel(parent), m_progressTimer(new QTimer(this))
{
    connect(m_progressTimer, &QTimer::timeout, this, &ProgramListModel::reportProgress);
}

ProgramListModel::~ProgramListModel() = default;

void ProgramListModel::setProgressReportInterval(int milliseconds)
{
    if (milliseconds <= 0) {
        m_progressTimer->stop();
        m_progressTimer->setInterval(0);
        return;
    }
    m_progressTimer->start(milliseconds);
}

int ProgramListModel::progressReportInterval() const
{
    return m_progressTimer->isActive() ? m_progressTimer->interval() : 0;
}

void ProgramListModel::reportProgress()
{
    const QModelIndex running = currentProgram();
    if (running.isValid())
        Q_EMIT dataFieldChanged(running, 36);
}

void ProgramListModel::setGenreEpg(GenreEpg *guide)
{
    m_genreEpg = guide;
}

GenreEpg *ProgramListModel::genreEpg() const
{
    return m_genreEpg.data();
}

QList<OrvDataStorageItem> ProgramListModel::programsForCategory(int filterType) const
{
    switch (filterType) {
    case GenreGuidePrograms: return m_genreEpg ? m_genreEpg->allPrograms() : QList<OrvDataStorageItem>();
    case GenreGuidePassedPrograms: return m_genreEpg ? m_genreEpg->allPassedPrograms() : QList<OrvDataStorageItem>();
    default: return OrvProgramListModel::programsForCategory(filterType);
    }
}

} // namespace Zu

#include "moc_zuprogramlistmodel.cpp"

#ifndef ZUPROGRAMLISTMODEL_H
#define ZUPROGRAMLISTMODEL_H

#include "models/orvprogramlistmodel.h"

#include <QtCore/QPointer>

class QTimer;

namespace Zu {

class GenreEpg;

// The live-TV screens' programme list: OrvProgramListModel, and while a
// progress report interval is set, the progress (role 36) of the running
// programme is announced each interval through dataFieldChanged, so an
// information panel's progress bar moves without a repaint of the list.
// Over a genre guide, filter type 8 lists all the guide's programmes and 9
// those that have passed.
class ProgramListModel : public OrvProgramListModel
{
    Q_OBJECT
public:
    enum GenreFilterType {
        GenreGuidePrograms = 8,
        GenreGuidePassedPrograms = 9
    };

    explicit ProgramListModel(QObject *parent = nullptr);
    ~ProgramListModel() override;

    // Milliseconds; 0 or less stops the reports.
    void setProgressReportInterval(int milliseconds);
    int progressReportInterval() const;

    // Not owned; null lists nothing under types 8 and 9.
    void setGenreEpg(GenreEpg *guide);
    GenreEpg *genreEpg() const;

protected:
    QList<OrvDataStorageItem> programsForCategory(int filterType) const override;

private Q_SLOTS:
    void reportProgress();

private:
    QTimer *m_progressTimer;
    QPointer<GenreEpg> m_genreEpg;
};

} // namespace Zu

#endif // ZUPROGRAMLISTMODEL_H

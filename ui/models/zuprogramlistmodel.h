#ifndef ZUPROGRAMLISTMODEL_H
#define ZUPROGRAMLISTMODEL_H

#include "models/orvprogramlistmodel.h"

class QTimer;

namespace Zu {

// The live-TV screens' programme list: OrvProgramListModel, and while a
// progress report interval is set, the progress (role 36) of the running
// programme is announced each interval through dataFieldChanged, so an
// information panel's progress bar moves without a repaint of the list.
class ProgramListModel : public OrvProgramListModel
{
    Q_OBJECT
public:
    explicit ProgramListModel(QObject *parent = nullptr);
    ~ProgramListModel() override;

    // Milliseconds; 0 or less stops the reports.
    void setProgressReportInterval(int milliseconds);
    int progressReportInterval() const;

private Q_SLOTS:
    void reportProgress();

private:
    QTimer *m_progressTimer;
};

} // namespace Zu

#endif // ZUPROGRAMLISTMODEL_H

#ifndef ORVSDPEPGPROGRAMSERIES_H
#define ORVSDPEPGPROGRAMSERIES_H

#include "livetv/orvsdpepgprogramsearch.h"

// Asks the platform for the programmes of one series; results as for the
// search, through seriesResult.
class OrvSdpEpgProgramSeries : public OrvSdpEpgProgramSearch
{
    Q_OBJECT
public:
    OrvSdpEpgProgramSeries(OrvSDP *client, OrvSdpEpgProgramCache *cache, QObject *parent = nullptr);
    ~OrvSdpEpgProgramSeries() override;

    void loadSeries(const QString &id, int from, int to);
    void abortLoadSeries();

Q_SIGNALS:
    void seriesResult(QString id, QList<OrvId> programsId);

protected:
    void resultReceived(QList<OrvId> ids) override;

private:
    QString m_seriesId;
};

#endif // ORVSDPEPGPROGRAMSERIES_H

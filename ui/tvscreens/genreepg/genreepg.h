#ifndef ZU_GENREEPG_H
#define ZU_GENREEPG_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <memory>

class OrvSDP;
class OrvSDPBTVModule;
class OrvSDPBTVModuleEvent;
class OrvSdpEpg;

namespace Zu {

// The complete guide of one programme genre, kept apart from the main
// guide: reloaded in full (all days) each time the broadcast-TV module has
// loaded its channels, then narrowed to the programmes of the visible
// channels. Genre id -1 disables the guide: it never loads and stays empty.
// Neither the client nor the module is owned; both must outlive the guide.
// GUI thread only.
class GenreEpg : public QObject
{
    Q_OBJECT
public:
    GenreEpg(OrvSDP *client, OrvSDPBTVModule *tvModule, QObject *parent = nullptr);
    ~GenreEpg() override;

    void setGenreId(int genreId);
    int genreId() const;
    bool isEnabled() const;

    OrvSdpEpg *store() const;

    // Ascending by "sdate".
    QList<OrvDataStorageItem> allPrograms() const;
    // Those that ended before now, in the same order.
    QList<OrvDataStorageItem> allPassedPrograms() const;
    // The first collected programme with the id; empty when none.
    OrvDataStorageItem visibleProgram(int programId) const;

public Q_SLOTS:
    void onTvModuleChangeEvent(const OrvSDPBTVModuleEvent &event);
    void updateAllVisiblePrograms();

private:
    std::unique_ptr<OrvSdpEpg> m_store;
    QPointer<OrvSDPBTVModule> m_tv;
    QList<OrvDataStorageItem> m_programs;
    int m_genreId = -1;
};

} // namespace Zu

#endif // ZU_GENREEPG_H

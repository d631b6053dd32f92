#ifndef ORVSDPCHANNEL_H
#define ORVSDPCHANNEL_H

#include "livetv/orvsdpprogram.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>

// Value view of one channel record, optionally carrying the channel's
// programmes (ascending by start) with a cached current programme that stays
// valid until that programme's end.
class OrvSDPBTVModule;

class OrvSdpChannel
{
public:
    // The module the views ask; set by the module while it lives.
    static void setTvModule(OrvSDPBTVModule *module);
    static OrvSDPBTVModule *tvModule();

    OrvSdpChannel();
    explicit OrvSdpChannel(const OrvDataStorageItem &item);

    bool isValid() const;
    OrvDataStorageItem item() const { return m_item; }
    int id() const;
    QString name() const;
    int number() const;
    static int number(const OrvDataStorageItem &item);
    int sortOrder() const;
    // At least three digits: 7 gives "007".
    QString numberText() const;
    QString logo() const;
    // The channel logo prefix followed by logo(); empty without a logo.
    QString logoPath() const;
    bool isBarker() const;
    QString rawUrl() const;
    QVector<int> packageIds() const;
    int accessLevelId() const;
    int previewDuration() const;
    int previewResetInterval() const;
    // In seconds; the record holds whole hours.
    int epgOffset() const;
    bool isErotic() const;
    bool isTest() const;
    bool isHidden() const;
    // Marked hidden, or without an OTT address on the OTT device variant.
    static bool isHidden(const OrvDataStorageItem &item);

    // Asked of the broadcast-TV module; empty texts and false while there is
    // none.
    QString url() const;
    QString pipUrl() const;
    bool isTstvEnabled() const;
    bool isPLEnabled() const;
    bool isNpvrEnabled() const;
    // The access level suffices and the current profile does not protect
    // the channel.
    bool isPermitted() const;
    bool isSubscribed() const;

    const QList<OrvDataStorageItem> &epg() const { return m_epg; }
    void setEpg(const QList<OrvDataStorageItem> &epg);
    OrvSdpProgram programAt(int index) const;
    // The programme on air, or in a gap or before the guide the next one;
    // the last one once every programme has started; -1 without programmes.
    int indexOfNearestProgram() const;
    void updateCurrentProgram();
    bool currentProgramNeedsUpdate() const;
    int currentProgramIndex();
    OrvSdpProgram currentProgram();
    OrvSdpProgram nextProgram();

private:
    void init();

    OrvDataStorageItem m_item;
    QList<OrvDataStorageItem> m_epg;
    int m_currentIndex = -1;
    unsigned int m_currentEnd = 0;
};

#endif // ORVSDPCHANNEL_H

#ifndef ORVSDPBANNER_H
#define ORVSDPBANNER_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/sdplinkableobjecttype.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>

class QModelIndex;

// The value view of one promo banner record: a picture with a title and a
// description pointing at something in the system. The interface text
// ("interfaceId=" and the id) names where the banner is shown. Copies share
// the record. Movies are looked up through Sdp::Promo::LinkedContent.
class OrvSdpBanner
{
public:
    // What the banner points to; exact discriminators, first match wins.
    enum ContentType {
        NoContent = 0,
        MovieContent = 1,
        ChannelContent = 2,
        ServiceContent = 3,
        GenreContent = 4,
        FormContent = 5,
        MenuContent = 6,
        SerialContent = 7,
        KaraokeGenreContent = 8
    };

    OrvSdpBanner() = default;
    OrvSdpBanner(const OrvDataStorageItem &item, const QString &interfaceText) : m_item(item), m_interfaceText(interfaceText) { }

    bool isValid() const { return !m_item.isEmpty(); }
    bool isEmpty() const { return m_item.isEmpty(); }
    OrvDataStorageItem item() const { return m_item; }
    QString interfaceText() const { return m_interfaceText; }

    int id() const { return m_item.valueAsInt("id", -1); }
    QString name() const { return m_item.valueAsString("name"); }
    QString description() const { return m_item.valueAsString("dsc"); }
    // The kind of the linked object, as the platform names object kinds.
    QString discriminator() const { return m_item.valueAsString("discr"); }
    int linkedObjectId() const { return m_item.valueAsInt("c_id", -1); }
    // The address of the banner picture.
    QString imageUrl() const { return m_item.valueAsString("logo6"); }
    // Unix time of the linked content (a programme's start); 0 when missing.
    unsigned int contentTime() const { return m_item.valueAsUInt("eventDate"); }
    bool hasContentTime() const { return m_item.contains("eventDate"); }

    ContentType contentType() const;
    // The same kinds without regard to letter case, numbered as operator
    // messages number them.
    Sdp::LinkableObjectType linkedObjectType() const;
    // The query key that carries the object id in a link; empty for kinds
    // that have none.
    static QString contentTypeAndIdForLink(int contentType);

    bool isReferedToExistingMovie() const;
    // "promotionType=2&promotionId=..&<interface text>&contentType=..
    // &contentId=..&location=banner"
    QString analyticLink() const;
    // The action string that opens the linked content; empty when there is
    // nothing to open.
    QString linkToContent() const;
    bool hasValidLink() const { return !linkToContent().isEmpty(); }

    QString descriptionOfLinkedMovie(const QModelIndex &index) const;
    QString bannerOrContentDescription(const QModelIndex &index) const;

private:
    OrvDataStorageItem m_item;
    QString m_interfaceText;
};

Q_DECLARE_METATYPE(OrvSdpBanner)

#endif // ORVSDPBANNER_H

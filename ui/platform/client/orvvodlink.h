#ifndef ORVVODLINK_H
#define ORVVODLINK_H

#include <QtCore/QString>

class QUrl;

namespace Orv {

// Where in the interface a purchase started: the content the user was led
// to, the source of that lead and the interface element. It travels with
// every VOD purchase request and reads and writes as an action string
// ("linkTo?movieId=...").
class VodLink
{
public:
    enum Source {
        UnknownSource = -1,
        Catalog = 0,
        Promotion = 1,
        RecommendedForProfile = 2,
        Search = 3,
        Banner = 4,
        Message = 5,
        Roulette = 6,
        Barker = 7,
        Bookmarked = 8
    };

    VodLink() = default;
    VodLink(int contentId, int source);
    VodLink(int contentId, int source, int interfaceId);

    // A link leads somewhere when its content id is 0 or greater.
    bool isValid() const { return m_contentId >= 0; }
    int contentId() const { return m_contentId; }
    int source() const { return m_source; }
    int interfaceId() const { return m_interfaceId; }
    bool hasInterfaceId() const { return m_interfaceId != 0; }
    // The source as the platform takes it: unknown reads as the catalogue.
    int mandatorySource() const { return m_source == UnknownSource ? Catalog : m_source; }

    void clear();
    // Forgets a valid link that leads to other content.
    void clearIfAlien(int contentId);

    static QString sourceName(int source);
    QString sourceName() const { return sourceName(m_source); }

    // Null for an invalid link.
    QString toUrl() const;
    // Missing or unreadable items keep the cleared values; a value that is
    // not a decimal number reads as 0.
    static VodLink fromUrl(const QUrl &url);
    static VodLink fromUrl(const QString &text);

    bool operator==(const VodLink &other) const
    {
        return m_contentId == other.m_contentId && m_source == other.m_source && m_interfaceId == other.m_interfaceId;
    }
    bool operator!=(const VodLink &other) const { return !(*this == other); }

private:
    int m_contentId = -1;
    int m_source = UnknownSource;
    int m_interfaceId = 0;
};

} // namespace Orv

#endif // ORVVODLINK_H

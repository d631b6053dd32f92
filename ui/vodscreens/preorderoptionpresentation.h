#ifndef ZU_PREORDEROPTIONPRESENTATION_H
#define ZU_PREORDEROPTIONPRESENTATION_H

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace Sdp {
class PriceList;
}

namespace Zu {
namespace Vod {
namespace Presentation {

// The words, dates, price and icon of one preorder price list of a coming
// movie or season. The price list is not owned and must outlive its use;
// without one, or without a start time, the texts that need them are empty.
class PreorderOptionPresentation
{
    Q_DECLARE_TR_FUNCTIONS(Zu::Vod::Presentation::PreorderOptionPresentation)
public:
    PreorderOptionPresentation() = default;

    void setOption(const Sdp::PriceList *priceList) { m_priceList = priceList; }
    void setStartTime(const QDateTime &startTime) { m_startTime = startTime; }

    QString iconPath() const;
    QString description() const;
    QString price() const;
    QString duration() const;
    // "dd.MM.yyyy".
    QString startTime() const;
    // The start plus the price list's available duration, "dd.MM.yyyy".
    QString rentEndTime() const;
    QString name() const;

private:
    const Sdp::PriceList *m_priceList = nullptr;
    QDateTime m_startTime;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_PREORDEROPTIONPRESENTATION_H

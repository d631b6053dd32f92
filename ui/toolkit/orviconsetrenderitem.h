#ifndef ORVICONSETRENDERITEM_H
#define ORVICONSETRENDERITEM_H

#include "toolkit/orvmargins.h"
#include "toolkit/orvrenderitem.h"

#include <QtCore/QList>
#include <QtCore/QString>

class OrvDecorator;
class QImage;

// A row of small icons side by side, one for each boolean role that is true,
// over an optional background. A missing picture takes no room.
class OrvIconSetRenderItem : public OrvRenderItem
{
public:
    OrvIconSetRenderItem();
    ~OrvIconSetRenderItem() override;

    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override;
    QRect boundingRect(const OrvRenderOption &option) const override;

    void addIcon(int role, const QString &url);
    QString imageUrlPrefix() const { return m_imageUrlPrefix; }
    void setImageUrlPrefix(const QString &prefix) { m_imageUrlPrefix = prefix; }
    // Owned from here on.
    void setBackground(OrvDecorator *background);
    OrvMargins margins() const { return m_margins; }
    void setMargins(const OrvMargins &margins) { m_margins = margins; }

    QRect rectBoundingIcons(const OrvRenderOption &option, const QModelIndex &index, int shownOnly) const;

private:
    struct DataRoleIcon
    {
        int role;
        QString url;
    };
    QImage *iconImage(const DataRoleIcon &icon, const QModelIndex &index) const;
    static bool isShown(const DataRoleIcon &icon, const QModelIndex &index);

    QList<DataRoleIcon> m_icons;
    QString m_imageUrlPrefix;
    OrvDecorator *m_background = nullptr;
    OrvMargins m_margins;
};

#endif // ORVICONSETRENDERITEM_H

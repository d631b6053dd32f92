#ifndef ORVRENDERITEM_H
#define ORVRENDERITEM_H

#include "toolkit/orvmargins.h"

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>

class OrvRenderOption;
class QModelIndex;
class QPainter;

// One part of an item render: a text, picture, frame or bar drawn from one
// model role inside the item rectangle. Its rectangle is relative to the
// item's top-left corner; a width or height below 1 reaches the item's
// right or bottom edge.
class OrvRenderItem
{
public:
    OrvRenderItem();
    explicit OrvRenderItem(int dataRole);
    OrvRenderItem(int dataRole, const QRect &rect);
    virtual ~OrvRenderItem();

    virtual void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const = 0;
    virtual QSize sizeHint(const OrvRenderOption &option, const QModelIndex &index) const;
    virtual QRect boundingRect(const OrvRenderOption &option) const;
    virtual void relayout(const OrvRenderOption &option);
    virtual void fetchMore(const OrvRenderOption &option, const QModelIndex &index);
    virtual void clearCache();
    virtual void clearCache(const QModelIndex &index);
    virtual void onRectChanged();

    int dataRole() const { return m_dataRole; }
    void setDataRole(int role) { m_dataRole = role; }
    QRect rect() const { return m_rect; }
    void setRect(const QRect &rect);
    void setRect(int x, int y, int width, int height);
    void moveTopLeft(const QPoint &point);
    void moveTopLeft(int x, int y);
    void setWidth(int width);
    void setHeight(int height);
    QSize size() const { return m_rect.size(); }
    void setSize(const QSize &size);
    void setSize(int width, int height);
    OrvMargins contentsMargins() const { return m_contentsMargins; }
    void setContentsMargins(const OrvMargins &margins) { m_contentsMargins = margins; }
    Qt::Alignment alignmentInRender() const { return m_alignmentInRender; }
    void setAlignmentInRender(Qt::Alignment alignment) { m_alignmentInRender = alignment; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    bool useAppearanceRoles() const { return m_useAppearanceRoles; }
    void setUseAppearanceRoles(bool use) { m_useAppearanceRoles = use; }
    bool isIgnoreBoundingRect() const { return m_ignoreBoundingRect; }
    void setIgnoreBoundingRect(bool ignore) { m_ignoreBoundingRect = ignore; }
    bool boundingRectDependsOnIndex() const { return m_boundingRectDependsOnIndex; }
    void setBoundingRectDependsOnIndex(bool depends) { m_boundingRectDependsOnIndex = depends; }

protected:
    QPoint itemTopLeft(const OrvRenderOption &option) const;
    QRect paintRect(const OrvRenderOption &option) const;
    static void saveBoundingRect(const QRect &rect, const OrvRenderOption &option);

private:
    void initRenderItem();

    int m_dataRole = 0;
    QRect m_rect;
    OrvMargins m_contentsMargins;
    Qt::Alignment m_alignmentInRender;
    QString m_name;
    bool m_useAppearanceRoles = false;
    bool m_ignoreBoundingRect = false;
    bool m_boundingRectDependsOnIndex = false;
};

#endif // ORVRENDERITEM_H

#ifndef ORVCOMPOUNDRENDER_H
#define ORVCOMPOUNDRENDER_H

#include "toolkit/orvrender.h"

#include <QtCore/QList>
#include <QtCore/QVariant>

// Picks, for each item, the first render whose condition holds (a predicate
// or a role having a value), else the default render. The renders belong to
// their QObject parents, as a rule this render.
class OrvCompoundRender : public OrvRender
{
    Q_OBJECT
public:
    using Predicate = bool (*)(const OrvRenderOption &, const QModelIndex &);

    explicit OrvCompoundRender(QObject *parent = nullptr);
    ~OrvCompoundRender() override;

    void setDefaultRender(OrvRender *render) { m_defaultRender = render; }
    OrvRender *defaultRender() const { return m_defaultRender; }
    void addConditionalRender(Predicate predicate, OrvRender *render);
    // An invalid value matches items without data for the role.
    void addConditionalRender(OrvRender *render, int role, const QVariant &value);
    void removeAllConditionalRenders() { m_conditionalRenders.clear(); }
    // Null when no condition holds and there is no default render.
    OrvRender *firstEnabledRender(const OrvRenderOption &option, const QModelIndex &index) const;

    QSize sizeHint(const OrvRenderOption &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override;
    void fetchMore(const OrvRenderOption &option, const QModelIndex &index) override;
    void relayout(const OrvRenderOption &option) override;
    void reInit() override;
    void clearCache() override;
    void clearCache(const QModelIndex &index) override;
    bool isAnimated(const OrvRenderOption &option, const QModelIndex &index) const override;
    QRect animatedRegion(const OrvRenderOption &option, const QModelIndex &index) const override;
    void onAnimationStop() override;

private:
    struct ConditionalRender
    {
        Predicate predicate = nullptr;
        QVariant value;
        int role = -1;
        OrvRender *render = nullptr;
    };
    template<typename Function> void forEachRender(Function function);

    QList<ConditionalRender> m_conditionalRenders;
    OrvRender *m_defaultRender = nullptr;
};

#endif // ORVCOMPOUNDRENDER_H

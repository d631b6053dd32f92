#ifndef ORVSTANDARDITEM_H
#define ORVSTANDARDITEM_H

#include "models/orvmodeldata.h"

#include <QtCore/QMap>
#include <QtCore/QString>

// One row of a short list: a value per role and the row's flags. Copies
// share their values until one side changes them.
class OrvStandardItem : public OrvModelData
{
public:
    // The models' roles are numbered as the item renders read them: the row
    // id is role 32, whatever Qt's own UserRole is.
    enum {
        IdRole = 32
    };

    OrvStandardItem() = default;
    // The text under the display role (0).
    explicit OrvStandardItem(const QString &text);
    // The text under the display role and the value under IdRole (32).
    OrvStandardItem(const QString &text, const QVariant &value);

    QVariant value(int role) const override;
    void insert(int role, const QVariant &value);

    Qt::ItemFlags flags() const { return m_flags; }
    void setFlags(Qt::ItemFlags flags) { m_flags = flags; }
    QMap<int, QVariant> values() const { return m_values; }

private:
    Qt::ItemFlags m_flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    QMap<int, QVariant> m_values;
};

#endif // ORVSTANDARDITEM_H

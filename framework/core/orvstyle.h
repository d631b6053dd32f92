#ifndef ORVSTYLE_H
#define ORVSTYLE_H

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QVariant>

class QDebug;

// One named style of a framework style file: a set of properties.
class OrvStyle
{
public:
    OrvStyle(const QString &name = QString(), QString type = QString(), OrvStyle *parent = nullptr);
    virtual ~OrvStyle();

    QString name() const { return m_name; }
    QString type() const { return m_type; }
    OrvStyle *parent() const { return m_parent; }
    void setParent(OrvStyle *parent) { m_parent = parent; }
    const QMap<QString, QVariant> &properties() const { return m_properties; }

    void setProperty(const QString &name, const QVariant &value);
    int removeProperty(const QString &name);
    bool contains(const QString &name) const;
    QVariant getProperty(const QString &name, const QVariant &defaultValue = QVariant()) const;

    float floatProperty(const QString &name, float defaultValue) const;
    int intProperty(const QString &name, int defaultValue) const;
    bool boolProperty(const QString &name, bool defaultValue) const;
    unsigned char charProperty(const QString &name, unsigned char defaultValue) const;
    QString stringProperty(const QString &name, const QString &defaultValue) const;
    unsigned int rgbProperty(const QString &name, const unsigned int &defaultValue) const;

    // Merges the other style's properties; declaration lists ("k: v; ...")
    // are combined declaration by declaration.
    void merge(const OrvStyle *other);

private:
    QMap<QString, QVariant> m_properties;
    QString m_name;
    QString m_type;
    OrvStyle *m_parent;
};

QDebug operator<<(QDebug debug, const OrvStyle &style);

#endif // ORVSTYLE_H

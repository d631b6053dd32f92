#ifndef RTSPHEADER_H
#define RTSPHEADER_H

#include "orvframework_export.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class RtspHeaderPrivate;

// The header fields of one RTSP message, in order. Keys keep the spelling
// they were added with; every lookup ignores case, and a key may repeat.
// Parsing never throws: a bad line marks the header invalid.
class ORVFRAMEWORK_EXPORT RtspHeader
{
public:
    using Field = QPair<QString, QString>;

    RtspHeader();
    RtspHeader(const RtspHeader &other);
    explicit RtspHeader(const QString &text);
    virtual ~RtspHeader();
    RtspHeader &operator=(const RtspHeader &other);

    bool isValid() const;
    void setValid(bool valid);

    QList<Field> values() const;
    void setValues(const QList<Field> &values);
    QStringList keys() const;
    bool hasKey(const QString &key) const;
    QString value(const QString &key) const;
    QStringList allValues(const QString &key) const;
    void addValue(const QString &key, const QString &value);
    void setValue(const QString &key, const QString &value);
    void removeValue(const QString &key);
    void removeAllValues(const QString &key);

    bool hasContentLength() const;
    uint contentLength() const;
    void setContentLength(int length);
    bool hasContentType() const;
    QString contentType() const;
    void setContentType(const QString &type);

    virtual QString toString() const;
    virtual int majorVersion() const = 0;
    virtual int minorVersion() const = 0;

protected:
    // For the start-line classes: valid, and parsed when text is not empty.
    explicit RtspHeader(RtspHeaderPrivate *dd, const QString &text = QString());
    bool parse(const QString &text);
    virtual bool parseLine(const QString &line, int number);

    std::unique_ptr<RtspHeaderPrivate> d_ptr;
};

#endif // RTSPHEADER_H

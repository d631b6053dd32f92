#ifndef ORVVIDEOOUTPUT_H
#define ORVVIDEOOUTPUT_H

#include "orvframework_export.h"

#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>

// One video connector of the device, or several driven together (a joint
// output), as a set of connector bits. 0 is the invalid output.
class ORVFRAMEWORK_EXPORT OrvVideoOutput
{
public:
    enum Type : int {
        Invalid = 0,
        YPbPr = 1,
        YPbPrHD = 2,
        RGB = 4,
        SVideo = 8,
        Scart = 16,
        CVBS = 32,
        HDMI = 64,
        VGA = 128,
        DVI = 256,
        DisplayPort = 512,
        RF = 1024,
        Monitor = 2048
    };

    // Accepted for compatibility of the constructor; not kept.
    enum Flag {
        NoFlag = 0
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    OrvVideoOutput();
    OrvVideoOutput(int type, int reserved = 0, Flags flags = Flags());

    bool operator==(const OrvVideoOutput &other) const { return m_type == other.m_type; }
    bool operator!=(const OrvVideoOutput &other) const { return m_type != other.m_type; }
    bool operator<(const OrvVideoOutput &other) const { return m_type < other.m_type; }
    OrvVideoOutput &operator|=(const OrvVideoOutput &other)
    {
        m_type |= other.m_type;
        return *this;
    }

    bool isValid() const { return m_type != 0; }
    int type() const { return m_type; }

    QString outputId() const;
    static OrvVideoOutput fromOutputId(const QString &id);

    QString toKeyName() const;
    static OrvVideoOutput fromKeyName(const QString &name);

    QString displayName() const;

private:
    int m_type;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvVideoOutput::Flags)

typedef QList<OrvVideoOutput> OrvVideoOutputList;

Q_DECLARE_METATYPE(OrvVideoOutput)

#endif // ORVVIDEOOUTPUT_H

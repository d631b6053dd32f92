#include "extras/debugout.h"

#include <QtCore/QDebug>

QString byteToBinString(quint8 byte)
{
    QString text;
    text.reserve(8);
    for (int bit = 0; bit < 8; ++bit)
        text += (byte >> bit) & 1 ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

QString bytesToBinString(const QByteArray &bytes, const QString &separator)
{
    QString text;
    for (int i = 0; i < bytes.size(); ++i) {
        if (i % 4 != 0)
            text += separator;
        text += byteToBinString(quint8(bytes.at(i)));
        if (i % 4 == 3)
            text += QLatin1Char('\n');
    }
    return text;
}

QString bytesToHexString(const QByteArray &bytes)
{
    QString text;
    for (int i = 0; i < bytes.size(); ++i) {
        text += QStringLiteral("%1 ").arg(quint8(bytes.at(i)), 2, 16, QLatin1Char('0')).toUpper();
        if (i % 8 == 7)
            text += QLatin1Char('\n');
    }
    return text;
}

DebugOut &DebugOut::operator<<(const QString &text)
{
    m_text += text;
    return *this;
}

void DebugOut::printBuffer()
{
    qDebug().noquote() << m_text;
    m_text.clear();
}

QString DebugOut::buffer() const
{
    return m_text;
}

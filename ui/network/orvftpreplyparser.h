#ifndef ORVFTPREPLYPARSER_H
#define ORVFTPREPLYPARSER_H

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

// Frames the bytes of an FTP control connection into replies: one line
// "nnn text", or several from "nnn-text" up to the line "nnn text" with the
// same code. Lines and whole replies are bounded; a line that is too long or
// does not start with three digits is an error that ends the framing.
// Also reads the numbers of the SIZE (213) and PASV (227) answers.
class OrvFtpReplyParser
{
public:
    enum Status { NeedMore, ReplyReady, Error };

    static constexpr int MaxLineLength = 4096;
    static constexpr int MaxReplyLength = 65536;

    void append(const QByteArray &bytes);
    // Takes the next complete reply off the buffer. The detail is the text
    // without the codes, the lines of a multi-line reply joined with '\n'.
    Status next(int *code, QString *detail);
    QString errorString() const { return m_error; }
    void clear();

    // The decimal size of a 213 answer; false for anything but a number >= 0.
    static bool parseSize(const QString &detail, qint64 *size);
    // The first "h1,h2,h3,h4,p1,p2" of a 227 answer, each number 0..255 and
    // the port not 0; host gets the dotted four numbers.
    static bool parsePassive(const QString &detail, QString *host, quint16 *port);

private:
    Status fail(const QString &error);

    QByteArray m_buffer;
    QByteArray m_firstLine;   // "nnn-" of a multi-line reply in progress
    QString m_detail;
    int m_replyLength = 0;
    bool m_failed = false;
    QString m_error;
};

#endif // ORVFTPREPLYPARSER_H

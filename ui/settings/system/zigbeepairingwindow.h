#ifndef ZU_ZIGBEEPAIRINGWINDOW_H
#define ZU_ZIGBEEPAIRINGWINDOW_H

#include <QtCore/QVector>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

#include <memory>

class QLabel;

namespace Zu {

class RoundDigitWidget;
class ZigbeePairingWindowPrivate;

// The radio remote pairing view: a header, a description and the three
// keys to press in round pictures; matched keys light up from the left.
class ZigbeePairingWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QFont digitFont READ digitFont WRITE setDigitFont)
    Q_PROPERTY(int digitOffset READ digitOffset WRITE setDigitOffset)
public:
    static const char PlainDigitImage[];
    static const char MatchedDigitImage[];

    explicit ZigbeePairingWindow(QWidget *parent = nullptr);
    ~ZigbeePairingWindow() override;

    QString header() const;
    void setHeader(const QString &text);
    QString description() const;
    void setDescription(const QString &text);
    QFont digitFont() const;
    void setDigitFont(const QFont &font);
    int digitOffset() const;
    void setDigitOffset(int offset);

    // Each position shows the digit of the same position, unmatched;
    // missing positions show none.
    void showDigits(const QVector<int> &digits);
    // The first count digits look matched, the others plain.
    void showMatch(int count);

    QLabel *headerLabel() const;
    QLabel *descriptionLabel() const;
    RoundDigitWidget *digitWidget(int position) const;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<ZigbeePairingWindowPrivate> d;
};

} // namespace Zu

#endif // ZU_ZIGBEEPAIRINGWINDOW_H

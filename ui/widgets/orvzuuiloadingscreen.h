#ifndef ORVZUUILOADINGSCREEN_H
#define ORVZUUILOADINGSCREEN_H

#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

// The full-screen picture shown while the program starts. The path is a
// resource path, a plain file path or a file path with the image file
// prefix; a picture that does not load leaves the screen empty.
class OrvZuUILoadingScreen : public QWidget
{
    Q_OBJECT
public:
    explicit OrvZuUILoadingScreen(QWidget *parent = nullptr);
    ~OrvZuUILoadingScreen() override;

    void setLogoPath(const QString &path);
    QString logoPath() const;
    bool hasLogo() const;
    // A provider's picture covers the whole screen, so the built-in logo
    // position from the style is ignored.
    void setIgnoreLogoTop(bool ignore);
    bool ignoreLogoTop() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_logoPath;
    QPixmap m_logo;
    bool m_ignoreLogoTop = false;
};

#endif // ORVZUUILOADINGSCREEN_H

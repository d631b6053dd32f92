#ifndef ZU_ZULANGUAGESELECTOR_H
#define ZU_ZULANGUAGESELECTOR_H

#include <QtCore/QLocale>
#include <QtCore/QObject>

#include <memory>

class OrvSDP;
class OrvTextBrowserWindow;

namespace Zu {

class ZuLanguageSelectorPrivate;

// The choice of the interface language for hotel guests at start: a small
// window over the application window with one button per language. The
// window is built on the first showing and only hidden after a choice;
// languageSelected() comes after it is hidden.
class ZuLanguageSelector : public QObject
{
    Q_OBJECT

public:
    // The client is not owned.
    explicit ZuLanguageSelector(OrvSDP *sdp, QObject *parent = nullptr);
    ~ZuLanguageSelector() override;

    // Null until the first showing.
    OrvTextBrowserWindow *window() const;

public Q_SLOTS:
    void showAvailableLanguages();
    void processButton(int id);

Q_SIGNALS:
    void languageSelected(const QLocale &locale);

private:
    std::unique_ptr<ZuLanguageSelectorPrivate> d;
};

} // namespace Zu

#endif // ZU_ZULANGUAGESELECTOR_H

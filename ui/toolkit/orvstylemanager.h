#ifndef ORVSTYLEMANAGER_H
#define ORVSTYLEMANAGER_H

#include <QtCore/QString>

#include <memory>

class QObject;
class OrvStyleManagerPrivate;

// Applies style files to object trees. Entries are keyed by the most
// derived class name and by object name; an object-name entry wins over the
// class entry property by property, and later files win over earlier ones.
// After setting the properties of every listed object, each one receives
// the relayout event (type QEvent::User + 1). GUI thread only.
class OrvStyleManager
{
public:
    // Codes of errorType().
    enum Error {
        NoError = 0,
        CoreStyleOpenError = 1,
        CoreStyleReadError = 2,
        StyleOpenError = 3,
        StyleReadError = 4,
        NoObjectRoots = 5
    };
    static constexpr int RelayoutEvent = 1001;

    OrvStyleManager();
    ~OrvStyleManager();
    OrvStyleManager(const OrvStyleManager &) = delete;
    OrvStyleManager &operator=(const OrvStyleManager &) = delete;

    // Roots are not owned and not watched: remove one before it is destroyed.
    void addObjectRoot(QObject *root);
    void removeObjectRoot(QObject *root);

    // Replaces the held styles by the file's. Needs no roots.
    bool loadCoreStyle(const QString &fileName);
    // Lays the file over the held styles; a failure keeps them.
    bool addStyle(const QString &fileName);
    // addStyle, then on success applyStyles(QString()) and clear().
    bool loadStyle(const QString &fileName);
    void applyStyles(const QString &version);
    void applyStylesToRoot(QObject *root, const QString &version);
    void clear();

    int errorType() const;
    QString errorString() const;
    void setCheckingStyle(bool checking);

private:
    std::unique_ptr<OrvStyleManagerPrivate> d;
};

#endif // ORVSTYLEMANAGER_H

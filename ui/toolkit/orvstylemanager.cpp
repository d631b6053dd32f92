#include "toolkit/orvstylemanager.h"

#include "toolkit/orvmargins.h"
#include "toolkit/stylereader.h"
#include "toolkit/styleutils.h"
#include "toolkit/stylevaluetypes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

class OrvStyleManagerPrivate
{
public:
    StyleManager::StyleReader reader;
    StyleMap classStyles;
    StyleMap objectStyles;
    QList<QObject *> roots;
    int errorType = OrvStyleManager::NoError;
    QString errorString;

    void setError(int type, const QString &text)
    {
        errorType = type;
        errorString = text;
    }
    void applyStyle(const QList<QObject *> &objects, const QByteArray &version);
    void applyProperties(QObject *object, const QByteArray &version);
    static void collect(QObject *root, QList<QObject *> *objects);
};

void OrvStyleManagerPrivate::collect(QObject *root, QList<QObject *> *objects)
{
    for (QObject *child : root->children()) {
        objects->append(child);
        collect(child, objects);
    }
}

void OrvStyleManagerPrivate::applyStyle(const QList<QObject *> &objects, const QByteArray &version)
{
    for (QObject *object : objects) {
        applyProperties(object, QByteArray());
        if (!version.isEmpty())
            applyProperties(object, version);
    }
    for (QObject *object : objects) {
        QEvent event(QEvent::Type(OrvStyleManager::RelayoutEvent));
        QCoreApplication::sendEvent(object, &event);
    }
    setError(OrvStyleManager::NoError, QString());
}

void OrvStyleManagerPrivate::applyProperties(QObject *object, const QByteArray &version)
{
    const QByteArray className = QByteArray::fromRawData(object->metaObject()->className(),
                                                         qstrlen(object->metaObject()->className()));
    const QByteArray objectName = object->objectName().toLatin1();

    PropertyMap properties;
    bool found = false;
    if (!objectName.isEmpty()) {
        const auto named = objectStyles.constFind(StyleKey(objectName, version));
        if (named != objectStyles.constEnd()) {
            properties = named.value();
            found = true;
            const auto byClass = classStyles.constFind(StyleKey(className, version));
            if (byClass != classStyles.constEnd() && !byClass.value().isEmpty())
                properties = StyleUtils::mergeProperties(byClass.value(), named.value());
        }
    }
    if (!found && !className.isEmpty()) {
        const auto byClass = classStyles.constFind(StyleKey(className, version));
        if (byClass == classStyles.constEnd())
            return;
        properties = byClass.value();
    }

    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        const QVariant &value = it.value();
        if (value.metaType() == QMetaType::fromType<QFont>()) {
            object->setProperty(it.key().constData(), StyleUtils::mergeFonts(QFont(), value.value<QFont>()));
            continue;
        }
        if (it.key() == "contentsMargins") {
            const OrvMargins m =
                value.metaType() == OrvMargins::metaType() ? value.value<OrvMargins>() : OrvMargins();
            if (auto *widget = qobject_cast<QWidget *>(object)) {
                widget->setContentsMargins(m.left, m.top, m.right, m.bottom);
                continue;
            }
            if (auto *layout = qobject_cast<QLayout *>(object)) {
                layout->setContentsMargins(m.left, m.top, m.right, m.bottom);
                continue;
            }
        }
        object->setProperty(it.key().constData(), value);
    }
}

OrvStyleManager::OrvStyleManager() : d(new OrvStyleManagerPrivate)
{
    StyleManager::StyleReader &reader = d->reader;
    reader.registerCompoundValueHandler(QStringLiteral("color"), ValueTypes::parseColorElement);
    reader.registerCompoundValueHandler(QStringLiteral("font"), ValueTypes::parseFontElement);
    reader.registerCompoundValueHandler(QStringLiteral("margins"), ValueTypes::parseMarginsElement);
    reader.registerCompoundValueHandler(QStringLiteral("palette"), ValueTypes::parsePaletteElement);
    reader.registerCompoundValueHandler(QStringLiteral("paletteRole"), ValueTypes::parsePaletteRoleElement);
    reader.registerCompoundValueHandler(QStringLiteral("rect"), ValueTypes::parseRectElement);
    reader.registerCompoundValueHandler(QStringLiteral("size"), ValueTypes::parseSizeElement);
    reader.registerCompoundValueHandler(QStringLiteral("point"), ValueTypes::parsePointElement);
    reader.registerCompoundValueHandler(QStringLiteral("alignment"), ValueTypes::parseAlignmentElement);
    reader.registerCompoundValueHandler(QStringLiteral("list"), ValueTypes::parseListElement);
}

OrvStyleManager::~OrvStyleManager() = default;

void OrvStyleManager::addObjectRoot(QObject *root)
{
    d->roots.append(root);
}

void OrvStyleManager::removeObjectRoot(QObject *root)
{
    d->roots.removeOne(root);
}

bool OrvStyleManager::loadCoreStyle(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        d->setError(CoreStyleOpenError, QStringLiteral("Could not open ") + fileName);
        return false;
    }
    const Style style = d->reader.parseStyle(&file);
    d->classStyles = style.classStyles;
    d->objectStyles = style.objectStyles;
    if (d->reader.hasError()) {
        d->setError(CoreStyleReadError, d->reader.errorString());
        return false;
    }
    d->setError(NoError, QString());
    return true;
}

bool OrvStyleManager::addStyle(const QString &fileName)
{
    if (d->roots.isEmpty()) {
        d->setError(NoObjectRoots, QStringLiteral("You must set object roots to use OrvStyleManager"));
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        d->setError(StyleOpenError, QStringLiteral("Could not open ") + fileName);
        return false;
    }
    const Style style = d->reader.parseStyle(&file);
    if (d->reader.hasError()) {
        d->setError(StyleReadError, d->reader.errorString());
        return false;
    }
    d->classStyles = StyleUtils::mergeStyles(d->classStyles, style.classStyles);
    d->objectStyles = StyleUtils::mergeStyles(d->objectStyles, style.objectStyles);
    return true;
}

bool OrvStyleManager::loadStyle(const QString &fileName)
{
    if (!addStyle(fileName))
        return false;
    applyStyles(QString());
    clear();
    return true;
}

void OrvStyleManager::applyStyles(const QString &version)
{
    QList<QObject *> objects;
    for (QObject *root : std::as_const(d->roots)) {
        if (root)
            objects.append(root);
    }
    for (QObject *root : std::as_const(d->roots)) {
        if (root)
            OrvStyleManagerPrivate::collect(root, &objects);
    }
    d->applyStyle(objects, version.toLatin1());
}

void OrvStyleManager::applyStylesToRoot(QObject *root, const QString &version)
{
    if (!root)
        return;
    QList<QObject *> objects{root};
    OrvStyleManagerPrivate::collect(root, &objects);
    d->applyStyle(objects, version.toLatin1());
}

void OrvStyleManager::clear()
{
    d->classStyles.clear();
    d->objectStyles.clear();
}

int OrvStyleManager::errorType() const
{
    return d->errorType;
}

QString OrvStyleManager::errorString() const
{
    return d->errorString;
}

void OrvStyleManager::setCheckingStyle(bool)
{
}

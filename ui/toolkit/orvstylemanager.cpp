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
    static void applyMap(QObject *object, const PropertyMap &properties);
    static void applyProperty(QObject *object, const QByteArray &name, const QVariant &value);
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
        QEvent event{QEvent::Type(OrvStyleManager::RelayoutEvent)};
        QCoreApplication::sendEvent(object, &event);
    }
    setError(OrvStyleManager::NoError, QString());
}

void OrvStyleManagerPrivate::applyProperties(QObject *object, const QByteArray &version)
{
    const char *rawClassName = object->metaObject()->className();
    const QByteArray className = QByteArray::fromRawData(rawClassName, qstrlen(rawClassName));
    const QByteArray objectName = object->objectName().toLatin1();

    const PropertyMap *named = nullptr;
    if (!objectName.isEmpty()) {
        const auto it = objectStyles.constFind(StyleKey(objectName, version));
        if (it != objectStyles.constEnd())
            named = &it.value();
    }
    const PropertyMap *byClass = nullptr;
    if (!className.isEmpty()) {
        const auto it = classStyles.constFind(StyleKey(className, version));
        if (it != classStyles.constEnd() && !(named && it.value().isEmpty()))
            byClass = &it.value();
    }
    if (!named) {
        if (byClass)
            applyMap(object, *byClass);
        return;
    }
    if (!byClass) {
        applyMap(object, *named);
        return;
    }
    // The class entry with the name entry laid over it, walked in name
    // order without building the merged map.
    auto c = byClass->cbegin();
    auto n = named->cbegin();
    while (c != byClass->cend() || n != named->cend()) {
        if (n == named->cend() || (c != byClass->cend() && c.key() < n.key())) {
            applyProperty(object, c.key(), c.value());
            ++c;
        } else if (c == byClass->cend() || n.key() < c.key()) {
            applyProperty(object, n.key(), n.value());
            ++n;
        } else {
            applyProperty(object, n.key(), StyleUtils::mergeValues(c.value(), n.value()));
            ++c;
            ++n;
        }
    }
}

void OrvStyleManagerPrivate::applyMap(QObject *object, const PropertyMap &properties)
{
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        applyProperty(object, it.key(), it.value());
}

void OrvStyleManagerPrivate::applyProperty(QObject *object, const QByteArray &name, const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QFont>()) {
        object->setProperty(name.constData(), StyleUtils::mergeFonts(QFont(), value.value<QFont>()));
        return;
    }
    if (name == "contentsMargins") {
        const OrvMargins m = value.metaType() == OrvMargins::metaType() ? value.value<OrvMargins>() : OrvMargins();
        if (auto *widget = qobject_cast<QWidget *>(object)) {
            widget->setContentsMargins(m.left, m.top, m.right, m.bottom);
            return;
        }
        if (auto *layout = qobject_cast<QLayout *>(object)) {
            layout->setContentsMargins(m.left, m.top, m.right, m.bottom);
            return;
        }
    }
    object->setProperty(name.constData(), value);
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
{ }

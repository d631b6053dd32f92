#ifndef RENDERS_H
#define RENDERS_H

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QPalette>

class OrvItemRender;
class OrvRenderItem;
class OrvRenderOption;
class OrvStaticTextRenderItem;
class OrvTextRenderItem;
class QObject;

// What the screens' item layouts are written with: named item renders and
// the common items, placed relative to one another. Coordinates are
// item-relative when the option's rectangle lies at (0, 0), as it does in
// layout functions. A placement naming a missing item does nothing.
namespace Renders {

enum ItemPlacement {
    Below = 0,
    After = 1
};

using InitFunction = void (*)(OrvItemRender *);

// The name becomes the object name the style files address; the init
// function runs at the render's first reInit(), not here.
OrvItemRender *createRender(QObject *parent, InitFunction init, const QString &name);

void moveItem(const QString &itemName, ItemPlacement placement, const QString &otherName, OrvItemRender *render,
              const OrvRenderOption &option, int offset);
void moveItem(const QString &itemName, ItemPlacement placement, const QString &otherName, OrvItemRender *render,
              const OrvRenderOption &option, const char *offsetProperty);
void moveItemBelow(OrvRenderItem *item, const OrvRenderItem *other, const OrvRenderOption &option, int offset);
void moveItemAfter(OrvRenderItem *item, const OrvRenderItem *other, const OrvRenderOption &option, int offset);
void alignItem(const QString &itemName, Qt::Alignment alignment, const QString &otherName, OrvItemRender *render,
               const OrvRenderOption &option);
void alignInFixedSizedRender(const QString &itemName, Qt::Alignment alignment, OrvItemRender *render, int margin);

void addSingleline(OrvItemRender *render, const QString &name, int role);
void addSingleline(OrvItemRender *render, const QString &name, int role, int fontSize);
void addSingleline(OrvItemRender *render, const QString &name, int role, const char *fontSizeProperty, int textFlags);
void addSinglelineText(OrvItemRender *render, const QString &name, const QString &text, int fontSize);
void addSinglelineText(OrvItemRender *render, const QString &name, const QString &text, const char *fontSizeProperty);
// Not added to any render; owned by the caller.
OrvStaticTextRenderItem *createStaticSingleline(const QString &text, int role, const QVariant &value);
void addStaticSingleline(OrvItemRender *render, const QString &name, const QString &text, int enablingRole,
                         QPalette::ColorRole colorRole);
void addTextItem(OrvItemRender *render, const QString &name, OrvTextRenderItem *item);
void addTextItem(OrvItemRender *render, const QString &name, int role, int textFlags);
void addScrollAnimation(OrvItemRender *render, const QString &itemName);
void addImageDecorator(OrvItemRender *render, const QString &name, const QString &url, Qt::Alignment alignment);
void addImageDecorator(OrvItemRender *render, const QString &name, int role, const QVariant &value, const QString &url);

} // namespace Renders

#endif // RENDERS_H

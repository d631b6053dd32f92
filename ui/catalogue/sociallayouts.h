#ifndef SOCIALLAYOUTS_H
#define SOCIALLAYOUTS_H

#include <QtGui/QPalette>

// Layouts of the side services: social-network posts and comments,
// contacts, the weather forecast, currency rates and the user's uploads.

class OrvCompoundRender;
class OrvItemRender;
class OrvRenderOption;
class QObject;

// "author" (role 0, bold), "text" (role 32, wrapped, lineCount lines when
// above 0) and "logo" (the avatar, role 1), in the colour role given.
void initBaseSocialRender(OrvItemRender *render, QPalette::ColorRole colorRole, int lineCount);
// "network_icon" (role 40), its geometry and the post relayout.
void addNetworkIconAndPrepareSocialPostRender(OrvItemRender *render);
void initGeometryOfSocialPostRender(OrvItemRender *render);
void relayoutSocialPostRender(OrvItemRender *render, const OrvRenderOption &option);
void initShortPostRender(OrvItemRender *render);
void initOpenedPostRender(OrvItemRender *render);
void relayoutOpenedPostRender(OrvItemRender *render, const OrvRenderOption &option);
void initCommentRender(OrvItemRender *render);
void initGeometryOfCommentRender(OrvItemRender *render);
void relayoutCommentRender(OrvItemRender *render, const OrvRenderOption &option);
void initContactListRender(OrvItemRender *render);
void relayoutContactListRender(OrvItemRender *render, const OrvRenderOption &option);
void initWeatherRender(OrvItemRender *render);
void initGeometryOfWeatherRender(OrvItemRender *render);
void relayoutWeatherRender(OrvItemRender *render, const OrvRenderOption &option);
void initCurrencyRender(OrvItemRender *render);
void relayoutCurrencyRender(OrvItemRender *render, const OrvRenderOption &option);
void initUGCRender(OrvItemRender *render);
void initGeometryOfUGCRender(OrvItemRender *render);
void relayoutUGCRender(OrvItemRender *render, const OrvRenderOption &option);

// Row 0, the opened post, as "OpenedPostRender"; the comments under it as
// "CommentRender". The compound render is named "RenderForPostWithComments".
OrvCompoundRender *createRenderForPostWithComments(QObject *parent);

#endif // SOCIALLAYOUTS_H

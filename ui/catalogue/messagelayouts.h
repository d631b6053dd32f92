#ifndef MESSAGELAYOUTS_H
#define MESSAGELAYOUTS_H

// Layouts of operator messages, notifications, news, questionnaires,
// karaoke songs and the manual's pages.

class OrvImageDecorator;
class OrvItemRender;
class OrvRectDecorator;
class OrvRenderOption;
class QObject;

// The questionnaire's cover placeholder, styled from the object: gradient
// of "placeholderTopColor" and "placeholderBottomColor", the picture of
// "questionaryCoverPlaceHolder", the size "coverSize".
void initQuestionaryCoverPlaceholder(OrvImageDecorator *decorator, const QObject *object);

void initMessageListRender(OrvItemRender *render);
void initGeometryOfMessageListRender(OrvItemRender *render);
// Serves the message list and the notification feed.
void relayoutMessageListRender(OrvItemRender *render, const OrvRenderOption &option);
void initNotificationFeedRender(OrvItemRender *render);
void initMessageInfoRender(OrvItemRender *render);
void relayoutMessageInfoRender(OrvItemRender *render, const OrvRenderOption &option);
void initNotificationDetailsRender(OrvItemRender *render);
void initNewsHeaderRender(OrvItemRender *render);
void relayoutNewsHeaderRender(OrvItemRender *render, const OrvRenderOption &option);
void initNewsFeedRender(OrvItemRender *render);
void relayoutNewsFeedRender(OrvItemRender *render, const OrvRenderOption &option);
void initQuestionaryFormRender(OrvItemRender *render);
// An option of a question: its text (role 37) and its icon of iconRole.
void initQuestionRender(OrvItemRender *render, int iconRole);
// The icon at iconAlignment, the text filling the rest at textAlignment.
void relayoutQuestionRender(OrvItemRender *render, const OrvRenderOption &option, int iconAlignment, int textAlignment);
// The bar behind the current answer: filled, inside the answer's row, so that
// it never reaches the answers above and below.
void initQuestionSelectionFrame(OrvRectDecorator *frame);
void initCheckboxQuestionRender(OrvItemRender *render);
void relayoutCheckboxQuestionRender(OrvItemRender *render, const OrvRenderOption &option);
void initRadiobuttonQuestionRender(OrvItemRender *render);
void relayoutRadiobuttonQuestionRender(OrvItemRender *render, const OrvRenderOption &option);
void initKaraokeRender(OrvItemRender *render);
void initManualRender(OrvItemRender *render);

#endif // MESSAGELAYOUTS_H

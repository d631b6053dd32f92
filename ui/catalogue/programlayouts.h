#ifndef PROGRAMLAYOUTS_H
#define PROGRAMLAYOUTS_H

class OrvCompoundRender;
class OrvItemRender;
class OrvRenderOption;
class QObject;
class QSize;

// Programme rows and panels (roles of the programme models: 0 name, 1
// picture, 33 start, 36 progress, 37 description, 44 running now).

// "ProgramRender": start time and name.
void initProgramRender(OrvItemRender *render);
// "ProgramGroupRender": a day header.
void initProgramGroupRender(OrvItemRender *render);
// "RemindProgramRender": the channel's logo block, the date, the programme.
void initMyProgramRender(OrvItemRender *render);
void relayoutMyProgramRender(OrvItemRender *render, const OrvRenderOption &option);
// "RecordedProgramRender": a reminder row with the recording's size and
// signs.
void initRecordedProgramRender(OrvItemRender *render);
void relayoutRecordedProgramRender(OrvItemRender *render, const OrvRenderOption &option);
// "SeparatorTextRender": recorded or planned programmes follow.
void initRecordSeparatorRender(OrvItemRender *render);
// "ServerAndHddQuotaRender": the network quota and the local disk.
void initServerAndHddQuotaRender(OrvItemRender *render);
void relayoutServerAndHddQuotaRender(OrvItemRender *render, const OrvRenderOption &option);
// "ProgramInfoRender": start, name, and the date or the progress.
void initProgramInfoRender(OrvItemRender *render);
void relayoutProgramInfoRender(OrvItemRender *render, const OrvRenderOption &option);
// "ProgramDescriptionRender": description, channel logo and name.
void initProgramDescriptionRender(OrvItemRender *render);
void relayoutProgramDescriptionRender(OrvItemRender *render, const OrvRenderOption &option);
// "ProgramInfoPanelRender": the programme's panel, with the previous
// programme as an archive block while it runs.
void initProgramInfoPanelRender(OrvItemRender *render);
void relayoutProgramInfoPanelRender(OrvItemRender *render, const OrvRenderOption &option);
// The cover's size in a programme information panel of the width: the
// style's poster, made smaller in a panel too narrow for the poster and a
// text column beside it, down to the render's "minimumCoverWidth".
QSize programInfoPanelCoverSize(const QObject *render, int width);
// "RecommendedProgramInfo"; its window installs the relayout.
void initRecommendedProgramInfoRender(OrvItemRender *render);
void relayoutRecommendedProgramInfoRender(OrvItemRender *render, const OrvRenderOption &option);
// "RecommendedProgramRender": a recommended programme's card, its channel
// logo on the picture's top-left corner.
void initRecommendedProgramRender(OrvItemRender *render);
// "PidsSignsRender": the audio and subtitle signs.
void initPidsSignsRender(OrvItemRender *render);

// Day headers (disabled rows) as "ProgramGroupRender", programmes as
// "ProgramRender".
OrvCompoundRender *createDailyEpgRender(QObject *parent);
// Separators (disabled rows) as "SeparatorTextRender", recordings as
// "RecordedProgramRender".
OrvCompoundRender *createSeparatedRecordProgramRender(QObject *parent);

#endif // PROGRAMLAYOUTS_H

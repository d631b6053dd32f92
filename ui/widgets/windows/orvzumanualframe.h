#ifndef ORVZUMANUALFRAME_H
#define ORVZUMANUALFRAME_H

#include "widgets/orvzucontentframe.h"

#include <QtCore/QStringList>

#include <memory>

class OrvButtonBox;
class OrvRectDecorator;
namespace OrvGui {
class OrvSimpleScrollArea;
}

// The built-in manual: the list of sections on the left and the page of
// the chosen section on the right, built of texts and pictures in the
// order they are added, with the video button under it while the section
// has a video. Right goes from the list to the page, Left back; on the
// page Up and Down scroll, and Down at its end reaches the video button.
class OrvZuManualFrame : public OrvZuContentFrame
{
    Q_OBJECT
    // The sections' column, in pixels; 0 for a third of the frame.
    Q_PROPERTY(int listWidth READ listWidth WRITE setListWidth)
public:
    explicit OrvZuManualFrame(QWidget *parent = nullptr);
    ~OrvZuManualFrame() override;

    void setScrollBarStep(int step);
    int scrollBarStep() const;
    // Empties the page.
    void clear();
    void addText(const QString &text);
    // A picture address, loaded through the image storage.
    void addImage(const QString &url);
    void setVideoAvailable(bool available);
    int listWidth() const;
    void setListWidth(int width);
    bool isVideoAvailable() const;

    // "text" or "image" per part, in page order, for the part's text or address.
    int partCount() const;
    QString partKind(int part) const;
    QString partContent(int part) const;
    QWidget *partWidget(int part) const;

    OrvGui::OrvSimpleScrollArea *pageArea() const;
    OrvButtonBox *videoButtonBox() const;

Q_SIGNALS:
    void buttonPressed(int id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void layoutContents() override;

private:
    void layoutPage();

    OrvGui::OrvSimpleScrollArea *m_pageArea;
    QWidget *m_page;
    OrvButtonBox *m_video;
    // Marks the chosen section.
    std::unique_ptr<OrvRectDecorator> m_selectionFrame;
    QList<QWidget *> m_parts;
    QStringList m_kinds;
    QStringList m_contents;
    bool m_videoAvailable = false;
    int m_listWidth = 0;
};

#endif // ORVZUMANUALFRAME_H

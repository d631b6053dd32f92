#ifndef ORVPROGRESSBAR_H
#define ORVPROGRESSBAR_H

#include <QtWidgets/QProgressBar>

// The progress bar of the screens (volume, loading); its look comes from
// the style files through its object name, and it shows no text unless
// asked to.
class OrvProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit OrvProgressBar(QWidget *parent = nullptr);
    ~OrvProgressBar() override;
};

#endif // ORVPROGRESSBAR_H

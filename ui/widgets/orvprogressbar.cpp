#include "widgets/orvprogressbar.h"

OrvProgressBar::OrvProgressBar(QWidget *parent) : QProgressBar(parent)
{
    setObjectName(QStringLiteral("OrvProgressBar"));
    setTextVisible(false);
}

OrvProgressBar::~OrvProgressBar() = default;

#include "moc_orvprogressbar.cpp"

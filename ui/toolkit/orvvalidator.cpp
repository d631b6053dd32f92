#include "toolkit/orvvalidator.h"

OrvValidator::OrvValidator(QObject *parent) : QObject(parent)
{ }

OrvValidator::~OrvValidator() = default;

void OrvValidator::fixup(QString &) const
{ }

#include "moc_orvvalidator.cpp"

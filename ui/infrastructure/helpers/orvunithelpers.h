#ifndef ORVUNITHELPERS_H
#define ORVUNITHELPERS_H

#include <QtCore/QString>

// Display texts for byte counts, money amounts and durations. Units and
// duration words are translation ids of the context "QObject".

QString dataSizeUnits(long long bytes);
QString convertIntSizeToText(long long bytes, bool withUnits);

// Money amounts are kopecks; whole roubles truncate toward zero.
int rublesFromCopeck(int copecks);
int copeckFromRubles(int rubles);

QString formatDuration(int seconds);

#endif // ORVUNITHELPERS_H

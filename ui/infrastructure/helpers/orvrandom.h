#ifndef ORVRANDOM_H
#define ORVRANDOM_H

#include <QtCore/QList>
#include <QtCore/QtGlobal>

class QRandomGenerator;

// The program's one seedable random generator: start-up seeds it, shuffles
// draw from it, tests put in a generator of their own to pin the order.
// GUI thread only.
namespace Helpers {

QRandomGenerator &randomGenerator();
void seedRandomGenerator(quint32 seed);
// Not owned; null returns to the program's own generator.
void setRandomGenerator(QRandomGenerator *generator);

// A uniformly random number in [0, bound); 0 for a bound below 1.
int randomBounded(int bound);

// Puts the list in uniformly random order (Fisher-Yates).
template<typename T> void shuffle(QList<T> *list)
{
    if (!list)
        return;
    for (qsizetype i = list->size() - 1; i > 0; --i)
        list->swapItemsAt(i, randomBounded(int(i + 1)));
}

} // namespace Helpers

#endif // ORVRANDOM_H

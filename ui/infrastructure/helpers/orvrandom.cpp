#include "infrastructure/helpers/orvrandom.h"

#include <QtCore/QRandomGenerator>

namespace Helpers {

namespace {
QRandomGenerator &ownRandomGenerator()
{
    static QRandomGenerator generator;
    return generator;
}
QRandomGenerator *g_injectedRandomGenerator = nullptr;
} // namespace

QRandomGenerator &randomGenerator()
{
    return g_injectedRandomGenerator ? *g_injectedRandomGenerator : ownRandomGenerator();
}

void seedRandomGenerator(quint32 seed)
{
    ownRandomGenerator().seed(seed);
}

void setRandomGenerator(QRandomGenerator *generator)
{
    g_injectedRandomGenerator = generator;
}

int randomBounded(int bound)
{
    return bound < 1 ? 0 : int(randomGenerator().bounded(quint32(bound)));
}

} // namespace Helpers

#ifndef FAKECACLIENT_H
#define FAKECACLIENT_H

#include <QtCore/QStringList>

// Test double of the conditional-access library: records every call and
// answers what the test asks for.
namespace FakeCaClient {

struct State
{
    QStringList calls;
    int createFailures = 0; // VMCreateContext calls still to fail
    int textResult = 0;     // VMSetCompany, VMSetServer, ... VMSetCertStorePath
    int decryptResult = 0;
    int decodedShortfall = 0; // bytes reported as not decoded
    int resetResult = 0;
    int controlPacketResult = 0;
    int keyReadyResult = 1;
};

State &state();
void reset();

} // namespace FakeCaClient

#endif // FAKECACLIENT_H

#ifndef ORVKEYCHAIN_P_H
#define ORVKEYCHAIN_P_H

#include <functional>

// For tests only: the steps of a password change, so that a test can cut
// the change short at each of them as a crash would, or disturb one.
namespace OrvKeyChainTesting {

enum class Step {
    StageKeyFile,
    WriteRecords,
    WritePending,
    SwitchCipherKey,
    SwitchStoredKeys,
    SwitchMode,
    RenameKeyFile,
    ClearPending,
    RemoveOldRecords
};

// Called before each step; false stops the change right there, with
// nothing cleaned up. An empty hook (the default) lets every step run.
using StepHook = std::function<bool(Step)>;
void setStepHook(StepHook hook);

} // namespace OrvKeyChainTesting

#endif // ORVKEYCHAIN_P_H

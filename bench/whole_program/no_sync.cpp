// Preloaded into the batch tool by run.sh: fdatasync does nothing, so that
// the run beside the real one shows what syncing the saved files costs.
#include <unistd.h>

extern "C" int fdatasync(int) { return 0; }

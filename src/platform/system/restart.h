// Restarting the application on a desktop.
#pragma once

namespace engine {

// Replaces the process with a new run of the same command line. Returns only when the application
// has been asked to quit meanwhile, and throws when the program cannot be run.
//
// SIGTERM and SIGINT are blocked when the new process starts, so that one sent during the restart
// does not kill it: its main() unblocks them once their handler is installed.
void RestartProcess();

}  // namespace engine

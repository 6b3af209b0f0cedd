// What the signals that end the program do first.
#pragma once

// At program start: a signal that ends the program (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT, ...) first removes the temporary files that have a name, then ends
// it as it would have; a signal ignored or handled already keeps that. SIGXFSZ
// is ignored, so that a write beyond the file-size limit fails as the write
// error it is and is reported like a full disk.
void InstallSignalCleanup();

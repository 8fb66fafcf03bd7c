// The set-up of the fuzz targets that run the forms layer and the components:
// an offscreen QApplication made once for the whole run, the program's font
// aliases, and the virtual printers of printers/two-printers.json, so that
// every input sees the same installed printers and no run waits for a print
// scheduler. Call it from LLVMFuzzerInitialize.
#pragma once

void StartQtForFuzzing(const char* programName);

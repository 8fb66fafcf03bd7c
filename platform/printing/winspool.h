// The spooler functions the components call by their Windows names.
//
// Each one is a thin wrapper over the current spooler back end (see
// spooler_choice.h): the printer list, the drivers' device-mode merges and
// their capability lists. Failures are reported as the Windows functions
// report them (0, a negative value or -1), never by reading or writing past a
// block the caller handed in.
#pragma once

#include <cstdint>

#include "platform/classes/dialog_results.h"
#include "platform/printing/devmode.h"

using BOOL = int;
using DWORD = uint32_t;
using WORD = uint16_t;
using LONG = int32_t;
using HANDLE = void*;
using HWND = void*;

constexpr DWORD PRINTER_ENUM_LOCAL = 0x2;
constexpr DWORD PRINTER_ENUM_CONNECTIONS = 0x4;
constexpr DWORD PRINTER_ATTRIBUTE_DEFAULT = 0x4;
constexpr DWORD PRINTER_ATTRIBUTE_HIDDEN = 0x20;
constexpr DWORD PRINTER_ATTRIBUTE_LOCAL = 0x40;

struct PRINTER_INFO_4A {
  char* pPrinterName;
  char* pServerName;
  DWORD Attributes;
};

// Lists the printers as level-4 records. The records come first in Buffer,
// the names they point to after them. With a buffer smaller than needed (or
// none) the result is 0 and BytesNeeded tells the size; with no printer at all
// the result is 1, BytesNeeded 0 and RecordsReturned 0. Only level 4 is known.
BOOL EnumPrintersA(DWORD flags, const char* name, DWORD level, uint8_t* buffer, DWORD bufferSize,
                   DWORD* bytesNeeded, DWORD* recordsReturned);

// A handle of the named printer, freed with ClosePrinter; 0 for an unknown one.
BOOL OpenPrinterA(const char* printerName, HANDLE* printer, void* defaults);
BOOL ClosePrinter(HANDLE printer);

constexpr DWORD DM_OUT_BUFFER = 2;
constexpr DWORD DM_IN_PROMPT = 4;
constexpr DWORD DM_IN_BUFFER = 8;

// Mode 0: the size of the driver's whole block (public part and private data).
// DM_OUT_BUFFER writes the driver's settings into Output; with DM_IN_BUFFER
// the fields that Input->dmFields marks are merged into them first and
// validated. Output and Input may be the same block. A negative result for an
// unknown printer, an input block whose dmSize or dmDriverExtra is not the
// driver's, or a prompt (this layer shows no driver dialog).
LONG DocumentPropertiesA(HWND owner, HANDLE printer, const char* deviceName, DEVMODEA* output,
                         DEVMODEA* input, DWORD mode);

constexpr WORD DC_FIELDS = 1;
constexpr WORD DC_PAPERS = 2;
constexpr WORD DC_PAPERSIZE = 3;
constexpr WORD DC_BINS = 6;
constexpr WORD DC_SIZE = 8;
constexpr WORD DC_EXTRA = 9;
constexpr WORD DC_BINNAMES = 12;
constexpr WORD DC_PAPERNAMES = 16;

// Element sizes of the name lists.
constexpr int kPaperNameBytes = 64;
constexpr int kBinNameBytes = 24;

// The driver's lists: DC_PAPERS and DC_BINS as uint16 codes, DC_PAPERNAMES
// (64 bytes) and DC_BINNAMES (24 bytes) as names, zero-terminated unless they
// fill the element, DC_PAPERSIZE as pairs of int32 (width, height) in 0.1 mm.
// Returns the element count (Output may be null to ask only for it); DC_FIELDS,
// DC_SIZE and DC_EXTRA return their value. -1 for an unknown device or
// capability. The lists do not depend on DevMode.
int DeviceCapabilitiesA(const char* device, const char* port, WORD capability, char* output,
                        const DEVMODEA* devMode);

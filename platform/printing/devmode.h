// The device mode: a printer's settings for one job, in the public layout of
// the Windows DEVMODEA structure.
//
// A block is the 156 public bytes below followed in memory by dmDriverExtra
// bytes of the driver's private data, dmSize + dmDriverExtra bytes in all. The
// layout is packed by hand: every field sits at its documented offset, and the
// static_asserts keep it so. dmFields tells which of the fields the driver
// honours; the private bytes belong to the back end that made the block.
#pragma once

#include <cstddef>
#include <cstdint>

struct DEVMODEA {
  char dmDeviceName[32];
  int16_t dmSpecVersion;
  int16_t dmDriverVersion;
  uint16_t dmSize;
  uint16_t dmDriverExtra;
  uint32_t dmFields;
  int16_t dmOrientation;
  int16_t dmPaperSize;
  int16_t dmPaperLength;
  int16_t dmPaperWidth;
  int16_t dmScale;
  int16_t dmCopies;
  int16_t dmDefaultSource;
  int16_t dmPrintQuality;
  int16_t dmColor;
  int16_t dmDuplex;
  int16_t dmYResolution;
  int16_t dmTTOption;
  int16_t dmCollate;
  char dmFormName[32];
  uint16_t dmLogPixels;
  uint32_t dmBitsPerPel;
  uint32_t dmPelsWidth;
  uint32_t dmPelsHeight;
  uint32_t dmDisplayFlags;
  uint32_t dmDisplayFrequency;
  uint32_t dmICMMethod;
  uint32_t dmICMIntent;
  uint32_t dmMediaType;
  uint32_t dmDitherType;
  uint32_t dmReserved1;
  uint32_t dmReserved2;
  uint32_t dmPanningWidth;
  uint32_t dmPanningHeight;
};

static_assert(sizeof(DEVMODEA) == 156);
static_assert(offsetof(DEVMODEA, dmDeviceName) == 0);
static_assert(offsetof(DEVMODEA, dmSpecVersion) == 32);
static_assert(offsetof(DEVMODEA, dmDriverVersion) == 34);
static_assert(offsetof(DEVMODEA, dmSize) == 36);
static_assert(offsetof(DEVMODEA, dmDriverExtra) == 38);
static_assert(offsetof(DEVMODEA, dmFields) == 40);
static_assert(offsetof(DEVMODEA, dmOrientation) == 44);
static_assert(offsetof(DEVMODEA, dmPaperSize) == 46);
static_assert(offsetof(DEVMODEA, dmPaperLength) == 48);
static_assert(offsetof(DEVMODEA, dmPaperWidth) == 50);
static_assert(offsetof(DEVMODEA, dmScale) == 52);
static_assert(offsetof(DEVMODEA, dmCopies) == 54);
static_assert(offsetof(DEVMODEA, dmDefaultSource) == 56);
static_assert(offsetof(DEVMODEA, dmPrintQuality) == 58);
static_assert(offsetof(DEVMODEA, dmColor) == 60);
static_assert(offsetof(DEVMODEA, dmDuplex) == 62);
static_assert(offsetof(DEVMODEA, dmYResolution) == 64);
static_assert(offsetof(DEVMODEA, dmTTOption) == 66);
static_assert(offsetof(DEVMODEA, dmCollate) == 68);
static_assert(offsetof(DEVMODEA, dmFormName) == 70);
static_assert(offsetof(DEVMODEA, dmLogPixels) == 102);
static_assert(offsetof(DEVMODEA, dmBitsPerPel) == 104);
static_assert(offsetof(DEVMODEA, dmPelsWidth) == 108);
static_assert(offsetof(DEVMODEA, dmPelsHeight) == 112);
static_assert(offsetof(DEVMODEA, dmDisplayFlags) == 116);
static_assert(offsetof(DEVMODEA, dmDisplayFrequency) == 120);
static_assert(offsetof(DEVMODEA, dmICMMethod) == 124);
static_assert(offsetof(DEVMODEA, dmICMIntent) == 128);
static_assert(offsetof(DEVMODEA, dmMediaType) == 132);
static_assert(offsetof(DEVMODEA, dmDitherType) == 136);
static_assert(offsetof(DEVMODEA, dmReserved1) == 140);
static_assert(offsetof(DEVMODEA, dmReserved2) == 144);
static_assert(offsetof(DEVMODEA, dmPanningWidth) == 148);
static_assert(offsetof(DEVMODEA, dmPanningHeight) == 152);

// The version of the public layout this block declares in dmSpecVersion.
constexpr int16_t DM_SPECVERSION = 0x0401;

// dmFields: which fields the driver honours (or the caller sets).
constexpr uint32_t DM_ORIENTATION = 0x00000001;
constexpr uint32_t DM_PAPERSIZE = 0x00000002;
constexpr uint32_t DM_PAPERLENGTH = 0x00000004;
constexpr uint32_t DM_PAPERWIDTH = 0x00000008;
constexpr uint32_t DM_SCALE = 0x00000010;
constexpr uint32_t DM_COPIES = 0x00000100;
constexpr uint32_t DM_DEFAULTSOURCE = 0x00000200;
constexpr uint32_t DM_PRINTQUALITY = 0x00000400;
constexpr uint32_t DM_COLOR = 0x00000800;
constexpr uint32_t DM_DUPLEX = 0x00001000;
constexpr uint32_t DM_YRESOLUTION = 0x00002000;
constexpr uint32_t DM_TTOPTION = 0x00004000;
constexpr uint32_t DM_COLLATE = 0x00008000;
constexpr uint32_t DM_FORMNAME = 0x00010000;

// dmOrientation.
constexpr int16_t DMORIENT_PORTRAIT = 1;
constexpr int16_t DMORIENT_LANDSCAPE = 2;

// dmPaperSize. Codes from DMPAPER_USER on are the driver's own forms.
constexpr int16_t DMPAPER_LETTER = 1;
constexpr int16_t DMPAPER_LETTERSMALL = 2;
constexpr int16_t DMPAPER_TABLOID = 3;
constexpr int16_t DMPAPER_LEDGER = 4;
constexpr int16_t DMPAPER_LEGAL = 5;
constexpr int16_t DMPAPER_STATEMENT = 6;
constexpr int16_t DMPAPER_EXECUTIVE = 7;
constexpr int16_t DMPAPER_A3 = 8;
constexpr int16_t DMPAPER_A4 = 9;
constexpr int16_t DMPAPER_A4SMALL = 10;
constexpr int16_t DMPAPER_A5 = 11;
constexpr int16_t DMPAPER_B4 = 12;
constexpr int16_t DMPAPER_B5 = 13;
constexpr int16_t DMPAPER_FOLIO = 14;
constexpr int16_t DMPAPER_QUARTO = 15;
constexpr int16_t DMPAPER_10X14 = 16;
constexpr int16_t DMPAPER_11X17 = 17;
constexpr int16_t DMPAPER_NOTE = 18;
constexpr int16_t DMPAPER_ENV_10 = 20;
constexpr int16_t DMPAPER_ENV_DL = 27;
constexpr int16_t DMPAPER_ENV_C5 = 28;
constexpr int16_t DMPAPER_ENV_C4 = 30;
constexpr int16_t DMPAPER_ENV_B5 = 34;
constexpr int16_t DMPAPER_ENV_MONARCH = 37;
constexpr int16_t DMPAPER_FANFOLD_US = 39;
constexpr int16_t DMPAPER_ISO_B4 = 42;
constexpr int16_t DMPAPER_JAPANESE_POSTCARD = 43;
constexpr int16_t DMPAPER_A6 = 70;
constexpr int16_t DMPAPER_B6_JIS = 88;
constexpr int16_t DMPAPER_USER = 256;

// dmDefaultSource. Codes from DMBIN_USER on are the driver's own bins.
constexpr int16_t DMBIN_UPPER = 1;
constexpr int16_t DMBIN_ONLYONE = 1;
constexpr int16_t DMBIN_LOWER = 2;
constexpr int16_t DMBIN_MIDDLE = 3;
constexpr int16_t DMBIN_MANUAL = 4;
constexpr int16_t DMBIN_ENVELOPE = 5;
constexpr int16_t DMBIN_ENVMANUAL = 6;
constexpr int16_t DMBIN_AUTO = 7;
constexpr int16_t DMBIN_TRACTOR = 8;
constexpr int16_t DMBIN_SMALLFMT = 9;
constexpr int16_t DMBIN_LARGEFMT = 10;
constexpr int16_t DMBIN_LARGECAPACITY = 11;
constexpr int16_t DMBIN_CASSETTE = 14;
constexpr int16_t DMBIN_FORMSOURCE = 15;
constexpr int16_t DMBIN_USER = 256;

// dmPrintQuality: negative values name a quality, positive ones are dots per inch.
constexpr int16_t DMRES_DRAFT = -1;
constexpr int16_t DMRES_LOW = -2;
constexpr int16_t DMRES_MEDIUM = -3;
constexpr int16_t DMRES_HIGH = -4;

// dmColor, dmDuplex, dmTTOption, dmCollate.
constexpr int16_t DMCOLOR_MONOCHROME = 1;
constexpr int16_t DMCOLOR_COLOR = 2;
constexpr int16_t DMDUP_SIMPLEX = 1;
constexpr int16_t DMDUP_VERTICAL = 2;
constexpr int16_t DMDUP_HORIZONTAL = 3;
constexpr int16_t DMTT_BITMAP = 1;
constexpr int16_t DMTT_DOWNLOAD = 2;
constexpr int16_t DMTT_SUBDEV = 3;
constexpr int16_t DMTT_DOWNLOAD_OUTLINE = 4;
constexpr int16_t DMCOLLATE_FALSE = 0;
constexpr int16_t DMCOLLATE_TRUE = 1;

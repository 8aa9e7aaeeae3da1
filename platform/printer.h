// SPDX-License-Identifier: GPL-3.0-or-later
// Printer drivers: built-in driver modules, their device-mode records and
// their ExtDeviceMode entry point, and the system's printers in WIN.INI.
//
// Contract, as the program relies on it:
// - LoadLibrary gives a built-in driver module by its file name ("PDF.DRV",
//   "CUPS.DRV", without regard to case), null when there is none;
//   GetProcAddress(module, "ExtDeviceMode") its entry point, null for any
//   other name; FreeLibrary releases the module.
// - A device-mode record is a DEVMODE (the public part, dmSize bytes)
//   followed by dmDriverExtra bytes that only the driver reads. ExtDeviceMode
//   with mode 0 returns the size of the whole record; with DM_COPY it copies
//   the driver's current settings of the device to `output`; with
//   DM_MODIFY | DM_COPY it copies the current settings with the fields that
//   `input->dmFields` names taken from `input` (and input's private part when
//   it is the driver's own); without DM_UPDATE the stored settings stay as they
//   were. It returns IDOK (1), or a negative number for an unknown device or a
//   record it cannot read.
// - CreateDC (platform/gdi.h) with such a record applies its orientation,
//   paper size and paper source to the job only.
// - The built-in PDF printer is the device "Vantrel PDF Printer" of driver
//   "PDF" on port "PDF:". Its jobs write a PDF file at 300 dots an inch on a
//   letter sheet with margins of a quarter inch: DOCINFO's lpszOutput when
//   given, else the file the user chooses (StartDoc fails on Cancel). The
//   page has the record's orientation and paper; the file's Creator names a
//   paper source other than the automatic one ("Vantrel (manual envelope
//   feed)").
// - CUPS queues are devices of driver "CUPS" named as the queue, on the port
//   "<queue>:"; their jobs go through CUPS ($CUPS_SERVER is respected).
#pragma once

#include "platform/gdi.h"
#include "platform/types.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

constexpr int CCHDEVICENAME = 32;

struct DEVMODE {
    char dmDeviceName[CCHDEVICENAME];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;        // bytes of this public part
    WORD dmDriverExtra; // bytes of the driver's private part that follows
    DWORD dmFields;     // which of the fields below hold a setting
    short dmOrientation;
    short dmPaperSize;
    short dmPaperLength; // tenths of a millimetre
    short dmPaperWidth;  // tenths of a millimetre
    short dmScale;
    short dmCopies;
    short dmDefaultSource;
    short dmPrintQuality;
};

constexpr WORD DM_SPECVERSION = 0x030A;

constexpr DWORD DM_ORIENTATION = 0x00000001;
constexpr DWORD DM_PAPERSIZE = 0x00000002;
constexpr DWORD DM_PAPERLENGTH = 0x00000004;
constexpr DWORD DM_PAPERWIDTH = 0x00000008;
constexpr DWORD DM_SCALE = 0x00000010;
constexpr DWORD DM_COPIES = 0x00000100;
constexpr DWORD DM_DEFAULTSOURCE = 0x00000200;
constexpr DWORD DM_PRINTQUALITY = 0x00000400;
static_assert((DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_DEFAULTSOURCE) == 0x0000020F);

constexpr short DMORIENT_PORTRAIT = 1;
constexpr short DMORIENT_LANDSCAPE = 2;

constexpr short DMPAPER_LETTER = 1;
constexpr short DMPAPER_LEGAL = 5;
constexpr short DMPAPER_A4 = 9;
constexpr short DMPAPER_ENV_10 = 20;
constexpr short DMPAPER_USER = 256;

constexpr short DMBIN_UPPER = 1;
constexpr short DMBIN_LOWER = 2;
constexpr short DMBIN_MANUAL = 4;
constexpr short DMBIN_ENVELOPE = 5;
constexpr short DMBIN_ENVMANUAL = 6;
constexpr short DMBIN_AUTO = 7;

// ExtDeviceMode modes.
constexpr UINT DM_UPDATE = 1;
constexpr UINT DM_COPY = 2;
constexpr UINT DM_PROMPT = 4;
constexpr UINT DM_MODIFY = 8;

using EXTDEVICEMODE = int (*)(HWND window, HMODULE module, DEVMODE* output, const char* deviceName, const char* port,
                              const DEVMODE* input, const char* profile, UINT mode);
using FARPROC = void (*)();

HMODULE LoadLibrary(const char* fileName); // null when there is no such driver
// The entry point as a generic pointer; the caller casts it to its type
// (reinterpret_cast<EXTDEVICEMODE>). Null for an unknown name.
FARPROC GetProcAddress(HMODULE module, const char* name);
BOOL FreeLibrary(HMODULE module);

// The built-in PDF printer.
inline constexpr const char* PdfPrinterName = "Vantrel PDF Printer";
inline constexpr const char* PdfDriverName = "PDF";
inline constexpr const char* PdfPortName = "PDF:";

// One printer of the system.
struct SystemPrinter {
    std::string name; // the CUPS queue
    bool isDefault;
};

// Writes WIN.INI [PrinterPorts] anew from the system's printers (through
// CUPS) and the PDF printer, one entry "name=DRIVER,PORT,15,45" each, and
// sets [windows] device ("name,DRIVER,PORT") to the system's default printer
// when the entry is missing (the PDF printer when there is none). A queue's
// port is its name in brackets ("[Laser]"), so that no port contains another;
// a default written with an earlier version's port ("Laser:") is renamed.
void RefreshPrinterPorts();
// The same with the system's printers given, for tests.
void RefreshPrinterPortsFrom(const std::vector<SystemPrinter>& printers);
// The system's printers, asked of CUPS.
std::vector<SystemPrinter> SystemPrinters();
// The refresh without keeping anyone waiting: `systemPrinters` is asked on a
// thread of its own, and its answer written to WIN.INI on the calling thread
// through the message loop; a profile call over WIN.INI or a CreateDC made
// before that waits for the answer and writes it first, so the program never
// reads the printers of before the refresh. RunWinMain starts it with
// SystemPrinters a while after its message loop turns, once the main window
// was filled and shown and answers (or sooner, when something waits for it),
// and finishes it before it returns; when CUPS has not answered a second
// after WinMain, the program ends without waiting for it.
void RefreshPrinterPortsSoon(std::function<std::vector<SystemPrinter>()> systemPrinters);

// The CUPS job option (name, value) for a paper source (DMBIN_*), chosen from
// the queue's "InputSlot" choices as `lpoptions -p queue -l` lists them: for
// the manual envelope feed a choice naming both manual feed and envelopes,
// then one naming manual feed, then one naming envelopes; without a fitting
// choice the IPP attribute media-source ("manual", "envelope"). Empty for the
// automatic and the other sources.
std::pair<std::string, std::string> CupsSourceOption(short source, const std::string& listedOptions);

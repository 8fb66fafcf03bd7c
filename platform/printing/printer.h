// The printer object: the process's current printer and its device mode.
//
// TPrinter lists the printers of the current spooler back end in its
// enumeration order, keeps one of them current and owns that printer's
// device-mode block (a global-memory handle). Its information device context
// reports the metrics of the current printer under the current device mode.
// Printer() is the one instance of the process; ReloadSpooler() drops it
// together with the back end, so that both are chosen anew from the
// environment (a pointer taken from Printer() before is then stale).
//
// A print job (BeginDoc .. EndDoc) renders its pages into a PDF of the
// physical sheet of the current printer and device mode, one page per sheet,
// and EndDoc hands that PDF to the spooler back end. Canvas() is the job's
// drawing surface: printer pixels under MM_TEXT, origin at the top-left of
// the printable area; it is one object for the life of the printer object.
//
// The device-mode block is the caller's to fill, so both the metrics and a
// job see it only as the driver takes it (PrinterDriver::Validate): a block
// the driver refuses counts as its defaults, a field it does not accept as
// the field's default.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/device_context.h"
#include "platform/printing/global_memory.h"

enum TPrinterOrientation { poPortrait, poLandscape };

class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // The printer names, position i being position i of EnumPrintersA.
  const std::vector<std::string>& Printers();

  // Reads the printer list again from the spooler back end (a CUPS
  // scheduler's queues change while the program runs). The current printer
  // stays current, with its device mode, while it is listed.
  void Refresh();

  // The current printer's position; the first read makes the system's default
  // printer current. Raises EPrinter when there is no printer.
  int PrinterIndex();
  // Makes the printer at Index current; -1 makes the default printer current.
  // A change of printer drops the device-mode block (the next GetPrinter
  // loads the new printer's defaults). Raises EPrinter for any other position
  // outside the list.
  void SetPrinterIndex(int index);

  // Copies the current printer's names into the buffers (each at least 512
  // bytes; names cut at 511 bytes) and returns the device-mode handle, which
  // the printer object keeps owning. The block is made from the driver's
  // defaults when there is none.
  void GetPrinter(char* device, char* driver, char* port, HGLOBAL& deviceMode);
  // Makes the printer named Device current. Handle 0 frees the block and loads
  // the driver's default device mode; any other handle becomes the printer
  // object's block (the previous one is freed when it is a different one).
  // Raises EPrinter for a device that is not installed or a handle that is
  // not a live block.
  void SetPrinter(const char* device, const char* driver, const char* port, HGLOBAL deviceMode);

  // An information device context whose metrics follow the current printer
  // and device mode. It stays valid while the printer object lives.
  HDC Handle();

  // The job's canvas. Outside a job it reports the current printer's metrics
  // and keeps its drawing state, but drawing on it raises EPrinter. Each sheet
  // (BeginDoc, NewPage) starts from the initial drawing state.
  TCanvas* Canvas();

  // The job's name: the document title in the spooler and the PDF's name.
  const std::string& Title() const;
  void SetTitle(const std::string& title);

  // For printers that write files (WritesFiles): the file the next jobs
  // write, replacing one that is there; empty (the default) lets the back
  // end choose a new file in its folder. Printers that print ignore it.
  const std::string& OutputFile() const;
  void SetOutputFile(const std::string& path);
  // Whether the installed printers write files the user keeps (the built-in
  // PDF printer) rather than print on paper.
  bool WritesFiles() const;
  // The file a job titled Title() becomes when no output file is set:
  // "<title>.pdf" in the back end's folder ("<title> (2).pdf" and so on when
  // taken). Empty for printers that print.
  std::string DefaultOutputFile() const;
  // The file the last job became on a printer that writes files; empty after
  // a job on a printer that prints, from BeginDoc until the job has ended
  // and when its delivery failed.
  const std::string& LastOutputFile() const;

  // Starts a job on the current printer with its device mode as it stands
  // now; the first sheet is open. Raises EPrinter when a job is running or
  // there is no printer.
  void BeginDoc();
  // Ends the sheet and opens the next one. Raises EPrinter outside a job.
  void NewPage();
  // Ends the job and submits its sheets to the back end. The job is over
  // even when the submission fails: EPrinter with the back end's message and
  // where the job's PDF is kept (see undelivered_job.h).
  // Raises EPrinter outside a job.
  void EndDoc();
  // Drops the job: nothing is submitted. Raises EPrinter outside a job.
  void Abort();

  bool Printing() const;
  // Whether the last job was aborted (until the next BeginDoc).
  bool Aborted() const;
  // The sheet being drawn, from 1; 0 before the first job.
  int PageNumber() const;

  // The printable area in device pixels (HORZRES, VERTRES).
  int PageWidth();
  int PageHeight();
  // The orientation the device mode selects (portrait when the driver does
  // not honour DM_ORIENTATION).
  TPrinterOrientation Orientation();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The state of the named printer in words, as its back end reports it (empty
// when there is nothing to say or no such printer).
std::string PrinterStatus(const std::string& name);

// The process-wide printer object.
TPrinter* Printer();

// Drops the printer object and the spooler back end; the next use chooses
// them anew from the environment.
void ReloadSpooler();

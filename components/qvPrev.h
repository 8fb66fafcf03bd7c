// TCustomqvPrev and TqvPrev: the preview component, the document engine.
//
// An application records a document page by page: BeginDoc opens page 1,
// the drawing operations (or the recording canvas itself) draw on it in
// logical units of 0.1 mm with the origin at the top-left corner of the
// physical sheet, NewPage closes a page and opens the next one, EndDoc closes
// the last. Each page is recorded into the work metafile FMetafile through the
// recording canvas FCanvas, whose reference device is the current printer;
// closing a page stores a copy of the work metafile in the page store FPages
// (page n at position n - 1). Copies share their records, so a stored page
// costs little more than its handle.
//
// The page geometry (paper, printable area and resolution in device pixels
// and in 0.1 mm) is derived from the linked printer-settings component
// (qvSetPrinter, the internal one named "Default" unless another is linked)
// whenever the link, InversePrint or a document changes; ApplyMapping lays the
// 0.1 mm page onto a recording canvas or onto the printer's canvas.
//
// The component owns the internal printer-settings component, the pages, the
// work metafile, the recording canvas and the window icon. It never frees a
// linked external printer-settings component; it asks to be told when that one
// goes and then falls back to "Default".
//
// Drawing operations, NewPage and EndDoc need an open page; without one they
// raise EInvalidOperation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "components/qvPrevTypes.h"
#include "platform/classes/component.h"
#include "platform/classes/events.h"
#include "platform/classes/filer.h"
#include "platform/classes/object_text_memo.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_canvas.h"

class TqvSetPrinter;

class TCustomqvPrev : public TComponent {
 public:
  ZELKOVA_CLASS_NAME(TCustomqvPrev)

  explicit TCustomqvPrev(TComponent* owner);
  ~TCustomqvPrev() override;

  // Takes the first text snapshot of the printer settings.
  void Loaded() override;
  // Its own printer settings, their snapshot and a page store.
  int ReadCost() const override { return 100; }
  // Falls back to "Default" when a printer-settings component goes; links an
  // inserted one in design mode.
  void Notification(TComponent* component, TOperation operation) override;

  // The document, in this slot order.
  virtual void BeginDoc();
  virtual void NewPage();
  virtual void EndDoc();
  virtual void Preview();
  virtual void PreviewModeless();
  virtual void Print();
  // The name a print job gets: the title, else the application's title
  // followed by "印刷".
  std::string JobTitle() const;
  // Hook for descendants that record their document when it is needed.
  virtual bool MakeDocument();
  virtual void PrintFromPreview();
  virtual bool ShowPage(int page);
  // Draws page (clamped to 1..PageCount) into the work metafile and returns
  // it; the result belongs to the component and holds until the next
  // rendering or recording. nullptr before the first BeginDoc.
  virtual TMetafile* RenderPage(int page);
  virtual void ClosePreview();

  // Saving the recorded document (qvPrevExport.cpp), once EndDoc has closed
  // it: every stored page as a document file (platform/graphics/
  // document_file.h), or one stored page (1-based) as an enhanced metafile.
  // Without a document, or while a page is being recorded, they raise
  // EInvalidOperation; a page outside 1..StoredPageCount raises
  // EInvalidArgument; a file that cannot be written EFCreateError or
  // EWriteError.
  void SaveDocumentToFile(const std::string& path);
  void SavePageAsEmf(int page, const std::string& path);

 protected:
  // True when the linked printer-settings component's printer name holds
  // "ACROBAT" (ASCII letters compared without case): such a printer prints
  // where a preview would be shown.
  bool IsAcrobatPrinter();
  // Finds the window FormName names among the application's components, or
  // takes the linked one, or creates a preview window owned by this
  // component; binds it. True when a TqvPrevForm is linked and ready. Raises
  // EInvalidCast when the name matches a component that is not a form while
  // no window is linked.
  bool AttachPreviewForm();

 private:
  // Links a component found by name as the window; EInvalidCast when it is
  // not a form.
  void LinkForm(TComponent* component);
  // SetPrev on the linked window when it is a TqvPrevForm; its result.
  bool BindLinkedWindow();
  // After a failure on the way to showing the window: the window is hidden
  // and nothing is showing; a window this component created is unlinked and
  // freed, one found by name stays linked, as after closing.
  void DropFailedPreviewForm();
  // The pages from..to onto the printer's canvas, a new sheet between two.
  void PrintPages(int from, int to);
  // MM_TEXT on the printer's canvas, the end of the job, pending messages;
  // then FPrinting off and the saved cursor back.
  void EndPrintJob();

 public:
  // Drawing on the open page, in 0.1 mm.
  void SetFontSize(double size);  // points
  void SetFontName(const std::string& name);
  void SetPenColor(TColor color);
  void SetPenWidth(int width);
  void DrawRectangle(int x1, int x2, int y1, int y2);
  void DrawTextLT(int x1, int x2, int y1, int y2, const std::string& text);
  void DrawTextRB(int x1, int x2, int y1, int y2, const std::string& text);

  // The recording canvas of the open page; nullptr when no page is open.
  TMetafileCanvas* Canvas() const { return FCanvas.get(); }

  // Recomputes the page geometry from the linked printer settings.
  void UpdatePageGeometry();
  // Maps 0.1 mm page units onto the canvas: onto the whole physical sheet for
  // the printer's canvas; onto the document page, with the page background
  // when asked for and clipped to the printable area when ViewClip is set, for
  // any other canvas.
  void ApplyMapping(TCanvas* canvas, bool withBackground);

  // Document page size in 0.1 mm (0: the printer's page at the next page
  // set-up). Negative values are ignored.
  int DocPageWidth() const { return FDocPageWidth; }
  int DocPageHeight() const { return FDocPageHeight; }
  void SetDocPageWidth(int value);
  void SetDocPageHeight(int value);
  // Height / width of the document page, else of the printer page; 0 when
  // neither has a size.
  double GetDocPageAspect() const;

  // Half-width characters of text turned into their full-width forms; the
  // text unchanged when it cannot be converted.
  static std::string ToFullWidth(const std::string& text);
  // Rounds half away from zero.
  static int RoundToInt(double x);

  // Read-only view of the document and page geometry.
  TqvPrevDocState DocState() const { return FDocState; }
  int CurrentPage() const { return FCurrentPage; }
  int PrintFrom() const { return FPrintFrom; }
  int PrintTo() const { return FPrintTo; }
  int StoredPageCount() const { return int(FPages.size()); }
  // The stored page n (1-based); nullptr outside the store.
  TMetafile* StoredPage(int page) const;
  bool NoPrinter() const { return FNoPrinter; }
  TqvSetPrinter* DefaultSetPrinter() const { return FDefaultSetPrinter; }
  const std::string& DesignPrinterName() const { return FDesignPrinterName; }
  const std::string& DesignPaperName() const { return FDesignPaperName; }
  const std::string& DesignBinName() const { return FDesignBinName; }
  int PhysWidth() const { return FPhysWidth; }
  int PhysHeight() const { return FPhysHeight; }
  int DevMarginLeft() const { return FDevMarginLeft; }
  int DevMarginTop() const { return FDevMarginTop; }
  int DevMarginRight() const { return FDevMarginRight; }
  int DevMarginBottom() const { return FDevMarginBottom; }
  int DpiX() const { return FDpiX; }
  int DpiY() const { return FDpiY; }
  int HorzRes() const { return FHorzRes; }
  int VertRes() const { return FVertRes; }
  int PageWidth() const { return FPageWidth; }
  int PageHeight() const { return FPageHeight; }
  int PrintableLeft() const { return FPrintableLeft; }
  int PrintableTop() const { return FPrintableTop; }
  int PrintableRight() const { return FPrintableRight; }
  int PrintableBottom() const { return FPrintableBottom; }
  int MetafileWidthPx() const { return FMetafileWidthPx; }
  int MetafileHeightPx() const { return FMetafileHeightPx; }
  int MapMode() const { return FMapMode; }
  bool Printing() const { return FPrinting; }

  // Published properties.
  bool ImageDrag() const { return FImageDrag; }
  void SetImageDrag(bool value) { FImageDrag = value; }
  bool ImageShade() const { return FImageShade; }
  void SetImageShade(bool value) { FImageShade = value; }
  TColor FormColor() const { return FFormColor; }
  void SetFormColor(TColor value) { FFormColor = value; }
  // The preview window's extended view (page entry, zoom box, thumbnail
  // strip); off by default, and then the window is exactly the plain one.
  bool ExtendedView() const { return FExtendedView; }
  void SetExtendedView(bool value) { FExtendedView = value; }
  TqvSetPrinter* qvSetPrinter() const { return FqvSetPrinter; }
  void SetqvSetPrinter(TqvSetPrinter* value);

  // Margins in 0.1 mm; index 1 top, 2 bottom, 3 left, 4 right, 5 header,
  // 6 footer. Bounded by the printable area only in design mode.
  int GetMargin(int index) const;
  void SetMargin(int index, int value);
  int TopMargin() const { return FTopMargin; }
  int BottomMargin() const { return FBottomMargin; }
  int LeftMargin() const { return FLeftMargin; }
  int RightMargin() const { return FRightMargin; }
  int HeaderMargin() const { return FHeaderMargin; }
  int FooterMargin() const { return FFooterMargin; }
  void SetTopMargin(int value) { SetMargin(1, value); }
  void SetBottomMargin(int value) { SetMargin(2, value); }
  void SetLeftMargin(int value) { SetMargin(3, value); }
  void SetRightMargin(int value) { SetMargin(4, value); }
  void SetHeaderMargin(int value) { SetMargin(5, value); }
  void SetFooterMargin(int value) { SetMargin(6, value); }

  int PageCount() const { return FPageCount; }
  // Ignored for values <= 0 and once a document is recorded.
  void SetPageCount(int value);
  TqvPrevBtnOptions BtnOptions() const { return FBtnOptions; }
  void SetBtnOptions(TqvPrevBtnOptions value) { FBtnOptions = value; }
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& value) { FTitle = value; }
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor value);
  int FormLeft() const { return FFormLeft; }
  void SetFormLeft(int value) { FFormLeft = value; }
  int FormTop() const { return FFormTop; }
  void SetFormTop(int value) { FFormTop = value; }
  int FormWidth() const { return FFormWidth; }
  void SetFormWidth(int value) { FFormWidth = value; }
  int FormHeight() const { return FFormHeight; }
  void SetFormHeight(int value) { FFormHeight = value; }
  const std::string& FormName() const { return FFormName; }
  void SetFormName(const std::string& value) { FFormName = value; }
  TIcon* FormIcon() const { return FFormIcon.get(); }
  // Copies the icon; nullptr clears the component's icon.
  void SetFormIcon(const TIcon* value);
  bool FormIconBar() const { return FFormIconBar; }
  void SetFormIconBar(bool value) { FFormIconBar = value; }
  TBorderIcons FormBorderIcons() const { return FFormBorderIcons; }
  void SetFormBorderIcons(TBorderIcons value) { FFormBorderIcons = value; }
  TFormBorderStyle FormBorderStyle() const { return FFormBorderStyle; }
  void SetFormBorderStyle(TFormBorderStyle value) { FFormBorderStyle = value; }
  TPosition FormPosition() const { return FFormPosition; }
  void SetFormPosition(TPosition value) { FFormPosition = value; }
  bool FormCanMove() const { return FFormCanMove; }
  void SetFormCanMove(bool value) { FFormCanMove = value; }
  bool FormCanResize() const { return FFormCanResize; }
  void SetFormCanResize(bool value) { FFormCanResize = value; }
  TqvPrevFormWindowState FormWindowState() const { return FFormWindowState; }
  void SetFormWindowState(TqvPrevFormWindowState value) { FFormWindowState = value; }
  // Run-time option of the preview window, off by default: zoom steps keep
  // the point of the page under the pointer (Ctrl+wheel) or at the centre of
  // the view (buttons, keys) in place, as far as the scroll range allows,
  // instead of growing the page from its corner.
  bool FormZoomAtPointer() const { return FFormZoomAtPointer; }
  void SetFormZoomAtPointer(bool value) { FFormZoomAtPointer = value; }
  bool FormStatusBar() const { return FFormStatusBar; }
  void SetFormStatusBar(bool value) { FFormStatusBar = value; }
  const std::string& StatusBarText() const { return FStatusBarText; }
  void SetStatusBarText(const std::string& value) { FStatusBarText = value; }
  TColor PaperColor() const { return FPaperColor; }
  void SetPaperColor(TColor value) { FPaperColor = value; }
  bool ViewClip() const { return FViewClip; }
  void SetViewClip(bool value) { FViewClip = value; }
  int PrintOffsetX() const { return FPrintOffsetX; }
  void SetPrintOffsetX(int value) { FPrintOffsetX = value; }
  int PrintOffsetY() const { return FPrintOffsetY; }
  void SetPrintOffsetY(int value) { FPrintOffsetY = value; }
  TqvPrevZoomType ZoomType() const { return FZoomType; }
  void SetZoomType(TqvPrevZoomType value) { FZoomType = value; }
  bool InversePrint() const { return FInversePrint; }
  void SetInversePrint(bool value);

 protected:
  // Sets up the work metafile for the document page (a new one when
  // recreate is set) and opens the recording canvas on it.
  void OpenPageCanvas(bool recreate);
  // An independent copy of a page.
  static TMetafile* CopyPage(const TMetafile* source);
  // Frees the pages, the work metafile and an open recording canvas.
  void ClearPages();
  // Gives the canvas font an explicit character width for its reference
  // device.
  static void FixFontWidth(TCanvas* canvas);
  // Paper colour, OnNoPrintDraw and the marks of tractor-feed paper, over the
  // page of width x height (0.1 mm); nothing while printing.
  void DrawPageBackground(TCanvas* canvas, int width, int height);

  // The stored values of the component (qvPrevPersistence.cpp): after the
  // design position, "DesignPaperValue" (the thirteen design values: printer,
  // paper and bin names, page size, resolution, orientation, printable area,
  // paper code) and "PrinterData" (the component stream of the internal
  // "Default" printer settings), both always written. Their readers absorb
  // errors, keeping what they read before one.
  void DefineProperties(TFiler& filer) override;
  void ReadDesignPaperValue(TReader& reader);
  void WriteDesignPaperValue(TWriter& writer);
  void ReadPrinterData(TStream& stream);
  void WritePrinterData(TStream& stream);
  // A component stream lists no children of the component: the internal
  // printer settings travel in "PrinterData", and a preview window it made is
  // not part of a form (qvPrevProperties.cpp).
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

 public:
  // The text form of the linked printer settings' component stream; empty
  // when it cannot be made.
  std::string PrinterSettingsToText();
  // Reads such a text into the linked printer settings, then their Loaded;
  // raises EConvertError (EParserError) for a text that is empty or not a
  // component's text form, and the reader's errors for a broken stream.
  void PrinterSettingsFromText(const std::string& text);
  // The snapshot Loaded and BeginDoc take, and the preview window restores
  // after a print.
  const std::string& PrinterSettingsText() const { return FPrinterSettingsText; }
  // Puts the snapshot back into the linked printer settings; nothing while
  // there is no snapshot (none taken yet, or its writer failed).
  void RestorePrinterSettings();
  // The stored orientation (1 landscape) and paper code of "DesignPaperValue".
  int DesignLandscape() const { return FDesignLandscape; }
  int DesignPaperSize() const { return FDesignPaperSize; }

 protected:
  bool FNoPrinter = false;
  TqvSetPrinter* FDefaultSetPrinter = nullptr;
  std::string FDesignPrinterName;
  std::string FDesignPaperName;
  std::string FDesignBinName;
  int32_t FDesignLandscape = 0;
  int32_t FDesignPaperSize = 0;
  TqvSetPrinter* FqvSetPrinter = nullptr;
  std::string FPrinterSettingsText;
  // Snapshots of unchanged settings convert in a comparison.
  TObjectTextMemo FSettingsTextMemo;
  int32_t FDevMarginLeft = 0;
  int32_t FDevMarginTop = 0;
  int32_t FDevMarginRight = 0;
  int32_t FDevMarginBottom = 0;
  TqvPrevBtnOptions FBtnOptions = kDefaultBtnOptions;
  TOwned<TMetafile> FMetafile;
  std::vector<TOwned<TMetafile>> FPages;
  TOwned<TMetafileCanvas> FCanvas;
  int32_t FMetafileWidthPx = 0;
  int32_t FMetafileHeightPx = 0;
  bool FIdle = true;
  TCursor FCursor = crHourGlass;
  std::string FTitle;
  TCursor FSavedCursor = crDefault;
  std::array<uint8_t, 256> FKeyState{};
  uint8_t FSavedCtrlKey = 0;
  bool FFormOwned = false;
  bool FFormShowing = false;
  TForm* FForm = nullptr;
  std::string FFormName;
  int32_t FFormLeft = 20;
  int32_t FFormTop = 20;
  int32_t FFormWidth = 0;
  int32_t FFormHeight = 0;
  TqvPrevFormWindowState FFormWindowState = fwNormal;
  TOwned<TIcon> FFormIcon;
  TBorderIcons FFormBorderIcons{biSystemMenu, biMinimize, biMaximize};
  TFormBorderStyle FFormBorderStyle = bsSizeable;
  TPosition FFormPosition = poDefault;
  bool FFormCanMove = true;
  bool FFormCanResize = true;
  bool FFormStatusBar = true;
  bool FFormZoomAtPointer = false;
  std::string FStatusBarText;
  bool FFormIconBar = true;
  TColor FFormColor = clBtnFace;
  TqvPrevDocState FDocState = dsNone;
  TColor FPaperColor = clWhite;
  TqvPrevZoomType FZoomType = ztWholePage;
  int32_t FPhysWidth = 0;
  int32_t FPhysHeight = 0;
  int32_t FHorzRes = 0;
  int32_t FVertRes = 0;
  int32_t FDpiY = 0;
  int32_t FDpiX = 0;
  int32_t FPageWidth = 0;
  int32_t FPageHeight = 0;
  int32_t FPrintableTop = 0;
  int32_t FPrintableBottom = 0;
  int32_t FPrintableLeft = 0;
  int32_t FPrintableRight = 0;
  int32_t FPrintOffsetX = 0;
  int32_t FPrintOffsetY = 0;
  int32_t FPrintFrom = 0;
  int32_t FPrintTo = 0;
  int32_t FDocPageWidth = 0;
  int32_t FDocPageHeight = 0;
  bool FViewClip = true;
  int32_t FPageCount = 1;
  int32_t FCurrentPage = 1;
  bool FImageDrag = true;
  bool FImageShade = true;
  bool FInversePrint = false;
  int32_t FMapMode = 0;
  bool FPrinting = false;

 public:
  TNotifyEvent OnFormShow;
  TCloseEvent OnFormClose;
  TCloseQueryEvent OnFormCloseQuery;
  TNotifyEvent OnFormDestroy;
  TqvPrevPageEvent OnResize;
  TqvPrevPageEvent OnPrint;
  TNotifyEvent OnPrinterSetupDialog;
  TqvPrintButtonEvent OnPrintButtonClick;
  TqvPrevPageEvent OnBeforeView;
  TqvPrevPageEvent OnAfterView;
  TqvPrevPageEvent OnNoPrintDraw;

 protected:
  int32_t FLeftMargin = 0;
  int32_t FTopMargin = 0;
  int32_t FRightMargin = 0;
  int32_t FBottomMargin = 0;
  int32_t FHeaderMargin = 0;
  int32_t FFooterMargin = 0;
  bool FExtendedView = false;

 private:
  // The open page's canvas; raises EInvalidOperation when no page is open.
  TMetafileCanvas& OpenCanvas(const char* operation) const;
  // Device metrics by GetDeviceValue kind (1..10) into the geometry fields.
  void ApplyDeviceMetrics(const int* value);
  // The margin field of a SetMargin index, or nullptr.
  static int32_t TCustomqvPrev::*MarginField(int index);
  // Bounds one margin by the printable area (design mode).
  void BoundMargin(int index);
  // Stores a copy of the work metafile as the current page.
  void StorePage();
  void DrawText(int x1, int x2, int y1, int y2, const std::string& text, unsigned flags);
  // EInvalidOperation unless a closed document is recorded.
  void RequireClosedDocument(const char* operation) const;

  // The preview window reaches the component's state as its own unit does.
  friend class TqvPrevForm;
  friend class TqvPrevExtendedView;
};

// Acts on the removal of the preview window it is linked to and on the
// insertion and removal of printer-settings components.
template <>
inline constexpr TNotificationInterest kNotificationInterest<TCustomqvPrev> =
    TNotificationInterest::Watched;

// The class applications place on a form: it publishes the properties and
// events.
class TqvPrev : public TCustomqvPrev {
 public:
  ZELKOVA_CLASS_NAME(TqvPrev)

  explicit TqvPrev(TComponent* owner) : TCustomqvPrev(owner) {}
};

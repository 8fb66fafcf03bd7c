// The published properties of the preview component, as the component
// streams see them: TCustomqvPrev publishes ImageDrag, ImageShade,
// FormColor and ExtendedView with their declared defaults (a stored form
// omits them at the default, so forms stored before ExtendedView existed read
// and write as they did); TqvPrev publishes the other forty-three without a
// default, so a stored form carries them unless they are empty (a string, an
// unassigned event, an empty icon). With the platform's Name and Tag that
// makes 49.
//
// Colours are stored by their clXxx names and cursors by their crXxx names
// when one matches, sets and enumerations by their members' identifiers.
#include "components/qvPrev.h"
#include "components/qvSetPrinter.h"
#include "platform/classes/published_properties.h"
#include "platform/forms/property_tables.h"

namespace {

[[maybe_unused]] const auto kCustomqvPrev =
    PublishedProperties<TCustomqvPrev>("TCustomqvPrev", "TComponent")
        .Boolean("ImageDrag", &TCustomqvPrev::ImageDrag, &TCustomqvPrev::SetImageDrag, true)
        .Boolean("ImageShade", &TCustomqvPrev::ImageShade, &TCustomqvPrev::SetImageShade, true)
        .Integer("FormColor", &TCustomqvPrev::FormColor, &TCustomqvPrev::SetFormColor, clBtnFace)
        .Idents(ColorIdents())
        .Boolean("ExtendedView", &TCustomqvPrev::ExtendedView, &TCustomqvPrev::SetExtendedView,
                 false);

[[maybe_unused]] const auto kqvPrev =
    PublishedProperties<TqvPrev>("TqvPrev", "TCustomqvPrev")
        .Component("qvSetPrinter", &TqvPrev::qvSetPrinter, &TqvPrev::SetqvSetPrinter)
        .Integer("LeftMargin", &TqvPrev::LeftMargin, &TqvPrev::SetLeftMargin, noDefault)
        .Integer("TopMargin", &TqvPrev::TopMargin, &TqvPrev::SetTopMargin, noDefault)
        .Integer("RightMargin", &TqvPrev::RightMargin, &TqvPrev::SetRightMargin, noDefault)
        .Integer("BottomMargin", &TqvPrev::BottomMargin, &TqvPrev::SetBottomMargin, noDefault)
        .Integer("HeaderMargin", &TqvPrev::HeaderMargin, &TqvPrev::SetHeaderMargin, noDefault)
        .Integer("FooterMargin", &TqvPrev::FooterMargin, &TqvPrev::SetFooterMargin, noDefault)
        .Integer("PageCount", &TqvPrev::PageCount, &TqvPrev::SetPageCount, noDefault)
        .Set("BtnOptions", SetBitsGetter(&TqvPrev::BtnOptions),
             SetBitsSetter(&TqvPrev::SetBtnOptions),
             {"boPrintBtn", "boPrinterSetBtn", "boFirstPageBtn", "boPriorPageBtn", "boNextPageBtn",
              "boLastPageBtn", "boZoomDownBtn", "boZoomUpBtn", "boPageWholeBtn", "boPageWidthBtn",
              "boHelpBtn", "boInfoBtn", "boCloseBtn"},
             noDefault)
        .String("Title", &TqvPrev::Title, &TqvPrev::SetTitle)
        .Integer("Cursor", &TqvPrev::Cursor, &TqvPrev::SetCursor, noDefault)
        .Idents(CursorIdents())
        .Integer("FormLeft", &TqvPrev::FormLeft, &TqvPrev::SetFormLeft, noDefault)
        .Integer("FormTop", &TqvPrev::FormTop, &TqvPrev::SetFormTop, noDefault)
        .Integer("FormWidth", &TqvPrev::FormWidth, &TqvPrev::SetFormWidth, noDefault)
        .Integer("FormHeight", &TqvPrev::FormHeight, &TqvPrev::SetFormHeight, noDefault)
        .String("FormName", &TqvPrev::FormName, &TqvPrev::SetFormName)
        // An icon's image is stored only when there is one.
        .Class("FormIcon", &TqvPrev::FormIcon)
        .Stored([](const TqvPrev& self) { return !self.FormIcon()->Empty(); })
        .Boolean("FormIconBar", &TqvPrev::FormIconBar, &TqvPrev::SetFormIconBar, noDefault)
        .Set("FormBorderIcons", SetBitsGetter(&TqvPrev::FormBorderIcons),
             SetBitsSetter(&TqvPrev::SetFormBorderIcons),
             {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}, noDefault)
        .Enumeration(
            "FormBorderStyle", &TqvPrev::FormBorderStyle, &TqvPrev::SetFormBorderStyle,
            {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"},
            noDefault)
        .Enumeration("FormPosition", &TqvPrev::FormPosition, &TqvPrev::SetFormPosition,
                     {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                      "poScreenCenter", "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"},
                     noDefault)
        .Boolean("FormCanMove", &TqvPrev::FormCanMove, &TqvPrev::SetFormCanMove, noDefault)
        .Boolean("FormCanResize", &TqvPrev::FormCanResize, &TqvPrev::SetFormCanResize, noDefault)
        .Enumeration("FormWindowState", &TqvPrev::FormWindowState, &TqvPrev::SetFormWindowState,
                     {"fwNormal", "fwMaximized", "fwMinimized", "fwWorkArea", "fwFullScreen"},
                     noDefault)
        .Boolean("FormStatusBar", &TqvPrev::FormStatusBar, &TqvPrev::SetFormStatusBar, noDefault)
        .String("StatusBarText", &TqvPrev::StatusBarText, &TqvPrev::SetStatusBarText)
        .Integer("PaperColor", &TqvPrev::PaperColor, &TqvPrev::SetPaperColor, noDefault)
        .Idents(ColorIdents())
        .Boolean("ViewClip", &TqvPrev::ViewClip, &TqvPrev::SetViewClip, noDefault)
        .Integer("PrintOffsetX", &TqvPrev::PrintOffsetX, &TqvPrev::SetPrintOffsetX, noDefault)
        .Integer("PrintOffsetY", &TqvPrev::PrintOffsetY, &TqvPrev::SetPrintOffsetY, noDefault)
        .Enumeration("ZoomType", &TqvPrev::ZoomType, &TqvPrev::SetZoomType,
                     {"ztWholePage", "ztPageWidth", "ztOther"}, noDefault)
        .Boolean("InversePrint", &TqvPrev::InversePrint, &TqvPrev::SetInversePrint, noDefault)
        .Event("OnFormShow", &TqvPrev::OnFormShow)
        .Event("OnFormClose", &TqvPrev::OnFormClose)
        .Event("OnFormCloseQuery", &TqvPrev::OnFormCloseQuery)
        .Event("OnFormDestroy", &TqvPrev::OnFormDestroy)
        .Event("OnBeforeView", &TqvPrev::OnBeforeView)
        .Event("OnAfterView", &TqvPrev::OnAfterView)
        .Event("OnResize", &TqvPrev::OnResize)
        .Event("OnPrint", &TqvPrev::OnPrint)
        .Event("OnNoPrintDraw", &TqvPrev::OnNoPrintDraw)
        .Event("OnPrinterSetupDialog", &TqvPrev::OnPrinterSetupDialog)
        .Event("OnPrintButtonClick", &TqvPrev::OnPrintButtonClick);

}  // namespace

// Defined here, beside the tables, so that every program that makes a
// preview component (and so needs its virtual table) links the tables too.
void TCustomqvPrev::GetChildren(const std::function<void(TComponent*)>&, TComponent*) {}

// Published properties of TForm.
//
// OldCreateOrder and TextHeight are accepted and kept as stored: forms here
// always fire OnCreate from AfterConstruction, and text sizes come from the
// font itself.
#include <QWidget>

#include "platform/classes/published_properties.h"
#include "platform/forms/form.h"
#include "platform/forms/property_tables.h"

// Publishes TForm's properties under the names a form resource uses. An entry joins a name to the
// accessors that read and write it, and often to a default value. The name lists of sets and
// enumerations carry no numbers, so a name's position is its only link to an enumerator: a new
// name has to go where its enumerator stands. Entries for scroll bars and the icon have a getter
// alone, so they hand out the object the form already holds.
void RegisterFormProperties() {
  // A function-local static is initialised on the first call, so calling the function again adds
  // nothing. Nothing reads the variable, hence maybe_unused. The BorderIcons default is a bit mask
  // made from three of the four listed icons, without biHelp. Sizes and the other noDefault
  // entries name no value that would count as the usual one.
  [[maybe_unused]] static const auto form =
      PublishedProperties<TForm>("TForm", "TWinControl")
          .Component("ActiveControl", &TForm::ActiveControl, &TForm::SetActiveControl)
          .Set("BorderIcons", SetBitsGetter(&TForm::BorderIcons),
               SetBitsSetter(&TForm::SetBorderIcons),
               {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"},
               TBorderIcons{biSystemMenu, biMinimize, biMaximize}.Bits())
          .Enumeration(
              "BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle,
              {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"},
              bsSizeable)
          .Integer("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight, noDefault)
          .Integer("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth, noDefault)
          .Enumeration("FormStyle", &TForm::FormStyle, &TForm::SetFormStyle,
                       {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"}, fsNormal)
          .Class("HorzScrollBar", &TForm::HorzScrollBar)
          .Class("VertScrollBar", &TForm::VertScrollBar)
          .Class("Icon", &TForm::Icon)
          .Boolean("OldCreateOrder", &TForm::OldCreateOrder, &TForm::SetOldCreateOrder, noDefault)
          .Enumeration(
              "Position", &TForm::Position, &TForm::SetPosition,
              {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
               "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"},
              poDesigned)
          .Boolean("Scaled", &TForm::Scaled, &TForm::SetScaled, true)
          .Enumeration("WindowState", &TForm::WindowState, &TForm::SetWindowState,
                       {"wsNormal", "wsMinimized", "wsMaximized"}, wsNormal)
          .Event("OnCanResize", &TForm::OnCanResize)
          .Event("OnClose", &TForm::OnClose)
          .Event("OnCloseQuery", &TForm::OnCloseQuery)
          .Event("OnCreate", &TForm::OnCreate)
          .Event("OnDestroy", &TForm::OnDestroy)
          .Event("OnResize", &TForm::OnResize)
          .Event("OnShow", &TForm::OnShow)
          .Integer("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch, noDefault)
          .Integer("TextHeight", &TForm::TextHeight, &TForm::SetTextHeight, noDefault);
}

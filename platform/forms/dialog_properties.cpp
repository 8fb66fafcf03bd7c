// Published properties of the printer dialogs.
#include "platform/classes/published_properties.h"
#include "platform/forms/print_dialog.h"
#include "platform/forms/printer_setup_dialog.h"
#include "platform/forms/property_tables.h"

// Both entries are made by initialisers of local statics, so calling this again adds nothing.
void RegisterDialogProperties() {
  // This entry carries only the class name and its base; the setup dialog publishes no properties
  // of its own here.
  [[maybe_unused]] static const auto setup =
      PublishedProperties<TPrinterSetupDialog>("TPrinterSetupDialog", "TComponent");
  // Options is handled as bits, so its default 0 is the empty set, while PrintRange takes an enum
  // value. The names in both lists stand for values by position and must follow their enums. The
  // base is TComponent, so nothing comes from the setup dialog's entry.
  [[maybe_unused]] static const auto print =
      PublishedProperties<TPrintDialog>("TPrintDialog", "TComponent")
          .Boolean("Collate", &TPrintDialog::Collate, &TPrintDialog::SetCollate, false)
          .Integer("Copies", &TPrintDialog::Copies, &TPrintDialog::SetCopies, 0)
          .Integer("FromPage", &TPrintDialog::FromPage, &TPrintDialog::SetFromPage, 0)
          .Integer("MaxPage", &TPrintDialog::MaxPage, &TPrintDialog::SetMaxPage, 0)
          .Integer("MinPage", &TPrintDialog::MinPage, &TPrintDialog::SetMinPage, 0)
          .Set("Options", SetBitsGetter(&TPrintDialog::Options),
               SetBitsSetter(&TPrintDialog::SetOptions),
               {"poPrintToFile", "poPageNums", "poSelection", "poWarning", "poHelp",
                "poDisablePrintToFile"},
               0)
          .Enumeration("PrintRange", &TPrintDialog::PrintRange, &TPrintDialog::SetPrintRange,
                       {"prAllPages", "prSelection", "prPageNums"}, prAllPages)
          .Boolean("PrintToFile", &TPrintDialog::PrintToFile, &TPrintDialog::SetPrintToFile, false)
          .Integer("ToPage", &TPrintDialog::ToPage, &TPrintDialog::SetToPage, 0);
}

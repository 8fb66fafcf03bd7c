// The preview window's components, read from its form resource
// (QVPREVFRM.dfm), and the glyphs drawn for its buttons and menu items.
#include <QWidget>

#include "components/QVPREVFRM.h"
#include "components/QVPREVFRMGlyphs.h"
#include "platform/forms/form_resource.h"
#include "platform/forms/popup_menu.h"
#include "platform/forms/shape.h"
#include "platform/forms/speed_button.h"

// The resource's registration lives in this static library; naming it keeps
// it linked.
static void InitFormResource() { Q_INIT_RESOURCE(QVPREVFRM); }

namespace {

struct ButtonGlyph {
  TSpeedButton* TqvPrevForm::*field;
  TqvButtonGlyph glyph;
};

const ButtonGlyph kButtonGlyphs[] = {
    {&TqvPrevForm::PrintBtn, TqvButtonGlyph::Print},
    {&TqvPrevForm::PrinterSetBtn, TqvButtonGlyph::PrinterSet},
    {&TqvPrevForm::FirstPageBtn, TqvButtonGlyph::FirstPage},
    {&TqvPrevForm::PriorPageBtn, TqvButtonGlyph::PriorPage},
    {&TqvPrevForm::NextPageBtn, TqvButtonGlyph::NextPage},
    {&TqvPrevForm::LastPageBtn, TqvButtonGlyph::LastPage},
    {&TqvPrevForm::ZoomDownBtn, TqvButtonGlyph::ZoomDown},
    {&TqvPrevForm::ZoomUpBtn, TqvButtonGlyph::ZoomUp},
    {&TqvPrevForm::PageWholeBtn, TqvButtonGlyph::PageWhole},
    {&TqvPrevForm::PageWidthBtn, TqvButtonGlyph::PageWidth},
    {&TqvPrevForm::HelpBtn, TqvButtonGlyph::Help},
    {&TqvPrevForm::InfoBtn, TqvButtonGlyph::Info},
    {&TqvPrevForm::CloseBtn, TqvButtonGlyph::Close},
};

struct MenuGlyphOf {
  TMenuItem* TqvPrevForm::*field;
  TqvMenuGlyph glyph;
};

const MenuGlyphOf kMenuGlyphs[] = {
    {&TqvPrevForm::N1, TqvMenuGlyph::PageCopy},
    {&TqvPrevForm::N2, TqvMenuGlyph::ScreenCopy},
    {&TqvPrevForm::N3, TqvMenuGlyph::HardCopy},
};

}  // namespace

void TqvPrevForm::BuildComponents() {
  InitFormResource();
  ReadFormResource(*this, ":/components/QVPREVFRM.dfm");
  for (const ButtonGlyph& values : kButtonGlyphs) {
    TSpeedButton* button = this->*values.field;
    button->Glyph()->SetImage(ButtonGlyphStrip(values.glyph));
    button->SetGlyphAt2x([glyph = values.glyph] { return ButtonGlyphStrip(glyph, 2); });
  }
  for (const MenuGlyphOf& values : kMenuGlyphs)
    (this->*values.field)->Bitmap()->SetImage(MenuGlyph(values.glyph));
  // Disabled shapes let the mouse through to the page image, as disabled
  // graphic controls do.
  for (TShape* shape : {Shape1, Shape2})
    shape->Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
  NameViewForAccessibility();
  OnKeyDown = TKeyEvent(this, &TqvPrevForm::FormKeyDown, "FormKeyDown");
}

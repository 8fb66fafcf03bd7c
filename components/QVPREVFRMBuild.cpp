// The preview window's components with the values of its form resource
// (QVPREVFRM.dfm), and the glyphs drawn for its buttons and menu items.
#include <QWidget>
#include <string>
#include <type_traits>

#include "components/QVPREVFRM.h"
#include "components/QVPREVFRMGlyphs.h"
#include "platform/forms/image.h"
#include "platform/forms/panel.h"
#include "platform/forms/popup_menu.h"
#include "platform/forms/printer_setup_dialog.h"
#include "platform/forms/scroll_box.h"
#include "platform/forms/shape.h"
#include "platform/forms/speed_button.h"
#include "platform/forms/status_bar.h"
#include "platform/graphics/font_records.h"

namespace {

template <class T>
T* Create(TComponent* owner, const char* name, TWinControl* parent) {
  T* component = new T(owner);
  component->SetName(name);
  if constexpr (std::is_base_of_v<TControl, T>) component->SetParent(parent);
  return component;
}

struct ButtonValues {
  TSpeedButton* TqvPrevForm::*field;
  const char* name;
  const char* caption;
  const char* hint;
  int width;
  int left;
  bool visible;
  TqvButtonGlyph glyph;
  void (TqvPrevForm::*click)(TObject*);
  const char* clickName;
};

const ButtonValues kButtons[] = {
    {&TqvPrevForm::PrintBtn, "PrintBtn", "印刷 (&P)", "印刷", 80, 5, true, TqvButtonGlyph::Print,
     &TqvPrevForm::PrintBtnClick, "PrintBtnClick"},
    {&TqvPrevForm::PrinterSetBtn, "PrinterSetBtn", "プリンタ設定", "プリンタと用紙の設定保存", 80,
     86, false, TqvButtonGlyph::PrinterSet, &TqvPrevForm::PrinterSetBtnClick, "PrinterSetBtnClick"},
    {&TqvPrevForm::FirstPageBtn, "FirstPageBtn", "先頭頁", "先頭頁", 52, 168, true,
     TqvButtonGlyph::FirstPage, &TqvPrevForm::FirstPageBtnClick, "FirstPageBtnClick"},
    {&TqvPrevForm::PriorPageBtn, "PriorPageBtn", "前頁", "前頁", 52, 222, true,
     TqvButtonGlyph::PriorPage, &TqvPrevForm::PriorPageBtnClick, "PriorPageBtnClick"},
    {&TqvPrevForm::NextPageBtn, "NextPageBtn", "次頁", "次頁", 52, 276, true,
     TqvButtonGlyph::NextPage, &TqvPrevForm::NextPageBtnClick, "NextPageBtnClick"},
    {&TqvPrevForm::LastPageBtn, "LastPageBtn", "最終頁", "最終頁", 52, 329, true,
     TqvButtonGlyph::LastPage, &TqvPrevForm::LastPageBtnClick, "LastPageBtnClick"},
    {&TqvPrevForm::ZoomDownBtn, "ZoomDownBtn", "縮小", "縮小", 52, 382, true,
     TqvButtonGlyph::ZoomDown, &TqvPrevForm::ZoomDownBtnClick, "ZoomDownBtnClick"},
    {&TqvPrevForm::ZoomUpBtn, "ZoomUpBtn", "拡大", "拡大", 52, 434, true, TqvButtonGlyph::ZoomUp,
     &TqvPrevForm::ZoomUpBtnClick, "ZoomUpBtnClick"},
    {&TqvPrevForm::PageWholeBtn, "PageWholeBtn", "全体", "全体表示", 52, 487, true,
     TqvButtonGlyph::PageWhole, &TqvPrevForm::PageWholeBtnClick, "PageWholeBtnClick"},
    {&TqvPrevForm::PageWidthBtn, "PageWidthBtn", "頁幅", "横幅基準表示", 52, 540, true,
     TqvButtonGlyph::PageWidth, &TqvPrevForm::PageWidthBtnClick, "PageWidthBtnClick"},
    {&TqvPrevForm::HelpBtn, "HelpBtn", "ヘルプ", "ヘルプ", 52, 593, true, TqvButtonGlyph::Help,
     nullptr, nullptr},
    {&TqvPrevForm::InfoBtn, "InfoBtn", "情報", "バージョン情報", 52, 646, true,
     TqvButtonGlyph::Info, nullptr, nullptr},
    {&TqvPrevForm::CloseBtn, "CloseBtn", "閉じる", "閉じる", 52, 699, false, TqvButtonGlyph::Close,
     &TqvPrevForm::CloseBtnClick, "CloseBtnClick"},
};

struct MenuValues {
  TMenuItem* TqvPrevForm::*field;
  const char* name;
  const char* caption;
  void (TqvPrevForm::*click)(TObject*);
  const char* clickName;
  bool hasGlyph;
  TqvMenuGlyph glyph;
};

const MenuValues kMenuItems[] = {
    {&TqvPrevForm::N1, "N1", "現在の頁をコピー", &TqvPrevForm::ActionPageCopyExecute,
     "ActionPageCopyExecute", true, TqvMenuGlyph::PageCopy},
    {&TqvPrevForm::N2, "N2", "画面をコピー", &TqvPrevForm::ActionDispCopyExecute,
     "ActionDispCopyExecute", true, TqvMenuGlyph::ScreenCopy},
    {&TqvPrevForm::N3, "N3", "画面ハードコピー", &TqvPrevForm::ActionHardCopyExecute,
     "ActionHardCopyExecute", true, TqvMenuGlyph::HardCopy},
    {&TqvPrevForm::N4, "N4", "キャンセル", nullptr, nullptr, false, TqvMenuGlyph::PageCopy},
};

}  // namespace

// FIXME: read QVPREVFRM.dfm through the component streams instead, once the
// controls publish their properties; these are its values.
void TqvPrevForm::BuildComponents() {
  SetName("qvPrevForm");
  SetBounds(201, 150, Width(), Height());
  SetBorderIcons({biSystemMenu});
  SetCaption("qvPrevForm");
  SetClientWidth(878);
  SetClientHeight(521);
  SetColor(clBtnFace);
  Font()->SetCharset(SHIFTJIS_CHARSET);
  Font()->SetColor(clWindowText);
  Font()->SetHeight(-12);
  Font()->SetName("ＭＳ Ｐゴシック");
  Font()->SetStyle(0);
  FontChanged();
  SetPosition(poDefault);
  SetScaled(false);
  SetPixelsPerInch(96);
  OnCanResize = TCanResizeEvent(this, &TqvPrevForm::FormCanResize, "FormCanResize");
  OnClose = TCloseEvent(this, &TqvPrevForm::FormClose, "FormClose");
  OnCloseQuery = TCloseQueryEvent(this, &TqvPrevForm::FormCloseQuery, "FormCloseQuery");
  OnCreate = TNotifyEvent(this, &TqvPrevForm::FormCreate, "FormCreate");
  OnDestroy = TNotifyEvent(this, &TqvPrevForm::FormDestroy, "FormDestroy");
  OnResize = TNotifyEvent(this, &TqvPrevForm::FormResize, "FormResize");
  OnShow = TNotifyEvent(this, &TqvPrevForm::FormShow, "FormShow");

  StatusBar = Create<TStatusBar>(this, "StatusBar", this);
  StatusBar->SetBounds(0, 495, 878, 26);
  StatusBar->SetAnchors({});
  StatusBar->Panels()->Add()->SetWidth(300);
  StatusBar->Panels()->Add()->SetWidth(50);
  StatusBar->SetSimplePanel(false);

  DisplayPanel = Create<TPanel>(this, "DisplayPanel", this);
  DisplayPanel->SetBounds(0, 54, 878, 441);
  DisplayPanel->SetAlign(alClient);
  DisplayPanel->SetBevelOuter(bvNone);

  ScrollBox1 = Create<TScrollBox>(this, "ScrollBox1", DisplayPanel);
  ScrollBox1->SetBounds(0, 0, 878, 441);
  ScrollBox1->HorzScrollBar()->SetTracking(true);
  ScrollBox1->VertScrollBar()->SetTracking(true);
  ScrollBox1->SetAlign(alClient);
  ScrollBox1->SetAutoScroll(false);
  ScrollBox1->SetBorderStyle(bsNone);
  ScrollBox1->SetColor(clBtnFace);
  ScrollBox1->SetParentColor(false);
  ScrollBox1->SetTabStop(true);
  ScrollBox1->OnMouseWheel =
      TMouseWheelEvent(this, &TqvPrevForm::ScrollBox1MouseWheel, "ScrollBox1MouseWheel");

  Shape2 = Create<TShape>(this, "Shape2", ScrollBox1);
  Shape2->SetBounds(296, 17, 292, 413);
  Shape2->Brush()->SetColor(7631988);
  Shape2->SetEnabled(false);
  Shape2->Pen()->SetColor(clGray);
  Shape2->Pen()->SetStyle(psClear);
  Shape2->SetVisible(false);

  Image1 = Create<TImage>(this, "Image1", ScrollBox1);
  Image1->SetBounds(294, 15, 290, 411);
  Image1->SetStretch(true);
  Image1->OnDragDrop = TDragDropEvent(this, &TqvPrevForm::Image1DragDrop, "Image1DragDrop");
  Image1->OnDragOver = TDragOverEvent(this, &TqvPrevForm::Image1DragOver, "Image1DragOver");
  Image1->OnMouseDown = TMouseEvent(this, &TqvPrevForm::Image1MouseDown, "Image1MouseDown");

  Shape1 = Create<TShape>(this, "Shape1", ScrollBox1);
  Shape1->SetBounds(293, 14, 291, 412);
  Shape1->Brush()->SetStyle(bsClear);
  Shape1->SetEnabled(false);
  Shape1->Pen()->SetWidth(0);
  Shape1->SetVisible(false);
  // Disabled shapes let the mouse through to the page image, as disabled
  // graphic controls do.
  for (TShape* shape : {Shape1, Shape2})
    shape->Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);

  CoolBar1 = Create<TCoolBar>(this, "CoolBar1", this);
  CoolBar1->SetBounds(0, 0, 878, 54);
  CoolBar1->SetColor(clBtnFace);
  CoolBar1->SetParentColor(false);
  for (const ButtonValues& values : kButtons) {
    TSpeedButton* button = Create<TSpeedButton>(this, values.name, CoolBar1);
    this->*values.field = button;
    button->SetBounds(values.left, 0, values.width, 50);
    button->SetHint(values.hint);
    button->SetCaption(values.caption);
    button->Font()->Assign(Font());
    button->SetParentFont(false);
    button->FontChanged();
    button->SetLayout(blGlyphTop);
    button->Glyph()->SetImage(ButtonGlyphStrip(values.glyph));
    button->SetNumGlyphs(2);
    button->SetSpacing(2);
    button->SetVisible(values.visible);
    if (values.click) button->OnClick = TNotifyEvent(this, values.click, values.clickName);
  }
  PrintBtn->SetTransparent(false);

  // FIXME: PrintDialog1 (TPrintDialog) comes with the platform's print
  // dialog; until then it stays nil, and the print commands that use it are
  // not there yet either.

  PopupMenu1 = Create<TPopupMenu>(this, "PopupMenu1", nullptr);
  PopupMenu1->SetAutoHotkeys(maManual);
  PopupMenu1->SetDesignInfo((80 << 16) | 48);
  for (const MenuValues& values : kMenuItems) {
    TMenuItem* item = Create<TMenuItem>(this, values.name, nullptr);
    this->*values.field = item;
    item->SetCaption(values.caption);
    if (values.hasGlyph) item->Bitmap()->SetImage(MenuGlyph(values.glyph));
    if (values.click) item->OnClick = TNotifyEvent(this, values.click, values.clickName);
    PopupMenu1->Items()->Add(item);
  }

  PrinterSetupDialog1 = Create<TPrinterSetupDialog>(this, "PrinterSetupDialog1", nullptr);
  PrinterSetupDialog1->SetDesignInfo((80 << 16) | 80);

  SetActiveControl(ScrollBox1);
}

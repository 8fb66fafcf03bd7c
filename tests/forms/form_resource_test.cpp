// Reading forms from the text form of their resources: values, children in
// their parents, fields, events bound by name, the errors of bad resources,
// and writing a read form back.
#include "platform/forms/form_resource.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/classes/exceptions.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/object_text.h"
#include "platform/classes/published_properties.h"
#include "platform/forms/form.h"
#include "platform/forms/panel.h"
#include "platform/forms/popup_menu.h"
#include "platform/forms/speed_button.h"
#include "platform/forms/status_bar.h"
#include "platform/graphics/font_records.h"
#include "tests/support/test_paths.h"

namespace {

// A form class with published fields and a handler that the reader must match by name. The
// pointers start as null, so a test can tell a field that was filled from one that a failed read
// left alone.
class TResourceForm : public TForm {
 public:
  ZELKOVA_CLASS_NAME(TResourceForm)
  using TForm::TForm;

  TPanel* Panel1 = nullptr;
  TSpeedButton* Button1 = nullptr;
  TStatusBar* Bar1 = nullptr;
  TPopupMenu* Menu1 = nullptr;
  TMenuItem* Item1 = nullptr;
  // One counter serves both the button and the menu item, so the sum shows whether each was bound.
  int clicks = 0;
  void Button1Click(TObject*) { ++clicks; }
};

// The registration happens as a side effect of initialising this constant before the tests run.
// Nothing reads the constant itself, hence maybe_unused. The strings must match the names used in
// kResource, since fields and handlers are looked up by them.
[[maybe_unused]] const auto kResourceForm =
    PublishedProperties<TResourceForm>("TResourceForm", "TForm")
        .Field("Panel1", &TResourceForm::Panel1)
        .Field("Button1", &TResourceForm::Button1)
        .Field("Bar1", &TResourceForm::Bar1)
        .Field("Menu1", &TResourceForm::Menu1)
        .Field("Item1", &TResourceForm::Item1)
        .Method("Button1Click", &TResourceForm::Button1Click);

// ActiveControl and PopupMenu name objects that appear further down, so the reader can only
// resolve them once those objects exist. The caption is given as decimal character codes: 21360 is
// U+5370 and 21047 is U+5237, which together make 印刷. BadResourceTest edits this text by searching
// for fragments, so a change here must keep those fragments and their order.
const char* const kResource = R"(object Form9: TResourceForm
  Left = 12
  Top = 34
  ActiveControl = Panel1
  BorderIcons = [biSystemMenu, biMaximize]
  Caption = #21360#21047
  ClientHeight = 200
  ClientWidth = 300
  Color = clBtnFace
  Font.Charset = SHIFTJIS_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Courier New'
  Font.Style = [fsBold]
  Position = poMainFormCenter
  Scaled = False
  PixelsPerInch = 96
  TextHeight = 12
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 300
    Height = 60
    Align = alTop
    BevelOuter = bvNone
    PopupMenu = Menu1
    TabOrder = 0
    object Button1: TSpeedButton
      Left = 5
      Top = 2
      Width = 52
      Height = 50
      Caption = 'Go'
      Layout = blGlyphTop
      NumGlyphs = 2
      Transparent = False
      Visible = False
      OnClick = Button1Click
    end
  end
  object Bar1: TStatusBar
    Left = 0
    Top = 174
    Width = 300
    Height = 26
    Panels = <
      item
        Width = 120
      end
      item
        Text = 'two'
        Width = 50
      end>
    SimplePanel = False
  end
  object Menu1: TPopupMenu
    AutoHotkeys = maManual
    Left = 48
    Top = 80
    object Item1: TMenuItem
      Caption = 'Copy'
      OnClick = Button1Click
    end
  end
end
)";

// Shared by the direct read and the round trip, so both are held to the same values. It needs a
// freshly read form, because it clicks and then expects an exact count. A failed ASSERT leaves
// only this helper and not the calling test; the null checks stand before the first use of each
// pointer.
void ExpectResourceValues(TResourceForm& form) {
  EXPECT_EQ(form.Name(), "Form9");
  EXPECT_EQ(form.Left(), 12);
  EXPECT_EQ(form.Top(), 34);
  EXPECT_EQ(form.ClientWidth(), 300);
  EXPECT_EQ(form.ClientHeight(), 200);
  EXPECT_EQ(form.Caption(), "印刷");
  EXPECT_EQ(form.BorderIcons(), (TBorderIcons{biSystemMenu, biMaximize}));
  EXPECT_EQ(form.Color(), clBtnFace);
  EXPECT_EQ(form.Font()->Charset(), SHIFTJIS_CHARSET);
  EXPECT_EQ(form.Font()->Height(), -12);
  EXPECT_EQ(form.Font()->Name(), "Courier New");
  EXPECT_EQ(form.Font()->Style(), fsBold);
  EXPECT_EQ(form.Position(), poMainFormCenter);
  EXPECT_FALSE(form.Scaled());
  ASSERT_NE(form.Panel1, nullptr);
  EXPECT_EQ(form.ActiveControl(), form.Panel1);
  EXPECT_EQ(form.Panel1->Parent(), &form);
  EXPECT_EQ(form.Panel1->Align(), alTop);
  EXPECT_EQ(form.Panel1->BevelOuter(), bvNone);
  EXPECT_EQ(form.Panel1->PopupMenu(), form.Menu1);
  ASSERT_NE(form.Button1, nullptr);
  EXPECT_EQ(form.Button1->Owner(), &form);
  EXPECT_EQ(form.Button1->Parent(), form.Panel1);
  // Bounds takes left, top, width and height, in the order of the four values in the resource, so
  // the right edge is 57 and the bottom edge 52.
  EXPECT_EQ(form.Button1->BoundsRect(), Bounds(5, 2, 52, 50));
  EXPECT_EQ(form.Button1->Caption(), "Go");
  EXPECT_EQ(form.Button1->Layout(), blGlyphTop);
  EXPECT_EQ(form.Button1->NumGlyphs(), 2);
  EXPECT_FALSE(form.Button1->Transparent());
  EXPECT_FALSE(form.Button1->Visible());
  // The button takes its parent's font, which is the form's.
  EXPECT_EQ(form.Button1->Font()->Name(), "Courier New");
  ASSERT_NE(form.Bar1, nullptr);
  ASSERT_EQ(form.Bar1->Panels()->Count(), 2);
  EXPECT_EQ(form.Bar1->Panels()->Items(0)->Width(), 120);
  EXPECT_EQ(form.Bar1->Panels()->Items(1)->Text(), "two");
  ASSERT_NE(form.Menu1, nullptr);
  EXPECT_EQ(form.Menu1->AutoHotkeys(), maManual);
  // A popup menu has no bounds, so its designer position is packed into one integer: Top in the
  // high 16 bits and Left in the low 16. Here that is 80 * 65536 + 48 = 5242928.
  EXPECT_EQ(form.Menu1->DesignInfo(), (80 << 16) | 48);
  ASSERT_EQ(form.Menu1->Items()->Count(), 1);
  EXPECT_EQ(form.Menu1->Items()->Items(0), form.Item1);
  EXPECT_EQ(form.Item1->Caption(), "Copy");

  // The button was read with Visible = False, yet Click still runs its handler. Each click adds
  // one, so 2 proves that both OnClick entries reached the same method.
  form.Button1->Click();
  form.Item1->Click();
  EXPECT_EQ(form.clicks, 2);
  // The event keeps the method's name beside the bound call. The round trip depends on it, as text
  // can only carry a handler by name.
  EXPECT_EQ(form.Button1->OnClick.MethodName(), "Button1Click");
}

TEST(FormResourceReadTest, GivesTheStoredValues) {
  TOwned<TResourceForm> form(new TResourceForm(nullptr));
  ReadFormText(*form, kResource);
  ExpectResourceValues(*form);
  EXPECT_FALSE(form->ComponentState().Contains(csLoading));
  EXPECT_FALSE(form->Button1->ComponentState().Contains(csReading));
}

// Goes from form to binary stream to text and into a second form, so a value lost in any of these
// steps shows up as a failed expectation on the copy.
TEST(FormResourceReadTest, AWrittenFormReadsBackTheSame) {
  TOwned<TResourceForm> form(new TResourceForm(nullptr));
  ReadFormText(*form, kResource);
  TMemoryStream binary;
  binary.WriteComponent(form.get());
  // Writing leaves the position at the end of the stream, so it must go back to the start before
  // the conversion reads it.
  binary.Seek(0, soBeginning);
  TMemoryStream text;
  ObjectBinaryToText(binary, text);
  const std::string written(text.Bytes().begin(), text.Bytes().end());

  TOwned<TResourceForm> copy(new TResourceForm(nullptr));
  ReadFormText(*copy, written);
  ExpectResourceValues(*copy);
}

// One edit that spoils kResource: the first occurrence of `from` becomes `to`, and `message` is a
// part of the error text, not the whole of it.
struct BadResource {
  const char* name;
  const char* from;
  const char* to;
  const char* message;
};

class BadResourceTest : public testing::TestWithParam<BadResource> {};

TEST_P(BadResourceTest, RaisesAReadErrorAndLeavesTheFormAsItWas) {
  std::string text = kResource;
  const size_t at = text.find(GetParam().from);
  // Stops the test if kResource no longer holds the fragment; otherwise the replacement would have
  // no valid place to start.
  ASSERT_NE(at, std::string::npos);
  text.replace(at, std::string(GetParam().from).size(), GetParam().to);

  TOwned<TResourceForm> form(new TResourceForm(nullptr));
  try {
    ReadFormText(*form, text);
    FAIL() << "no error";
  } catch (const EFilerError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
  // Objects created before the error must be gone again, and the published fields must be null
  // instead of pointing at freed components.
  EXPECT_EQ(form->ComponentCount(), 0);
  EXPECT_EQ(form->ControlCount(), 0);
  EXPECT_EQ(form->Panel1, nullptr);
  EXPECT_EQ(form->Button1, nullptr);
  EXPECT_EQ(form->Item1, nullptr);
  EXPECT_FALSE(form->ComponentState().Contains(csLoading));
}

// The cases fail at different depths. LastItemFails spoils the last object in the text, when the
// panel, button, bar and menu entries have already been read, so it has the most to undo. The
// OnClick fragment occurs for both the button and the menu item; the first match, the button's, is
// the one replaced.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadResourceTest,
    testing::Values(
        BadResource{"UnknownProperty", "NumGlyphs = 2", "Glyphs = 2",
                    "Property Glyphs does not exist"},
        BadResource{"UnknownClass", "Bar1: TStatusBar", "Bar1: TStatusLine", "TStatusLine"},
        BadResource{"UnknownMethod", "OnClick = Button1Click\n    end\n  end",
                    "OnClick = Button2Click\n    end\n  end", "Method Button2Click not found"},
        BadResource{"UnknownValue", "alTop", "alMiddle", "alMiddle"},
        BadResource{"UnresolvedReference", "PopupMenu = Menu1", "PopupMenu = Menu2", "Menu2"},
        BadResource{"LastItemFails", "Caption = 'Copy'", "Kaption = 'Copy'", "Kaption"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormResourceReadTest, AMissingResourceIsAnOpenError) {
  TOwned<TResourceForm> form(new TResourceForm(nullptr));
  EXPECT_THROW(ReadFormResource(*form, ":/no/such.dfm"), EFOpenError);
}

TEST(FormResourceReadTest, MalformedTextIsAParserError) {
  TOwned<TResourceForm> form(new TResourceForm(nullptr));
  // The text breaks off after the equals sign, so there is no value to parse and the entry is
  // never closed.
  EXPECT_THROW(ReadFormText(*form, "object Form9: TResourceForm\n  Left = \n"), EParserError);
  EXPECT_EQ(form->ComponentCount(), 0);
}

// A child entry that names a control or menu item whose entry is still open
// would make it its own parent or ancestor.
class SelfNestingResourceTest : public testing::TestWithParam<const char*> {};

// The parameter is the file name without its extension. A plain TForm is enough, since no
// published fields are checked here.
TEST_P(SelfNestingResourceTest, IsAReadErrorAndLeavesTheFormEmpty) {
  TOwned<TForm> form(new TForm(nullptr));
  try {
    ReadFormResource(*form, SourcePath(std::string("tests/forms/data/") + GetParam() + ".dfm"));
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find("would become its own parent or ancestor at offset"),
              std::string::npos)
        << e.Message();
  }
  EXPECT_EQ(form->ComponentCount(), 0);
  EXPECT_EQ(form->ControlCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Resources, SelfNestingResourceTest,
                         testing::Values("panel-inside-itself", "panel-inside-its-child",
                                         "menu-item-inside-itself", "menu-item-inside-its-child"),
                         [](const auto& info) {
                           std::string name = info.param;
                           // GoogleTest does not accept hyphens in parameter names, so
                           // "panel-inside-itself" becomes "panelinsideitself".
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace

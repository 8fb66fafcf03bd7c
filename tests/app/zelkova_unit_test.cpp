#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <variant>
#include <vector>

#include "app/ZelkovaUnit.h"
#include "app/preview_watch.h"
#include "components/QVPREVFRM.h"
#include "components/qvSetPrinter.h"
#include "platform/forms/application.h"
#include "platform/forms/status_bar.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_export.h"
#include "platform/printing/printer.h"
#include "tests/support/case_name.h"
#include "tests/support/test_paths.h"

// Message boxes are collected instead of shown; the virtual printers of a
// description file stand in for the installed ones.
struct Form1Test : testing::Test {
  std::vector<std::string> messages;
  TOwned<TForm1> form;

  void UsePrinters(const std::string& file) {
    setenv("ZELKOVA_PRINTERS", SourcePath("printers/" + file).c_str(), 1);
    ReloadSpooler();
    form.reset(new TForm1(nullptr));
  }
  void SetUp() override {
    Application()->OnMessageBox = [this](const std::string& text, const std::string&, int) {
      messages.push_back(text);
      return IDOK;
    };
  }
  void TearDown() override {
    form.reset();
    Application()->OnMessageBox = nullptr;
    unsetenv("ZELKOVA_PRINTERS");
    ReloadSpooler();
  }
  void ClickButton() {
    form->Show();
    QTest::mouseClick(form->SpeedButton1->Widget(), Qt::LeftButton, {}, QPoint(10, 10));
  }
  // Clicks the button; once the modal preview shows its page, notes what it
  // shows and closes it. False when no modal preview came up.
  bool ClickButtonAndClosePreview(std::string& formName, std::string& status) {
    PreviewWatch watch(*form->qvPrev1, [&](TqvPrevForm& window) {
      formName = form->qvPrev1->FormName();
      status = window.StatusBar->Panels()->Items(0)->Text();
    });
    ClickButton();
    return watch.Seen();
  }
};

TEST_F(Form1Test, CarriesTheSettingsOfItsFormResource) {
  UsePrinters("two-printers.json");
  EXPECT_EQ(form->Name(), "Form1");
  EXPECT_EQ(form->Caption(), "Form1");
  EXPECT_EQ(form->Left(), 321);
  EXPECT_EQ(form->Top(), 108);
  EXPECT_EQ(form->ClientWidth(), 326);
  EXPECT_EQ(form->ClientHeight(), 105);
  EXPECT_EQ(form->BorderIcons(), TBorderIcons{biSystemMenu});
  EXPECT_FALSE(form->HorzScrollBar()->Visible());
  EXPECT_FALSE(form->VertScrollBar()->Visible());
  EXPECT_EQ(form->Color(), clBtnFace);
  EXPECT_EQ(form->Font()->Name(), "ＭＳ Ｐゴシック");
  EXPECT_EQ(form->Font()->Height(), -12);
  EXPECT_EQ(form->Font()->Charset(), SHIFTJIS_CHARSET);
  EXPECT_EQ(form->Position(), poMainFormCenter);
  EXPECT_FALSE(form->Scaled());

  TSpeedButton* button = form->SpeedButton1;
  EXPECT_EQ(button->Owner(), form.get());
  EXPECT_EQ(button->BoundsRect(), Bounds(72, 30, 190, 50));
  EXPECT_EQ(button->Caption(), "印刷の試験");
  EXPECT_EQ(button->OnClick.MethodName(), "SpeedButton1Click");

  TqvPrev* prev = form->qvPrev1;
  EXPECT_EQ(prev->Owner(), form.get());
  EXPECT_EQ(form->FindComponent("qvPrev1"), prev);
  EXPECT_EQ(prev->qvSetPrinter()->Name(), "Default");
  EXPECT_EQ(prev->LeftMargin(), 51);
  EXPECT_EQ(prev->TopMargin(), 51);
  EXPECT_EQ(prev->RightMargin(), 921);
  EXPECT_EQ(prev->BottomMargin(), 139);
  EXPECT_EQ(prev->Title(), "印刷プレビュー");
  EXPECT_EQ(prev->BtnOptions(), (TqvPrevBtnOptions{boPrintBtn, boZoomDownBtn, boZoomUpBtn,
                                                   boPageWholeBtn, boPageWidthBtn, boCloseBtn}));
  EXPECT_EQ(prev->FormWidth(), 853);
  EXPECT_EQ(prev->FormHeight(), 682);
  EXPECT_EQ(prev->FormPosition(), poMainFormCenter);
  EXPECT_EQ(prev->FormBorderIcons(), (TBorderIcons{biSystemMenu, biMinimize, biMaximize}));
  EXPECT_EQ(prev->Cursor(), crHourGlass);
  EXPECT_EQ(prev->DesignInfo(), (6 << 16) | 16);
}

struct ClickCase {
  const char* name;
  const char* printers;
  const char* status;
  // The paper the page is laid out on, in its printer's pixels at 600 dots
  // per inch (portrait).
  int paperWidth;
  int paperHeight;
};

class Form1Click : public Form1Test, public testing::WithParamInterface<ClickCase> {};

TEST_P(Form1Click, RecordsOnePortraitPageOfThePrintersGeometryEachTime) {
  UsePrinters(GetParam().printers);
  TqvPrev* prev = form->qvPrev1;
  for (int click = 0; click < 2; ++click) {
    std::string formName, status;
    ASSERT_TRUE(ClickButtonAndClosePreview(formName, status)) << "click " << click;
    EXPECT_EQ(formName, "qvPrevForm__qvPrev1");
    EXPECT_EQ(status, GetParam().status);
    EXPECT_EQ(prev->FormName(), "") << "closing unlinks the window";
    Application()->ProcessMessages();
    EXPECT_EQ(prev->FindComponent("qvPrevForm"), nullptr) << "closing frees the window";
    ASSERT_EQ(prev->StoredPageCount(), 1) << "click " << click;
    EXPECT_GT(prev->PageHeight(), prev->PageWidth()) << "switched to portrait";
    const TMetafile* page = prev->StoredPage(1);
    EXPECT_EQ(page->MMWidth(), prev->PageWidth() * 10);
    EXPECT_EQ(page->MMHeight(), prev->PageHeight() * 10);
    EXPECT_FALSE(page->Empty());
  }
  EXPECT_NEAR(prev->PageWidth(), GetParam().paperWidth * 254 / 600, 1);
  EXPECT_NEAR(prev->PageHeight(), GetParam().paperHeight * 254 / 600, 1);
}

INSTANTIATE_TEST_SUITE_P(Printers, Form1Click,
                         testing::Values(
                             // The printer the form was designed for.
                             ClickCase{"DesignPrinter", "two-printers.json", " Page  1/1  A4", 4960,
                                       7014},
                             // Without it, the default printer (A3 landscape by
                             // default) gets the stored portrait A4.
                             ClickCase{"DefaultPrinterForAMissingOne", "landscape-default.json",
                                       " Page  1/1  A4", 4961, 7016}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the stored test page holds, in drawing order: the frames with the pen
// they are drawn with, the texts with their font and the start of their cell.
struct TestPageContent {
  std::vector<TRect> frames;
  std::vector<PenData> framePens;
  std::vector<std::string> texts;
  std::vector<TPoint> textOrigins;
  std::vector<LOGFONTA> textFonts;
};

TestPageContent ContentOf(const TMetafile& page) {
  TestPageContent content;
  PenData pen;
  LOGFONTA font{};
  for (const MetaRecord& record : page.Records()->Records()) {
    if (auto* selected = std::get_if<SelectPenRecord>(&record)) pen = selected->pen;
    if (auto* selected = std::get_if<SelectFontRecord>(&record)) font = *selected->font;
    if (auto* frame = std::get_if<RectangleRecord>(&record)) {
      content.frames.push_back(frame->rect);
      content.framePens.push_back(pen);
    }
    if (auto* text = std::get_if<TextRecord>(&record)) {
      content.texts.push_back(text->run->text);
      content.textOrigins.push_back(text->origin);
      content.textFonts.push_back(font);
    }
  }
  return content;
}

// The click switches a landscape printer to portrait, draws both frames with
// a blue pen and puts each text, in 30-point Courier New, into its
// corner: the first flush with its frame's top-left corner, the second short
// of the second frame's left and top edges, towards its bottom-right corner.
TEST_F(Form1Test, ClickRecordsTheTestPage) {
  UsePrinters("landscape-default.json");
  form->qvPrev1->qvSetPrinter()->SetOrientation(1);
  std::string formName, status;
  ASSERT_TRUE(ClickButtonAndClosePreview(formName, status));
  TqvPrev* prev = form->qvPrev1;
  EXPECT_GT(prev->PageHeight(), prev->PageWidth()) << "switched to portrait";

  const TestPageContent content = ContentOf(*prev->StoredPage(1));
  EXPECT_EQ(content.frames,
            (std::vector<TRect>{TRect(150, 300, 870, 500), TRect(1200, 2600, 1920, 2800)}));
  for (const PenData& pen : content.framePens) EXPECT_EQ(pen.color, clBlue);
  ASSERT_EQ(content.texts, (std::vector<std::string>{"ZelkovaLT", "ZelkovaRB"}));
  for (const LOGFONTA& font : content.textFonts) {
    EXPECT_EQ(font.lfHeight, -106);
    EXPECT_STREQ(font.lfFaceName, "Courier New");
  }
  EXPECT_EQ(content.textOrigins[0], TPoint(150, 300));
  EXPECT_GT(content.textOrigins[1].X, 1200 + 50);
  EXPECT_GT(content.textOrigins[1].Y, 2600 + 50);
}

// An engine whose page is already closed when drawing starts, so the first
// drawing step raises.
class BrokenPrev : public TqvPrev {
 public:
  using TqvPrev::TqvPrev;
  int endDocs = 0;
  int previews = 0;
  void BeginDoc() override {
    TqvPrev::BeginDoc();
    TqvPrev::EndDoc();
  }
  void EndDoc() override { ++endDocs; }
  void Preview() override { ++previews; }
};

TEST_F(Form1Test, ARaisingDrawingStepStillEndsTheDocumentAndReachesTheHandler) {
  UsePrinters("two-printers.json");
  form->qvPrev1->Free();
  auto* broken = new BrokenPrev(form.get());
  form->qvPrev1 = broken;
  ClickButton();
  EXPECT_EQ(broken->endDocs, 1);
  EXPECT_EQ(broken->previews, 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(form->Visible());
  EXPECT_TRUE(form->SpeedButton1->Enabled());
}

// Without any printer the page is the one stored in the form resource.
TEST_F(Form1Test, WithoutPrintersTheClickLaysTheStoredPageOut) {
  UsePrinters("none.json");
  std::string formName, status;
  ASSERT_TRUE(ClickButtonAndClosePreview(formName, status));
  EXPECT_EQ(formName, "qvPrevForm__qvPrev1");
  EXPECT_EQ(form->qvPrev1->PageWidth(), 2099);
  EXPECT_EQ(form->qvPrev1->PageHeight(), 2969);
  EXPECT_EQ(form->qvPrev1->StoredPage(1)->MMWidth(), 20990);
  EXPECT_EQ(form->qvPrev1->StoredPage(1)->MMHeight(), 29690);
}

// The frames of the test page, in 0.1 mm from the sheet's top-left corner.
const TRect kTestPageFrames[] = {TRect(150, 300, 870, 500), TRect(1200, 2600, 1920, 2800)};

// How far the exact position lies from the stroke found in a window of the
// row y (or the column x) between from and to: 0 when a pixel of the stroke
// covers it, -1 when the window holds no stroke. A pixel covers
// [index, index + 1).
double DistanceToStroke(const QImage& image, bool alongRow, int fixed, int from, int to,
                        double exact) {
  int first = -1, last = -1;
  for (int at = std::max(from, 0); at <= to; ++at) {
    const QPoint point = alongRow ? QPoint(at, fixed) : QPoint(fixed, at);
    if (!image.rect().contains(point) || qGray(image.pixel(point)) > 127) continue;
    if (first < 0) first = at;
    last = at;
  }
  if (first < 0) return -1;
  if (exact < first) return first - exact;
  return std::max(0.0, exact - (last + 1));
}

class TestPageFrames : public Form1Test, public testing::WithParamInterface<int> {};

// Each frame edge's stroke lies within one device pixel of the exact position,
// at screen and at printer resolutions. Rows and columns are taken
// away from the texts.
TEST_P(TestPageFrames, EdgesLandWithinOnePixel) {
  UsePrinters("two-printers.json");
  std::string formName, status;
  ASSERT_TRUE(ClickButtonAndClosePreview(formName, status));
  const int dpi = GetParam();
  const QImage image = RenderMetafileToImage(*form->qvPrev1->StoredPage(1), dpi);
  const auto px = [dpi](int tenths) { return tenths * dpi / 254.0; };
  const int window = std::max(3, dpi / 50);
  for (const TRect& frame : kTestPageFrames) {
    const int row = int(px((frame.Top + frame.Bottom) / 2));
    const int column = int(px(frame == kTestPageFrames[0] ? frame.Right - 50 : frame.Left + 50));
    for (const int edge : {frame.Left, frame.Right}) {
      const double exact = px(edge);
      const double distance =
          DistanceToStroke(image, true, row, int(exact) - window, int(exact) + window, exact);
      EXPECT_GE(distance, 0) << dpi << " dpi, no ink near the vertical edge at " << edge;
      EXPECT_LE(distance, 1.0) << dpi << " dpi, vertical edge at " << edge;
    }
    for (const int edge : {frame.Top, frame.Bottom}) {
      const double exact = px(edge);
      const double distance =
          DistanceToStroke(image, false, column, int(exact) - window, int(exact) + window, exact);
      EXPECT_GE(distance, 0) << dpi << " dpi, no ink near the horizontal edge at " << edge;
      EXPECT_LE(distance, 1.0) << dpi << " dpi, horizontal edge at " << edge;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Resolutions, TestPageFrames, testing::Values(96, 150, 600),
                         [](const auto& info) { return CaseName(info.param, "dpi"); });

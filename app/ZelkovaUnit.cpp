#include "app/ZelkovaUnit.h"

#include "components/qvSetPrinter.h"
#include "platform/graphics/font_records.h"

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  SetName("Form1");
  SetBounds(321, 108, Width(), Height());
  HorzScrollBar()->SetVisible(false);
  VertScrollBar()->SetVisible(false);
  SetBorderIcons({biSystemMenu});
  SetCaption("Form1");
  SetClientWidth(326);
  SetClientHeight(105);
  SetColor(clBtnFace);
  Font()->SetCharset(SHIFTJIS_CHARSET);
  Font()->SetColor(clWindowText);
  Font()->SetHeight(-12);
  Font()->SetName("ＭＳ Ｐゴシック");
  Font()->SetStyle(0);
  FontChanged();
  SetPosition(poMainFormCenter);
  SetScaled(false);
  SetPixelsPerInch(96);

  SpeedButton1 = new TSpeedButton(this);
  SpeedButton1->SetName("SpeedButton1");
  SpeedButton1->SetParent(this);
  SpeedButton1->SetBounds(72, 30, 190, 50);
  SpeedButton1->SetCaption("印刷の試験");
  SpeedButton1->OnClick = TNotifyEvent(this, &TForm1::SpeedButton1Click, "SpeedButton1Click");

  qvPrev1 = new TqvPrev(this);
  qvPrev1->SetName("qvPrev1");
  qvPrev1->SetComponentStateFlag(csLoading, true);
  qvPrev1->SetLeftMargin(51);
  qvPrev1->SetTopMargin(51);
  qvPrev1->SetRightMargin(921);
  qvPrev1->SetBottomMargin(139);
  qvPrev1->SetHeaderMargin(0);
  qvPrev1->SetFooterMargin(0);
  qvPrev1->SetPageCount(1);
  qvPrev1->SetBtnOptions(
      {boPrintBtn, boZoomDownBtn, boZoomUpBtn, boPageWholeBtn, boPageWidthBtn, boCloseBtn});
  qvPrev1->SetTitle("印刷プレビュー");
  qvPrev1->SetCursor(crHourGlass);
  qvPrev1->SetFormLeft(20);
  qvPrev1->SetFormTop(20);
  qvPrev1->SetFormWidth(853);
  qvPrev1->SetFormHeight(682);
  qvPrev1->SetFormIconBar(true);
  qvPrev1->SetFormBorderIcons({biSystemMenu, biMinimize, biMaximize});
  qvPrev1->SetFormBorderStyle(bsSizeable);
  qvPrev1->SetFormPosition(poMainFormCenter);
  qvPrev1->SetFormCanMove(true);
  qvPrev1->SetFormCanResize(true);
  qvPrev1->SetFormWindowState(fwNormal);
  qvPrev1->SetFormStatusBar(true);
  qvPrev1->SetPaperColor(clWhite);
  qvPrev1->SetViewClip(true);
  qvPrev1->SetPrintOffsetX(0);
  qvPrev1->SetPrintOffsetY(0);
  qvPrev1->SetZoomType(ztWholePage);
  qvPrev1->SetInversePrint(false);
  qvPrev1->SetDesignInfo((6 << 16) | 16);
  qvPrev1->SetComponentStateFlag(csLoading, false);
  qvPrev1->Loaded();
}

void TForm1::SpeedButton1Click(TObject*) {
  qvPrev1->qvSetPrinter()->SetOrientation(0);
  qvPrev1->BeginDoc();
  try {
    qvPrev1->SetFontSize(30.0);
    qvPrev1->SetFontName("Courier New");
    qvPrev1->SetPenWidth(1);
    qvPrev1->SetPenColor(clBlue);
    qvPrev1->DrawRectangle(150, 870, 300, 500);
    qvPrev1->DrawTextLT(150, 870, 300, 500, "ZelkovaLT");
    qvPrev1->DrawRectangle(1200, 1920, 2600, 2800);
    qvPrev1->DrawTextRB(1200, 1920, 2600, 2800, "ZelkovaRB");
  } catch (...) {
    qvPrev1->EndDoc();
    throw;
  }
  qvPrev1->EndDoc();
  qvPrev1->Preview();
}

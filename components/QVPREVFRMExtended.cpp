// The preview window's extended view: page field, zoom box and thumbnail
// strip, and the window's hook that sets it up on every showing.
#include "components/QVPREVFRMExtended.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include "components/QVPREVFRM.h"
#include "components/QVPREVFRMExtendedPageSetup.h"
#include "components/QVPREVFRMFit.h"
#include "components/QVPREVFRMPageGrid.h"
#include "components/QVPREVFRMZoomPercent.h"
#include "components/qvPrev.h"
#include "platform/forms/application.h"
#include "platform/forms/image.h"
#include "platform/forms/panel.h"
#include "platform/forms/scroll_box.h"
#include "platform/forms/speed_button.h"

namespace {

constexpr int kBarHeight = 30;
// The zoom box's list: the two fits, then these percentages.
constexpr int kFitWholeIndex = 0;
constexpr int kFitWidthIndex = 1;
constexpr double kListedPercents[] = {50, 75, 100, 125, 150, 200, 300, 400};

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void TqvPrevForm::UpdateExtendedView() {
  if (FExtendedView) {
    FExtendedView->Free();
    FExtendedView = nullptr;
  }
  if (FPrev->ExtendedView()) FExtendedView = new TqvPrevExtendedView(*this);
}

TqvPrevExtendedView::TqvPrevExtendedView(TqvPrevForm& form) : TComponent(&form), form_(form) {
  bar_ = new TPanel(this);
  bar_->SetBevelOuter(bvNone);
  bar_->SetParent(&form);
  // Top-aligned controls are stacked by their top: below the tool bar.
  bar_->SetBounds(0, form.CoolBar1->Top() + form.CoolBar1->Height(), form.ClientWidth(),
                  kBarHeight);
  bar_->SetAlign(alTop);
  auto* barLayout = new QHBoxLayout(bar_->Widget());
  barLayout->setContentsMargins(6, 2, 6, 2);
  barLayout->addWidget(new QLabel(Text("頁")));
  pageField_ = new QLineEdit;
  pageField_->setToolTip(Text("表示する頁 (Enter で移動)"));
  pageField_->setMaximumWidth(110);
  barLayout->addWidget(pageField_);
  barLayout->addSpacing(16);
  barLayout->addWidget(new QLabel(Text("倍率")));
  zoomBox_ = new QComboBox;
  zoomBox_->setToolTip(Text("表示倍率 (実寸に対する %)"));
  zoomBox_->setEditable(true);
  zoomBox_->setInsertPolicy(QComboBox::NoInsert);
  // A typed "5" stays 5 % instead of completing to "50 %".
  zoomBox_->setCompleter(nullptr);
  zoomBox_->addItem(Text(form.PageWholeBtn->Caption()));
  zoomBox_->addItem(Text(form.PageWidthBtn->Caption()));
  for (double percent : kListedPercents) zoomBox_->addItem(Text(ZoomPercentText(percent)));
  zoomBox_->setMinimumWidth(100);
  barLayout->addWidget(zoomBox_);
  barLayout->addSpacing(16);
  layoutBox_ = new QComboBox;
  layoutBox_->setToolTip(Text("頁の並べ方"));
  for (const char* name : {"単頁", "見開き", "一覧"}) layoutBox_->addItem(Text(name));
  barLayout->addWidget(layoutBox_);
  barLayout->addSpacing(16);
  pageSetup_ = new TqvPageSetupControls(form, bar_->Widget());
  barLayout->addWidget(pageSetup_);
  barLayout->addStretch();

  stripPanel_ = new TPanel(this);
  stripPanel_->SetBevelOuter(bvNone);
  stripPanel_->SetParent(form.DisplayPanel);
  strip_ = AddGrid(stripPanel_, TqvPageGridKind::Strip, &TqvPrevExtendedView::GoToPage);
  stripPanel_->SetBounds(0, 0, strip_->sizeHint().width(), form.DisplayPanel->Height());
  stripPanel_->SetAlign(alLeft);
  // Facing pages and the overview share the page view's place; one of them
  // shows at a time, instead of the scroll box.
  gridPanel_ = new TPanel(this);
  gridPanel_->SetBevelOuter(bvNone);
  gridPanel_->SetVisible(false);
  gridPanel_->SetParent(form.DisplayPanel);
  gridPanel_->SetAlign(alClient);
  facing_ = AddGrid(gridPanel_, TqvPageGridKind::Facing, &TqvPrevExtendedView::GoToPage);
  overview_ =
      AddGrid(gridPanel_, TqvPageGridKind::Overview, &TqvPrevExtendedView::OverviewPageChosen);

  // What the controls run raises the window's events: an exception goes to
  // the application's handler, as from a tool button.
  QObject::connect(pageField_, &QLineEdit::returnPressed, [this] {
    CallHandler(&form_, [this] { EnterPageText(pageField_->text().toStdString()); });
  });
  QObject::connect(zoomBox_, &QComboBox::activated,
                   [this](int index) { CallHandler(&form_, [=, this] { ChooseZoom(index); }); });
  QObject::connect(zoomBox_->lineEdit(), &QLineEdit::returnPressed, [this] {
    CallHandler(&form_, [this] { EnterZoomText(zoomBox_->currentText().toStdString()); });
  });
  QObject::connect(layoutBox_, &QComboBox::activated, [this](int index) {
    CallHandler(&form_, [=, this] { SetLayout(TqvPageLayout(index)); });
  });
  ViewChanged();
}

// The bar's widgets are deleted later; the page set-up controls stop
// watching the printer-setup button now.
TqvPrevExtendedView::~TqvPrevExtendedView() { delete pageSetup_; }

TqvPageGrid* TqvPrevExtendedView::AddGrid(TPanel* panel, TqvPageGridKind kind,
                                          void (TqvPrevExtendedView::*chosen)(int)) {
  auto* grid = new TqvPageGrid(*form_.FPrev, kind);
  grid->OnPageChosen = [this, chosen](int page) {
    CallHandler(&form_, [=, this] { (this->*chosen)(page); });
  };
  if (!panel->Widget()->layout()) {
    auto* layout = new QVBoxLayout(panel->Widget());
    layout->setContentsMargins(0, 0, 0, 0);
  }
  panel->Widget()->layout()->addWidget(grid);
  return grid;
}

void TqvPrevExtendedView::SetLayout(TqvPageLayout layout) {
  layout_ = layout;
  layoutBox_->setCurrentIndex(int(layout));
  facing_->setVisible(layout == TqvPageLayout::Facing);
  overview_->setVisible(layout == TqvPageLayout::Overview);
  form_.ScrollBox1->SetVisible(layout == TqvPageLayout::Single);
  gridPanel_->SetVisible(layout != TqvPageLayout::Single);
  // The overview holds what the strip would show; the zoom is the single
  // page's and does nothing to the grids.
  stripPanel_->SetVisible(layout != TqvPageLayout::Overview);
  zoomBox_->setEnabled(layout == TqvPageLayout::Single);
  // The grid shown gets its size now, so that the current page is scrolled
  // into a view of the right size.
  gridPanel_->Widget()->layout()->activate();
  // The hidden page view missed the window's resizes: a fit is made again,
  // as a resize makes it.
  if (layout == TqvPageLayout::Single) form_.FormResize(&form_);
  ViewChanged();
}

void TqvPrevExtendedView::OverviewPageChosen(int page) {
  GoToPage(page);
  SetLayout(TqvPageLayout::Single);
}

void TqvPrevExtendedView::GoToPage(int page) {
  TCustomqvPrev* prev = form_.FPrev;
  const int current = prev->FCurrentPage;
  const int count = prev->FPageCount;
  if (page < 1 || page > count || page == current) return;
  if (page == 1)
    form_.FirstPageBtnClick(&form_);
  else if (page == count)
    form_.LastPageBtnClick(&form_);
  else if (page == current - 1)
    form_.PriorPageBtnClick(&form_);
  else if (page == current + 1)
    form_.NextPageBtnClick(&form_);
  else {
    prev->FCurrentPage = page;
    form_.DisplayPage();
  }
}

void TqvPrevExtendedView::FitWholePage() { form_.PageWholeBtnClick(&form_); }

void TqvPrevExtendedView::FitPageWidth() { form_.PageWidthBtnClick(&form_); }

// As a zoom step: the zoom type becomes ztOther, both scroll bars show, the
// image keeps its current top-left corner and both zoom buttons are usable.
void TqvPrevExtendedView::ZoomToPercent(double percent) {
  const int width = WidthForZoomPercent(percent, DocPageWidth(), ScreenDotsPerInch());
  if (!form_.Image1->Visible() || width <= 0) return;
  form_.FPrev->SetZoomType(ztOther);
  form_.ScrollBox1->HorzScrollBar()->SetVisible(true);
  form_.ScrollBox1->VertScrollBar()->SetVisible(true);
  form_.PlaceImage({form_.Image1->Left(), form_.Image1->Top(), width,
                    HeightForWidth(form_.FPrev->GetDocPageAspect(), width)});
  form_.PlaceFrame();
  Application()->ProcessMessages();
  form_.SetButtonEnabled(form_.ZoomDownBtn, true);
  form_.SetButtonEnabled(form_.ZoomUpBtn, true);
}

double TqvPrevExtendedView::CurrentZoomPercent() const {
  return ZoomPercent(form_.Image1->Width(), DocPageWidth(), ScreenDotsPerInch());
}

void TqvPrevExtendedView::EnterPageText(const std::string& text) {
  if (const std::optional<int> page = ParsePageNumber(text, form_.FPrev->FPageCount))
    GoToPage(*page);
  ViewChanged();
}

void TqvPrevExtendedView::EnterZoomText(const std::string& text) {
  // The value shown is rounded: taking it again would move the zoom.
  if (text == ZoomPercentText(CurrentZoomPercent())) return;
  if (const std::optional<double> percent = ParseZoomPercent(text)) ZoomToPercent(*percent);
  ViewChanged();
}

void TqvPrevExtendedView::ChooseZoom(int index) {
  if (index == kFitWholeIndex)
    FitWholePage();
  else if (index == kFitWidthIndex)
    FitPageWidth();
  else if (index > kFitWidthIndex && index - 2 < int(std::size(kListedPercents)))
    ZoomToPercent(kListedPercents[index - 2]);
  ViewChanged();
}

void TqvPrevExtendedView::ViewChanged() {
  const TCustomqvPrev* prev = form_.FPrev;
  const bool shown = form_.Image1->Visible();
  pageField_->setText(shown ? Text(PageFieldText(prev->FCurrentPage, prev->FPageCount))
                            : QString());
  zoomBox_->setEditText(shown ? Text(ZoomPercentText(CurrentZoomPercent())) : QString());
  for (TqvPageGrid* grid : {strip_, facing_, overview_}) {
    grid->SetDocument(shown ? prev->StoredPageCount() : 0, prev->GetDocPageAspect());
    grid->SetCurrentPage(shown ? prev->FCurrentPage : 0);
  }
  pageSetup_->ShowOrientation();
}

double TqvPrevExtendedView::ScreenDotsPerInch() const {
  const QScreen* screen = form_.Widget()->screen();
  return screen ? screen->physicalDotsPerInchX() : 96.0;
}

int TqvPrevExtendedView::DocPageWidth() const {
  const TCustomqvPrev* prev = form_.FPrev;
  return prev->DocPageWidth() > 0 ? prev->DocPageWidth() : prev->PageWidth();
}

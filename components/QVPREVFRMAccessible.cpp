// The names by which assistive technology announces the preview window's
// page view. The tool buttons are named by their captions and described by
// their hints, the status bar by its text (control_accessibility.h).
#include <QWidget>

#include "components/QVPREVFRM.h"
#include "platform/forms/image.h"
#include "platform/forms/scroll_box.h"

void TqvPrevForm::NameViewForAccessibility() {
  ScrollBox1->Widget()->setAccessibleName(QStringLiteral("頁の表示"));
  Image1->Widget()->setAccessibleName(QStringLiteral("頁"));
}

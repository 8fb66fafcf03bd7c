/*
 * Works the main window through its public click handlers and pumps the message queue before
 * looking at the result. The first check that fails returns 1 at once, before anything is printed
 * and before the window is closed.
 */
#include "headless_run.h"

#include <QDir>
#include <QWidget>
#include <iostream>

#include "components/qvSetPrinter.h"
#include "main_window.h"
#include "platform/forms/application.h"
#include "platform/graphics/font_aliases.h"

int RunHeadless(TMainWindow& window, const std::string& pictureFolder) {
  std::cout << "font aliases: " << FontAliasesPath() << "\n";
  window.PreviewButtonClick(&window);
  Application()->ProcessMessages();
  TForm* preview = window.Report->PreviewWindow();
  // The main window is checked too, since the preview must open beside it and not replace it.
  if (!preview || !preview->Visible() || !window.Visible()) {
    std::cerr << "zelkova_example: the preview window did not open beside the main window\n";
    return 1;
  }
  window.Report->ShowPage(2);
  Application()->ProcessMessages();
  std::cout << "preview: " << window.Report->StoredPageCount() << " pages, showing page "
            << window.Report->CurrentPage() << "\n";
  // Saving a picture does not create missing folders, so the folder has to exist first.
  QDir().mkpath(QString::fromStdString(pictureFolder));
  const QString picture = QString::fromStdString(pictureFolder) + "/preview.png";
  if (!static_cast<QWidget*>(preview->Handle())->grab().save(picture, "PNG")) {
    std::cerr << "zelkova_example: cannot write " << picture.toStdString() << "\n";
    return 1;
  }
  std::cout << "preview picture: " << picture.toStdString() << "\n";
  window.PrintButtonClick(&window);
  std::cout << "printed pages 2-3 on " << window.Report->qvSetPrinter()->PrinterName() << "\n";
  window.Close();
  Application()->ProcessMessages();
  return 0;
}

/*
 * Drives the form without a user and collects the paths of the files in the order they are
 * written. The main form is saved first; then the click blocks in the modal preview, whose window
 * and pages are saved from the watch's callback, and the document is stored last. A preview that
 * shows no page ends the run with an exception.
 */
#include "app/headless_demo.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <iostream>

#include "app/ZelkovaUnit.h"
#include "app/preview_watch.h"
#include "components/QVPREVFRM.h"
#include "platform/classes/exceptions.h"
#include "platform/forms/application.h"
#include "platform/graphics/emf_writer.h"
#include "platform/graphics/metafile_export.h"

// An empty TMPDIR counts as unset, so the folder falls back to /tmp/zelkova-demo.
std::string HeadlessDemoFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/zelkova-demo";
}

static std::string SaveWidget(QWidget* widget, const std::string& path) {
  if (!widget->grab().save(QString::fromStdString(path), "PNG"))
    throw EWriteError("Cannot write " + path);
  return path;
}

std::vector<std::string> RunHeadlessDemo(TForm1& form, const std::string& folder) {
  if (!QDir().mkpath(QString::fromStdString(folder)))
    throw EWriteError("Cannot create the folder " + folder);
  // Answers each box with OK at once, so none waits for a user. The handler stays installed after
  // the run.
  Application()->OnMessageBox = [](const std::string& text, const std::string& caption, int) {
    std::cerr << "[" << caption << "] " << text << "\n";
    return IDOK;
  };
  std::vector<std::string> written;
  form.Show();
  Application()->ProcessMessages();
  written.push_back(SaveWidget(form.Widget(), folder + "/main-form.png"));

  // The click ends in the modal preview; the watch saves the window and the
  // rendered pages while the window is open (closing it ends the rendering
  // size), then closes it.
  TqvPrev& prev = *form.qvPrev1;
  // Has to exist before the click, which returns only once the modal preview closes.
  PreviewWatch watch(prev, [&](TqvPrevForm& window) {
    written.push_back(SaveWidget(window.Widget(), folder + "/preview-window.png"));
    for (int page = 1; page <= prev.StoredPageCount(); ++page) {
      const std::string base = folder + "/page-" + std::to_string(page);
      const TMetafile& rendered = *prev.RenderPage(page);
      SaveMetafileToPng(rendered, base + ".png", 150);
      SaveMetafileToPdf(rendered, base + ".pdf");
      SaveMetafileToEmf(rendered, base + ".emf");
      for (const char* kind : {".png", ".pdf", ".emf"}) written.push_back(base + kind);
    }
  });
  CallHandler(form.SpeedButton1, [&form] { form.SpeedButton1->Click(); });
  Application()->ProcessMessages();
  // Still false when the watch gave up on a window without a page, or when no modal preview
  // opened.
  if (!watch.Seen()) throw EInvalidOperation("The preview window did not show the test page");
  written.push_back(folder + "/document.zdoc");
  prev.SaveDocumentToFile(written.back());
  return written;
}

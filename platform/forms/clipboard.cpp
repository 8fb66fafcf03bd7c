/*
 * Moves graphics to and from Qt's clipboard. Assign picks PageData or BitmapData by the dynamic
 * type of the source; each fills a QMimeData that is handed over only when complete. HasFormat and
 * GetBitmap keep no state and ask the clipboard anew on each call, so they also see what other
 * programs put there. SystemClipboard is the common way in and throws when Qt has no clipboard to
 * give.
 */
#include "platform/forms/clipboard.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/emf_writer.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_export.h"

namespace {

const QString kSvgType = QStringLiteral("image/svg+xml");
const QString kPdfType = QStringLiteral("application/pdf");
// Office and drawing programs ask for the enhanced metafile under either name.
const QString kEmfTypes[] = {QStringLiteral("image/x-emf"), QStringLiteral("image/emf")};
// Programs that paste only bitmaps get the page at a screen resolution.
constexpr int kPageImageDpi = 96;

QClipboard& SystemClipboard() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) throw EInvalidOperation("There is no clipboard");
  return *clipboard;
}

// The exporters write to a path, so the page goes through a file in folder and comes back as
// bytes.
QByteArray ReadExport(const TMetafile& metafile, const QTemporaryDir& folder, const char* name,
                      void (*save)(const TMetafile&, const std::string&)) {
  const QString path = folder.filePath(QString::fromLatin1(name));
  save(metafile, path.toStdString());
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw EWriteError("Cannot read back " + path.toStdString());
  return file.readAll();
}

std::unique_ptr<QMimeData> PageData(const TMetafile& metafile) {
  if (metafile.Empty()) throw EInvalidGraphic("Cannot copy an empty metafile");
  // Must live until both exports are read back, since its destructor deletes the folder with its
  // files.
  QTemporaryDir folder;
  if (!folder.isValid()) throw EWriteError("Cannot create a temporary folder for the page");
  auto data = std::make_unique<QMimeData>();
  data->setData(kSvgType, ReadExport(metafile, folder, "page.svg", SaveMetafileToSvg));
  data->setData(kPdfType, ReadExport(metafile, folder, "page.pdf", SaveMetafileToPdf));
  const QByteArray emf = MetafileToEmf(metafile);
  for (const QString& type : kEmfTypes) data->setData(type, emf);
  // Because of this image a copied metafile also answers to CF_BITMAP and CF_DIB, and GetBitmap
  // can load it.
  data->setImageData(RenderMetafileToImage(metafile, kPageImageDpi));
  return data;
}

std::unique_ptr<QMimeData> BitmapData(const TBitmap& bitmap) {
  if (bitmap.Empty()) throw EInvalidGraphic("Cannot copy an empty bitmap");
  auto data = std::make_unique<QMimeData>();
  data->setImageData(bitmap.Image());
  return data;
}

}  // namespace

void TClipboard::Clear() { SystemClipboard().clear(); }

void TClipboard::Assign(const TPersistent* source) {
  std::unique_ptr<QMimeData> data;
  if (auto* metafile = dynamic_cast<const TMetafile*>(source))
    data = PageData(*metafile);
  else if (auto* bitmap = dynamic_cast<const TBitmap*>(source))
    data = BitmapData(*bitmap);
  // Reached for a null source as well as for an unsupported type, since dynamic_cast gives null
  // for both. The base class decides what happens then.
  if (!data) {
    TPersistent::Assign(source);
    return;
  }
  // The Qt clipboard takes ownership of the data, hence release.
  SystemClipboard().setMimeData(data.release());
}

bool TClipboard::HasFormat(uint16_t format) const {
  const QMimeData* data = SystemClipboard().mimeData();
  if (!data) return false;
  switch (format) {
    case CF_TEXT:
      return data->hasText();
    case CF_BITMAP:
    case CF_DIB:
      return data->hasImage();
    case CF_ENHMETAFILE:
      return data->hasFormat(kSvgType);
    case CF_PICTURE:
      return data->hasImage() || data->hasFormat(kSvgType);
    default:
      return false;
  }
}

void TClipboard::GetBitmap(TBitmap& bitmap) const {
  const QImage image = SystemClipboard().image();
  // QClipboard::image returns a null image when there is none to read; bitmap is left untouched in
  // that case.
  if (image.isNull()) throw EInvalidGraphic("Unsupported clipboard format");
  bitmap.SetImage(image);
}

TClipboard* Clipboard() {
  // Built on the first call and shared by all callers.
  static TClipboard clipboard;
  return &clipboard;
}

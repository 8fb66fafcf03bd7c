/*
 * Parses a JSON printer description into a PrinterFile and raises EPrinter at the first problem,
 * so no partial result is returned. ReadPrinterFile loads the document and hands each entry of its
 * printer list to ReadPrinter. The order there matters: the resolution is read before the papers,
 * whose size limits depend on it, and papers and bins before the defaults, which must name listed
 * codes. Members are fetched through Reader objects, which carry the path to their JSON object so
 * that an error can say where it arose.
 */
#include "platform/printing/virtual/printer_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>
#include <set>

#include "platform/classes/exceptions.h"

namespace {

constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
constexpr int kMaxPrinters = 1000;
constexpr int kMaxEntries = 1000;
// Keeps pixel sizes well inside an int: a 3 m sheet at 9600 dpi is 30000 * 9600 / 254 = 1133858
// pixels long.
constexpr int kMaxDpi = 9600;
// Sheets up to 3 m at the printer's resolution keep dmPaperLength in 16 bits.
constexpr int kMaxSheetTenthMm = 30000;

// A JSON number that is an integer: finite and without a fraction. Checked
// before any conversion, so that a huge value never reaches one.
bool IsWholeNumber(double value) { return std::isfinite(value) && std::trunc(value) == value; }

// Reads members of one JSON object and names the offending one in errors.
class Reader {
 public:
  Reader(const std::string& file, QJsonObject object, std::string where)
      : file_(file), object_(std::move(object)), where_(std::move(where)) {}

  // It does not return, so the checks below can go on to use a value right after testing it,
  // without an else branch.
  [[noreturn]] void Fail(const std::string& member, const std::string& problem) const {
    throw EPrinter("Printer file " + file_ + ": " + Path(member) + ": " + problem);
  }

  // Nested readers build up dotted paths: member code of the third paper of the first printer
  // becomes printers[0].papers[2].code.
  std::string Path(const std::string& member) const {
    return where_.empty() ? member : where_ + "." + member;
  }

  bool Has(const char* member) const { return object_.contains(member); }

  // A missing member reads as an undefined value, which is not a number, so it fails like a wrong
  // type. This is what makes a member read with Int required.
  int Int(const char* member, int low, int high) const {
    const QJsonValue value = object_.value(member);
    if (!value.isDouble()) Fail(member, "must be a number");
    return Bounded(member, value.toDouble(), low, high);
  }

  // The fallback covers only an absent member. One that is present with a wrong type, null
  // included, still fails.
  int IntOr(const char* member, int fallback, int low, int high) const {
    return Has(member) ? Int(member, low, high) : fallback;
  }

  // A number, or a string in decimal or 0x-prefixed hexadecimal.
  uint32_t Flags(const char* member) const {
    const QJsonValue value = object_.value(member);
    // A plain number stops at 2147483647 because Bounded takes int limits. Flags with the top bit
    // set have to be written as a string, such as 0x80000000.
    if (value.isDouble()) return uint32_t(Bounded(member, value.toDouble(), 0, INT32_MAX));
    if (!value.isString()) Fail(member, "must be a number or a hexadecimal string");
    bool ok = false;
    // Base 0 takes the base from the prefix, so 0x10 gives 16 and 10 gives 10.
    const qulonglong flags = value.toString().toULongLong(&ok, 0);
    if (!ok || flags > 0xFFFFFFFFull) Fail(member, "is not a 32-bit number");
    return uint32_t(flags);
  }

  std::string Text(const char* member, size_t maxBytes) const {
    const QJsonValue value = object_.value(member);
    if (!value.isString()) Fail(member, "must be a string");
    // The text becomes UTF-8 here, so maxBytes counts bytes and not characters: a kana of three
    // bytes uses up three.
    const std::string text = value.toString().toStdString();
    if (text.empty()) Fail(member, "must not be empty");
    // JSON can carry an escaped NUL, which would cut a name short where it is handed out as a
    // zero-terminated string, as EnumPrintersA does.
    if (text.find('\0') != std::string::npos) Fail(member, "must not hold a NUL character");
    if (text.size() > maxBytes)
      Fail(member, "is longer than " + std::to_string(maxBytes) + " bytes");
    return text;
  }

  bool Bool(const char* member) const {
    if (!Has(member)) return false;
    const QJsonValue value = object_.value(member);
    if (!value.isBool()) Fail(member, "must be true or false");
    return value.toBool();
  }

  QJsonArray Array(const char* member) const {
    const QJsonValue value = object_.value(member);
    if (!value.isArray()) Fail(member, "must be a list");
    if (value.toArray().size() > kMaxEntries) Fail(member, "has too many entries");
    return value.toArray();
  }

  Reader Object(const char* member) const {
    const QJsonValue value = object_.value(member);
    if (!value.isObject()) Fail(member, "must be an object");
    return Reader(file_, value.toObject(), Path(member));
  }

  Reader Element(const QJsonArray& array, const char* member, int index) const {
    const std::string path = std::string(member) + "[" + std::to_string(index) + "]";
    if (!array.at(index).isObject()) Fail(path, "must be an object");
    return Reader(file_, array.at(index).toObject(), Path(path));
  }

 private:
  // The conversion to int comes last, when the value is known to be whole and in range, and is
  // therefore exact. 2.5 fails the first test and 1e300 the range.
  int Bounded(const char* member, double value, int low, int high) const {
    if (!IsWholeNumber(value) || value < low || value > high)
      Fail(member,
           "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return int(value);
  }

  // A reference and not a copy: the caller's path string must outlive this Reader and the nested
  // ones made from it.
  const std::string& file_;
  QJsonObject object_;
  std::string where_;
};

// Sizes and margins are in device pixels, so the 3 m limit is scaled by the resolution on each
// axis: at 600 dpi a side may reach 30000 * 600 / 254 = 70866 pixels.
PaperModel ReadPaper(const Reader& in, int dpiX, int dpiY) {
  PaperModel paper;
  paper.code = uint16_t(in.Int("code", 1, 65535));
  paper.name = in.Text("name", 64);
  paper.width = in.Int("width", 1, int64_t(kMaxSheetTenthMm) * dpiX / 254);
  paper.height = in.Int("height", 1, int64_t(kMaxSheetTenthMm) * dpiY / 254);
  if (in.Has("margins")) {
    const QJsonArray margins = in.Array("margins");
    if (margins.size() != 4) in.Fail("margins", "must hold four numbers: left, top, right, bottom");
    int values[4];
    for (int i = 0; i < 4; ++i) {
      const double value = margins.at(i).toDouble(-1);
      if (!margins.at(i).isDouble() || value < 0 || !IsWholeNumber(value))
        in.Fail("margins", "must hold whole numbers of at least 0");
      // The clamp keeps the conversion within int. A value that large is still refused by the area
      // check below, since no accepted sheet comes near 1e9 pixels.
      values[i] = int(std::min(value, 1e9));
    }
    paper.marginLeft = values[0];
    paper.marginTop = values[1];
    paper.marginRight = values[2];
    paper.marginBottom = values[3];
    // Opposite margins must leave at least one pixel between them: on a sheet 4960 wide, 2480 and
    // 2480 fail while 2480 and 2479 pass.
    if (int64_t(values[0]) + values[2] >= paper.width ||
        int64_t(values[1]) + values[3] >= paper.height)
      in.Fail("margins", "leave no printable area");
  }
  return paper;
}

BinModel ReadBin(const Reader& in) {
  BinModel bin;
  // Codes start at 1, which leaves 0 free to mean no bin in ReadDefaults and in the job's sidecar.
  bin.code = uint16_t(in.Int("code", 1, 65535));
  bin.name = in.Text("name", 24);
  return bin;
}

// Without a "defaults" object the first listed paper and bin apply, and the other fields keep the
// initial values of DefaultSettings.
DefaultSettings ReadDefaults(const Reader& printer, const PrinterModel& model) {
  DefaultSettings d;
  // front() needs a paper to be there; ReadPrinter rejects an empty list before it calls this.
  d.paper = model.papers.front().code;
  d.bin = model.bins.empty() ? 0 : model.bins.front().code;
  if (!printer.Has("defaults")) return d;
  const Reader in = printer.Object("defaults");
  d.orientation = int16_t(in.IntOr("orientation", 1, 1, 2));
  if (in.Has("paper")) {
    d.paper = uint16_t(in.Int("paper", 1, 65535));
    bool listed = false;
    for (const PaperModel& paper : model.papers) listed = listed || paper.code == d.paper;
    if (!listed) in.Fail("paper", "is not one of the printer's papers");
  }
  if (in.Has("bin")) {
    d.bin = uint16_t(in.Int("bin", 1, 65535));
    bool listed = false;
    // On a printer without bins this loop finds nothing, so naming a default bin there is an
    // error.
    for (const BinModel& bin : model.bins) listed = listed || bin.code == d.bin;
    if (!listed) in.Fail("bin", "is not one of the printer's bins");
  }
  d.copies = int16_t(in.IntOr("copies", 1, 1, 9999));
  d.color = int16_t(in.IntOr("color", 1, 1, 2));
  d.duplex = int16_t(in.IntOr("duplex", 1, 1, 3));
  d.ttOption = int16_t(in.IntOr("ttOption", 1, 1, 4));
  d.collate = int16_t(in.IntOr("collate", 0, 0, 1));
  return d;
}

PrinterModel ReadPrinter(const Reader& in) {
  PrinterModel model;
  model.name = in.Text("name", 511);
  if (in.Has("port")) model.port = in.Text("port", 511);
  model.hidden = in.Bool("hidden");
  const Reader resolution = in.Object("resolution");
  model.dpiX = resolution.Int("x", 1, kMaxDpi);
  model.dpiY = resolution.Int("y", 1, kMaxDpi);
  model.fields = in.Flags("fields");
  // The limit is 65535 - 8 = 65527, so that the value plus eight bytes still fits in 16 bits.
  model.driverExtra = uint16_t(in.IntOr("driverExtra", 0, 0, 65535 - int(sizeof(uint64_t))));
  model.driverVersion = int16_t(in.IntOr("driverVersion", 1, 0, 32767));

  const QJsonArray papers = in.Array("papers");
  if (papers.isEmpty()) in.Fail("papers", "must list at least one paper");
  std::set<int> codes;
  for (int i = 0; i < papers.size(); ++i) {
    model.papers.push_back(ReadPaper(in.Element(papers, "papers", i), model.dpiX, model.dpiY));
    if (!codes.insert(model.papers.back().code).second)
      in.Fail("papers[" + std::to_string(i) + "].code", "is listed twice");
  }
  if (in.Has("bins")) {
    const QJsonArray bins = in.Array("bins");
    // Paper and bin codes are checked for duplicates separately, so a bin may have the same code
    // as a paper.
    codes.clear();
    for (int i = 0; i < bins.size(); ++i) {
      model.bins.push_back(ReadBin(in.Element(bins, "bins", i)));
      if (!codes.insert(model.bins.back().code).second)
        in.Fail("bins[" + std::to_string(i) + "].code", "is listed twice");
    }
  }
  model.defaults = ReadDefaults(in, model);
  return model;
}

QJsonObject ReadDocument(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly))
    throw EPrinter("Printer file " + path + ": cannot be opened (" +
                   file.errorString().toStdString() + ")");
  if (file.size() > kMaxFileBytes) throw EPrinter("Printer file " + path + ": is too large");
  // Asks for one byte more than allowed, so that a source whose size() told too little, such as a
  // pipe or a growing file, is still caught by the next check.
  const QByteArray bytes = file.read(kMaxFileBytes + 1);
  if (bytes.size() > kMaxFileBytes) throw EPrinter("Printer file " + path + ": is too large");
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError)
    throw EPrinter("Printer file " + path + ": not valid JSON at offset " +
                   std::to_string(error.offset) + " (" + error.errorString().toStdString() + ")");
  if (!document.isObject()) throw EPrinter("Printer file " + path + ": must hold a JSON object");
  return document.object();
}

}  // namespace

PrinterFile ReadPrinterFile(const std::string& path) {
  const Reader root(path, ReadDocument(path), "");
  const QJsonArray printers = root.Array("printers");
  if (printers.size() > kMaxPrinters) root.Fail("printers", "has too many entries");
  PrinterFile result;
  std::set<std::string> names;
  for (int i = 0; i < printers.size(); ++i) {
    const Reader printer = root.Element(printers, "printers", i);
    result.printers.push_back(ReadPrinter(printer));
    // Printers are looked up by name, so two must not share one. The comparison is by bytes: names
    // that differ only in case count as different.
    if (!names.insert(result.printers.back().name).second)
      printer.Fail("name", "is used by another printer");
    if (printer.Bool("default")) {
      // An empty defaultPrinter can stand for "none marked yet" because Text refuses empty names.
      if (!result.defaultPrinter.empty()) printer.Fail("default", "is set on two printers");
      result.defaultPrinter = result.printers.back().name;
    }
  }
  // For an empty printer list the name stays empty, as there is no first printer to take.
  if (result.defaultPrinter.empty() && !result.printers.empty())
    result.defaultPrinter = result.printers.front().name;
  if (root.Has("jobDirectory")) {
    const QString folder = QString::fromStdString(root.Text("jobDirectory", 4096));
    // filePath leaves an absolute folder as it is and joins a relative one to the file's own:
    // conf/list.json with "out" gives conf/out. The folder is neither checked nor created here.
    result.jobDirectory =
        QFileInfo(QString::fromStdString(path)).dir().filePath(folder).toStdString();
  }
  return result;
}

// Job folders that hold links: a finished job is written inside its folder
// under a name no entry has, never through a symbolic link, and a folder that
// is not a plain directory is refused, the job's PDF then kept in the user's
// own folder. Every case is run on both file back ends (the built-in PDF
// printer and the virtual printers).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "platform/classes/exceptions.h"
#include "platform/printing/builtin/builtin_spooler.h"
#include "platform/printing/printer.h"
#include "tests/printing/printer_env.h"

namespace {

enum class Backend { Builtin, Virtual };

// The places a case prepares: the job folder (not made yet), a folder
// outside it holding "victim" with the text "keep", and the names the job
// would take first.
struct Places {
  QString jobs;
  QString outside;
  QString pdf;      // "<stem>.pdf"
  QString sidecar;  // "<stem>.json"; the built-in printer writes none
};

void Link(const QString& target, const QString& link) {
  ASSERT_EQ(symlink(target.toUtf8().constData(), link.toUtf8().constData()), 0)
      << link.toStdString();
}

void MakeJobFolder(const Places& at) { ASSERT_TRUE(QDir().mkpath(at.jobs)); }

struct LinkCase {
  const char* name;
  std::function<void(const Places&)> prepare;
  bool refused;  // EndDoc raises EPrinter
};

const LinkCase kCases[] = {
    {"DanglingLinkHasThePdfName",
     [](const Places& at) {
       MakeJobFolder(at);
       Link(at.outside + "/new.pdf", at.jobs + "/" + at.pdf);
     },
     false},
    {"LinkToAFileHasThePdfName",
     [](const Places& at) {
       MakeJobFolder(at);
       Link(at.outside + "/victim", at.jobs + "/" + at.pdf);
     },
     false},
    {"DanglingLinkHasTheSidecarName",
     [](const Places& at) {
       MakeJobFolder(at);
       Link(at.outside + "/new.json", at.jobs + "/" + at.sidecar);
     },
     false},
    {"FolderIsALinkToAFolder", [](const Places& at) { Link(at.outside, at.jobs); }, true},
    {"FolderIsADanglingLink", [](const Places& at) { Link(at.outside + "/missing", at.jobs); },
     true},
    {"FolderIsAFile",
     [](const Places& at) {
       QFile file(at.jobs);
       ASSERT_TRUE(file.open(QIODevice::WriteOnly));
     },
     true},
};

struct JobLinkParam {
  Backend backend;
  const LinkCase* linkCase;
};

void PrintTo(const JobLinkParam& p, std::ostream* out) {
  *out << (p.backend == Backend::Builtin ? "Builtin" : "Virtual") << p.linkCase->name;
}

// Entries of a folder, links (dangling ones too) included, sorted.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(
      QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name);
}

bool IsPlainFile(const QString& path) {
  struct stat info {};
  return lstat(path.toUtf8().constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Points the chosen back end at Jobs; undelivered jobs are kept under Data.
class JobBackend {
 public:
  JobBackend(Backend backend, const QString& jobs, const QString& data)
      : dataHome_("XDG_DATA_HOME", data.toStdString()) {
    if (backend == Backend::Virtual) {
      folder_.emplace("ZELKOVA_JOB_DIR", jobs.toStdString());
      printers_ =
          std::make_unique<ScopedPrinters>(SourcePath("tests/printing/data/job-printers.json"));
    } else {
      folder_.emplace("ZELKOVA_PDF_DIR", jobs.toStdString());
      noFile_.emplace("ZELKOVA_PRINTERS", std::nullopt);
      noScheduler_.emplace("CUPS_SERVER", (data + "/no-scheduler.sock").toStdString());
      ReloadSpooler();
    }
  }
  ~JobBackend() { ReloadSpooler(); }

 private:
  ScopedVariable dataHome_;
  std::optional<ScopedVariable> folder_, noFile_, noScheduler_;
  std::unique_ptr<ScopedPrinters> printers_;
};

void PrintOneJob() {
  Printer()->SetTitle("T");
  Printer()->BeginDoc();
  Printer()->EndDoc();
}

// Runs the case in Root; Root/outside is checked to be untouched.
void RunCase(const JobLinkParam& p, const QString& root) {
  const bool builtin = p.backend == Backend::Builtin;
  const QString stem = builtin ? "T" : "Sheet Printer - T";
  const Places at{root + "/jobs", root + "/outside", stem + ".pdf", stem + ".json"};
  ASSERT_TRUE(QDir().mkpath(at.outside));
  {
    QFile victim(at.outside + "/victim");
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("keep");
  }
  p.linkCase->prepare(at);
  JobBackend backend(p.backend, at.jobs, root + "/data");

  if (p.linkCase->refused) {
    // The finished document is kept in the user's own folder, and the error
    // says where.
    std::string error;
    try {
      PrintOneJob();
      ADD_FAILURE() << "the job was delivered";
    } catch (const EPrinter& e) {
      error = e.Message();
    }
    const QString printer = builtin ? kBuiltinPrinterName : "Sheet Printer";
    const QString kept = root + "/data/zelkova/kept-jobs/" + printer + " - T.pdf";
    EXPECT_TRUE(IsPlainFile(kept));
    EXPECT_TRUE(Contents(kept).startsWith("%PDF"));
    EXPECT_NE(error.find("kept as " + kept.toStdString()), std::string::npos) << error;
  } else {
    ASSERT_NO_THROW(PrintOneJob());
    const QString written = at.jobs + "/" + stem + " (2)";
    EXPECT_TRUE(IsPlainFile(written + ".pdf"));
    EXPECT_TRUE(Contents(written + ".pdf").startsWith("%PDF"));
    EXPECT_EQ(IsPlainFile(written + ".json"), !builtin);
  }
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_EQ(Entries(at.outside), QStringList{"victim"});
  EXPECT_EQ(Contents(at.outside + "/victim"), "keep");
}

std::vector<JobLinkParam> AllParams() {
  std::vector<JobLinkParam> params;
  for (const LinkCase& c : kCases) {
    params.push_back({Backend::Virtual, &c});
    // The built-in printer writes no sidecar, so that name does not move it.
    if (std::string(c.name) != "DanglingLinkHasTheSidecarName")
      params.push_back({Backend::Builtin, &c});
  }
  return params;
}

class JobFolderLinks : public ::testing::TestWithParam<JobLinkParam> {};

TEST_P(JobFolderLinks, NothingIsWrittenOutsideTheFolder) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  RunCase(GetParam(), root.path());
}

INSTANTIATE_TEST_SUITE_P(Cases, JobFolderLinks, ::testing::ValuesIn(AllParams()),
                         [](const auto& info) {
                           std::ostringstream name;
                           PrintTo(info.param, &name);
                           return name.str();
                         });

// A job folder on another file system than the temporary PDF: the file is
// copied in, still without following the link.
TEST(JobFolderLinksAcrossFileSystems, DanglingLinkIsNotFollowed) {
  struct stat temp {
  }, shm{};
  if (stat(QDir::tempPath().toUtf8().constData(), &temp) != 0 || stat("/dev/shm", &shm) != 0 ||
      temp.st_dev == shm.st_dev)
    GTEST_SKIP() << "needs /dev/shm on another file system than the temporary folder";
  QTemporaryDir root("/dev/shm/zelkova-links-XXXXXX");
  ASSERT_TRUE(root.isValid());
  RunCase({Backend::Virtual, &kCases[0]}, root.path());
}

}  // namespace

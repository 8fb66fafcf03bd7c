// Interoperability with the Free Pascal classes unit: a peer program
// (interop/interop.pas) reads the streams we write and writes one for us.
// Runs only where the fpc compiler is installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/classes/memory_stream.h"
#include "platform/classes/object_text.h"
#include "platform/classes/published_properties.h"
#include "tests/classes/stream_bytes.h"
#include "tests/support/test_paths.h"

namespace {

// Both string members are plain std::string; the tag each gets in the stream follows from its
// text. Title in the first test has 7 characters in 21 UTF-8 bytes, not fewer than the 14 bytes of
// its UTF-16 form, so it goes out wide, while an ASCII Caption does not.
class TInteropWidget : public TComponent {
 public:
  ZELKOVA_CLASS_NAME(TInteropWidget)
  using TComponent::TComponent;
  int Count = 0;
  std::string Caption;
  std::string Title;
  bool Flag = false;
  int Mode = 0;
  int Options = 0;
  double Ratio = 0;
};

// Nothing refers to this constant by name: building it at program start registers the class, which
// ReadComponent(nullptr) needs to create a widget from the class name in the peer's stream. A
// name's place in its list is its value, so Mode 1 is imTwo and Options 0b110 is ioItalic with
// ioUnderline.
[[maybe_unused]] const auto kInteropWidget =
    PublishedProperties<TInteropWidget>("TInteropWidget", "TComponent")
        .Integer("Count", &TInteropWidget::Count, &TInteropWidget::Count, noDefault)
        .String("Caption", &TInteropWidget::Caption, &TInteropWidget::Caption)
        .String("Title", &TInteropWidget::Title, &TInteropWidget::Title)
        .Boolean("Flag", &TInteropWidget::Flag, &TInteropWidget::Flag, noDefault)
        .Enumeration("Mode", &TInteropWidget::Mode, &TInteropWidget::Mode,
                     {"imOne", "imTwo", "imThree"}, noDefault)
        .Set("Options", &TInteropWidget::Options, &TInteropWidget::Options,
             {"ioBold", "ioItalic", "ioUnderline"}, noDefault)
        .Float("Ratio", &TInteropWidget::Ratio, &TInteropWidget::Ratio);

// Merges stderr into the returned text, so that complaints of the compiler or the peer show up in
// a failed check. The exit status is dropped; callers judge by the text or by a file that should
// exist. If popen fails, the result is empty.
std::string RunCommand(const std::string& command) {
  std::string output;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  std::array<char, 512> buffer;
  while (pipe && fgets(buffer.data(), int(buffer.size()), pipe.get())) output += buffer.data();
  return output;
}

class FreePascalPeer : public testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp, but TearDown still runs; dir_ is empty then, which is why
    // TearDown tests it before deleting.
    if (std::system("command -v fpc >/dev/null 2>&1") != 0) GTEST_SKIP() << "fpc not installed";
    dir_ = std::filesystem::temp_directory_path() / ("zelkova-interop-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    // Runs for each test of the fixture. -FE and -FU send the program and the unit files to the
    // temporary directory, which keeps the source tree unchanged.
    const std::string log = RunCommand("fpc -Mobjfpc -FE" + dir_.string() + " -FU" + dir_.string() +
                                       " " + SourcePath("tests/classes/interop/interop.pas"));
    peer_ = (dir_ / "interop").string();
    ASSERT_TRUE(std::filesystem::exists(peer_)) << log;
  }
  void TearDown() override {
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
  std::string peer_;
};

TEST_F(FreePascalPeer, ReadsOurStreamAndItsText) {
  TOwned<TInteropWidget> widget(new TInteropWidget(nullptr));
  widget->SetName("W1");
  widget->Count = 2969;
  widget->Caption = "Canon MF4570dn";
  widget->Title = "印刷プレビュー";  // a wide string, tag 0x12
  widget->Flag = true;
  widget->Mode = 2;
  widget->Options = 0b101;
  widget->Ratio = 0.1;
  TMemoryStream(ComponentBytes(widget.get())).SaveToFile(Path("ours.bin"));
  EXPECT_EQ(RunCommand(peer_ + " read " + Path("ours.bin")),
            "Name=W1 Count=2969 Caption=Canon MF4570dn Title=印刷プレビュー Flag=True Mode=2 "
            "Options=5 Ratio=0.1000\n");

  // The peer's text form of our stream parses back into our bytes' values.
  RunCommand(peer_ + " to-text " + Path("ours.bin") + " " + Path("ours.txt"));
  TMemoryStream text;
  text.LoadFromFile(Path("ours.txt"));
  TMemoryStream binary;
  ObjectTextToBinary(text, binary);
  // The conversion wrote up to the end of the stream, so reading has to start over from 0.
  binary.SetPosition(0);
  TOwned<TInteropWidget> back(new TInteropWidget(nullptr));
  binary.ReadComponent(back.get());
  EXPECT_EQ(back->Count, 2969);
  EXPECT_EQ(back->Title, "印刷プレビュー");
  EXPECT_EQ(back->Options, 0b101);
  // Compared exactly, not within a tolerance: the peer's decimal text must carry enough digits to
  // give back the same double.
  EXPECT_EQ(back->Ratio, 0.1);
}

TEST_F(FreePascalPeer, WeReadThePeersStream) {
  RunCommand(peer_ + " write " + Path("peer.bin"));
  TMemoryStream stream;
  stream.LoadFromFile(Path("peer.bin"));
  // With no instance passed in, the class name in the stream decides what is created; the cast
  // below checks that it was this class.
  TOwned<TComponent> root(stream.ReadComponent(nullptr));
  auto* widget = dynamic_cast<TInteropWidget*>(root.get());
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->Name(), "Peer1");
  EXPECT_EQ(widget->Count, -200);
  EXPECT_EQ(widget->Caption, "Canon 自動");
  EXPECT_TRUE(widget->Flag);
  EXPECT_EQ(widget->Mode, 1);
  EXPECT_EQ(widget->Options, 0b110);
  EXPECT_EQ(widget->Ratio, 2.5);
  stream.SetPosition(0);
  EXPECT_EQ(TextToBinary(BinaryToText(stream.Bytes())), stream.Bytes());
}

}  // namespace

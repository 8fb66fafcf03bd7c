#include "platform/graphics/metafile_records.h"

#include <algorithm>
#include <array>
#include <cstring>

const char* RecordKindName(const MetaRecord& record) {
#define ZELKOVA_RECORD_NAME(Kind) #Kind
#define ZELKOVA_RECORD_COMMA() ,
  static const char* const kNames[] = {
      ZELKOVA_METAFILE_RECORDS(ZELKOVA_RECORD_NAME, ZELKOVA_RECORD_COMMA)};
#undef ZELKOVA_RECORD_COMMA
#undef ZELKOVA_RECORD_NAME
  return kNames[record.index()];
}

namespace {

bool SameValue(const LOGFONTA& a, const LOGFONTA& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameValue(const TextRun& a, const TextRun& b) {
  return a.options == b.options && a.rect == b.rect && a.text == b.text;
}

// The last few payloads of a kind handed out, the most recent first. They are
// held until newer ones take their places, so that comparing costs no
// reference counting.
template <class T>
class RecentPayloads {
 public:
  // The recent payload equal to Value, which becomes the most recent, or a new
  // one, which takes the place of the least recent.
  std::shared_ptr<const T> Payload(T&& value) {
    for (size_t i = 0; i < recent_.size(); ++i) {
      if (recent_[i] && SameValue(*recent_[i], value)) {
        std::rotate(recent_.begin(), recent_.begin() + i, recent_.begin() + i + 1);
        return recent_.front();
      }
    }
    std::rotate(recent_.rbegin(), recent_.rbegin() + 1, recent_.rend());
    recent_.front() = std::make_shared<const T>(std::move(value));
    return recent_.front();
  }

 private:
  std::array<std::shared_ptr<const T>, 4> recent_;
};

RecentPayloads<LOGFONTA>& RecentFonts() {
  thread_local RecentPayloads<LOGFONTA> fonts;
  return fonts;
}

RecentPayloads<TextRun>& RecentTexts() {
  thread_local RecentPayloads<TextRun> texts;
  return texts;
}

}  // namespace

std::shared_ptr<const LOGFONTA> FontPayload(const LOGFONTA& font) {
  return RecentFonts().Payload(LOGFONTA(font));
}

TextRecord::TextRecord(TPoint at, std::string text, unsigned options, const TRect& rect)
    : origin(at), run(RecentTexts().Payload(TextRun{std::move(text), options, rect})) {}

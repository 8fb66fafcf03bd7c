#include "platform/graphics/metafile_records.h"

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

// The last few payloads of a kind handed out. They are held until newer ones
// take their places, so that comparing costs no reference counting.
template <class T>
class RecentPayloads {
 public:
  // The recent payload equal to Value, or null.
  const std::shared_ptr<const T>* Find(const T& value) const {
    for (const std::shared_ptr<const T>& earlier : recent_)
      if (earlier && SameValue(*earlier, value)) return &earlier;
    return nullptr;
  }
  void Share(std::shared_ptr<const T>& payload) {
    if (!payload) return;
    for (const std::shared_ptr<const T>& earlier : recent_) {
      if (earlier == payload) return;
      if (earlier && SameValue(*earlier, *payload)) {
        payload = earlier;
        return;
      }
    }
    Keep(payload);
  }
  // The recent payload equal to Value, or a new one, which is kept.
  std::shared_ptr<const T> Payload(T&& value) {
    if (const std::shared_ptr<const T>* earlier = Find(value)) return *earlier;
    auto payload = std::make_shared<const T>(std::move(value));
    Keep(payload);
    return payload;
  }

 private:
  void Keep(const std::shared_ptr<const T>& payload) {
    recent_[next_] = payload;
    next_ = (next_ + 1) % recent_.size();
  }

  std::array<std::shared_ptr<const T>, 4> recent_;
  size_t next_ = 0;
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

void SharePayloads(std::vector<MetaRecord>& records) {
  RecentPayloads<LOGFONTA>& fonts = RecentFonts();
  RecentPayloads<TextRun>& texts = RecentTexts();
  for (MetaRecord& record : records) {
    if (auto* font = std::get_if<SelectFontRecord>(&record))
      fonts.Share(font->font);
    else if (auto* text = std::get_if<TextRecord>(&record))
      texts.Share(text->run);
  }
}

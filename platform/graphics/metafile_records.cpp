#include "platform/graphics/metafile_records.h"

const char* RecordKindName(const MetaRecord& record) {
#define ZELKOVA_RECORD_NAME(Kind) #Kind
#define ZELKOVA_RECORD_COMMA() ,
  static const char* const kNames[] = {
      ZELKOVA_METAFILE_RECORDS(ZELKOVA_RECORD_NAME, ZELKOVA_RECORD_COMMA)};
#undef ZELKOVA_RECORD_COMMA
#undef ZELKOVA_RECORD_NAME
  return kNames[record.index()];
}

TextRecord::TextRecord(TPoint at, std::string text, unsigned options, const TRect& rect)
    : origin(at), run(std::make_shared<const TextRun>(TextRun{std::move(text), options, rect})) {}

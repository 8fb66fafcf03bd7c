// TComponent's part in component streams, and the component-stream
// operations of TStream.
#include "platform/classes/component.h"
#include "platform/classes/reader.h"
#include "platform/classes/stream.h"
#include "platform/classes/writer.h"

// Left and Top are the two halves of one 32-bit DesignInfo, Left in the low 16 bits and Top in the
// high 16: Left 10 and Top 20 make 0x0014000A. A half that is zero is not written.
void TComponent::DefineProperties(TFiler& filer) {
  TPersistent::DefineProperties(filer);
  const uint32_t info = uint32_t(DesignInfo());
  const auto left = [this] { return uint16_t(uint32_t(DesignInfo())); };
  const auto top = [this] { return uint16_t(uint32_t(DesignInfo()) >> 16); };
  filer.DefineProperty(
      "Left",
      [this, top](TReader& reader) {
        // Replaces the low half and takes the high one from the current DesignInfo, so the two
        // properties may be read in either order. The cast to uint16_t keeps a negative number
        // from spilling into Top.
        SetDesignInfo(int32_t(uint32_t(top()) << 16 | uint16_t(reader.ReadInteger())));
      },
      [left](TWriter& writer) { writer.WriteInteger(left()); }, uint16_t(info) != 0);
  filer.DefineProperty(
      "Top",
      [this, left](TReader& reader) {
        SetDesignInfo(int32_t(uint32_t(uint16_t(reader.ReadInteger())) << 16 | left()));
      },
      [top](TWriter& writer) { writer.WriteInteger(top()); }, (info >> 16) != 0);
}

void TComponent::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  // A component that is not the root reports nothing; the root passes on just those of its
  // components that have no parent.
  if (root != this) return;
  for (int i = 0; i < ComponentCount(); ++i)
    if (!Components(i)->HasParent()) proc(Components(i));
}

TComponent* TStream::ReadComponent(TComponent* instance) {
  TReader reader(*this);
  return reader.ReadRootComponent(instance);
}

void TStream::WriteComponent(TComponent* instance) {
  TWriter writer(*this);
  writer.WriteRootComponent(instance);
}

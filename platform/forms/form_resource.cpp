/*
 * Turns resource text into a binary component stream and reads that into an existing form.
 * ReadFormResource loads the file and passes its text to ReadFormText. Conversion comes before any
 * change to the form, so a syntax error leaves it untouched; a failure during reading is undone by
 * FreeAddedComponents.
 */
#include "platform/forms/form_resource.h"

#include <QFile>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/classes/class_registry.h"
#include "platform/classes/exceptions.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/object_text.h"
#include "platform/classes/reader.h"
#include "platform/forms/form.h"

namespace {

// Form resources are small; anything larger is not one.
constexpr qint64 kMaxResourceSize = 16 * 1024 * 1024;

std::vector<TComponent*> OwnedComponents(const TComponent& owner) {
  std::vector<TComponent*> components;
  for (int i = 0; i < owner.ComponentCount(); ++i) components.push_back(owner.Components(i));
  return components;
}

// Frees what the failed read added to the form, newest first, and clears the
// fields that pointed at it.
void FreeAddedComponents(TForm& form, const std::vector<TComponent*>& before) {
  const TClassInfo& info = ClassInfoOf(form);
  for (int i = form.ComponentCount() - 1; i >= 0; --i) {
    TComponent* component = form.Components(i);
    if (std::find(before.begin(), before.end(), component) != before.end()) continue;
    // The field is looked up by the component's name, so it must be cleared while the component
    // still exists.
    if (const TPublishedField* field = info.FindField(component->Name()))
      field->assign(form, nullptr);
    component->Free();
    // Freeing one component may remove others too. If five shrink to three at i = 4, i becomes 3
    // and the loop's decrement continues at 2, the last one left.
    i = std::min(i, form.ComponentCount());
  }
}

}  // namespace

void ReadFormResource(TForm& form, const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) throw EFOpenError("Form resource " + path + " not found");
  if (file.size() > kMaxResourceSize) throw EReadError("Form resource " + path + " is too large");
  const QByteArray text = file.readAll();
  ReadFormText(form, text.toStdString());
}

void ReadFormText(TForm& form, const std::string& text) {
  TStringStream source(text);
  TMemoryStream binary;
  ObjectTextToBinary(source, binary);
  // Writing left the position at the end; the reader has to start at the first byte.
  binary.Seek(0, soBeginning);

  const std::vector<TComponent*> before = OwnedComponents(form);
  const bool designing = form.ComponentState().Contains(csDesigning);
  form.SetDesigning(false);
  try {
    TReader reader(binary);
    reader.ReadRootComponent(&form);
  } catch (...) {
    FreeAddedComponents(form, before);
    form.SetDesigning(designing);
    throw;
  }
  form.SetDesigning(designing);
}

/*
 * Writes a small form to a memory stream and reads it back, checking a number, a non-ASCII string
 * and a working event handler.
 */
#include <gtest/gtest.h>

#include "platform/classes/memory_stream.h"
#include "tests/classes/sample_components.h"

TEST(ComponentStreamSmoke, RoundTrip) {
  TOwned<TSampleForm> form(new TSampleForm(nullptr));
  form->SetName("Form1");
  auto* w = new TSampleWidget(form.get());
  w->SetName("Widget1");
  w->SetCount(5);
  w->Caption = "自動";
  w->OnChange = TNotifyEvent(form.get(), &TSampleForm::WidgetChange, "WidgetChange");
  w->SetBuddy(w);
  TMemoryStream s;
  s.WriteComponent(form.get());
  // Writing leaves the position after the component, so the read needs it back at the start.
  s.SetPosition(0);
  TOwned<TComponent> back(s.ReadComponent(nullptr));
  auto* f = dynamic_cast<TSampleForm*>(back.get());
  ASSERT_TRUE(f);
  ASSERT_TRUE(f->Widget1);
  EXPECT_EQ(f->Widget1->Count(), 5);
  EXPECT_EQ(f->Widget1->Caption, "自動");
  f->Widget1->OnChange(nullptr);
  EXPECT_EQ(f->calls.size(), 1u);
}

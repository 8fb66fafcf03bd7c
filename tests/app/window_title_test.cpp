// The test form's caption from its form resource is its window title.
#include <gtest/gtest.h>

#include <QWidget>

#include "app/ZelkovaUnit.h"

namespace {

TEST(Form1Title, IsTheCaptionOfItsFormResource) {
  TOwned<TForm1> form(new TForm1(nullptr));
  EXPECT_EQ(form->Caption(), "Form1");
  EXPECT_EQ(form->Widget()->windowTitle(), "Form1");
}

}  // namespace

// Restacking controls among their siblings in one go.
#pragma once

#include <vector>

class TControl;

struct TStackStep {
  TControl* control;
  bool front;  // BringToFront, else SendToBack
};

// Applies the steps in turn, as BringToFront and SendToBack would; when the
// order they give is the one the siblings already have, nothing is moved
// (so nothing is repainted).
void StackControls(const std::vector<TStackStep>& steps);

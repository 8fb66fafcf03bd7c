/*
 * Runs the registration function of each class family once per process, in the initializer of a
 * function-local static that later calls skip.
 */
#include "platform/forms/property_tables.h"

void RegisterFormClasses() {
  [[maybe_unused]] static const bool registered = [] {
    RegisterGraphicsProperties();
    RegisterControlProperties();
    RegisterFormProperties();
    RegisterSpeedButtonProperties();
    RegisterStatusBarProperties();
    RegisterPanelProperties();
    RegisterScrollBoxProperties();
    RegisterImageProperties();
    RegisterShapeProperties();
    RegisterMenuProperties();
    RegisterDialogProperties();
    return true;
  }();
}

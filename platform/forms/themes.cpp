/*
 * Holds the single theme switch, created on first use.
 */
#include "platform/forms/themes.h"

TThemeServices* ThemeServices() {
  static TThemeServices services;
  return &services;
}

// The visual-theme switch of the platform, reached through ThemeServices().
// Themes are on by default (the program asks for themed controls); the flag
// is settable so that code depending on it can be run both ways.
#pragma once

class TThemeServices {
 public:
  bool ThemesEnabled() const { return enabled_; }
  void SetThemesEnabled(bool enabled) { enabled_ = enabled; }

 private:
  bool enabled_ = true;
};

TThemeServices* ThemeServices();

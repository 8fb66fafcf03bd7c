// The program's headless demonstration (Zelkova --headless-demo): it starts
// like the program, clicks the test button itself, writes PNG pictures of the
// main form, of the modal preview window the click opens (then closes it) and
// of the recorded page (150 dpi, with PDF and EMF files of it), then the
// recorded document as a document file (document.zdoc, which tools/
// page_export reads), into a folder ($TMPDIR/zelkova-demo by default),
// prints their paths and ends. Message boxes are written to the
// standard error stream instead of being shown.
#pragma once

#include <string>
#include <vector>

class TForm1;

// Runs the demonstration on the created main form; returns the files written.
std::vector<std::string> RunHeadlessDemo(TForm1& form, const std::string& folder);
// The folder the demonstration writes to.
std::string HeadlessDemoFolder();

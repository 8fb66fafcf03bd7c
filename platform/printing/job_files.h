// Where the file back ends put a finished job: a file name made from the
// job's title, and a move of the PDF into a folder under a name no other file
// has. The name keeps the title's text but none of its power over the path:
// path separators and control characters become '_', leading dots are
// dropped (no hidden files, no "." or ".."), and long titles are cut at a
// character boundary so that the name fits the file system.
#pragma once

#include <string>

// The file-name stem for a title ("Untitled" when nothing is left of it).
std::string JobFileStem(const std::string& title);

// Makes Folder (and its parents) when missing, then moves the file at Source
// into it as "<stem>.pdf", or "<stem> (2).pdf", "<stem> (3).pdf", ... when
// taken. With a Sidecar extension (".json") a name counts as taken also when
// the stem with that extension exists, so that the caller can write its
// sidecar beside the PDF. Returns the new path without its ".pdf"; raises
// EPrinter when the folder cannot be made or the file not moved.
std::string MovePdfIntoFolder(const std::string& source, const std::string& folder,
                              const std::string& stem, const std::string& sidecar = "");

// Where the file back ends put a finished job: a file name made from the
// job's title, and a move of the PDF into a folder under a name no other file
// has. The name keeps the title's text but none of its power over the path:
// path separators and control characters become '_', leading dots are
// dropped (no hidden files, no "." or ".."), and long titles are cut at a
// character boundary so that the name fits the file system.
//
// Folders other users can write to are expected (the virtual printers' default
// folder is a shared temporary one), so the move never follows a symbolic
// link and never replaces an entry: the folder itself must be a directory,
// not a link to one, and every file is created relative to the folder's
// descriptor, exclusively.
#pragma once

#include <optional>
#include <string>

// The file-name stem for a title ("Untitled" when nothing is left of it).
std::string JobFileStem(const std::string& title);

// A file written beside the PDF under the same stem, such as "<stem>.json".
struct SidecarFile {
  std::string extension;
  std::string text;
};

// Makes Folder (and its parents) when missing, then moves the file at Source
// into it as "<stem>.pdf", or "<stem> (2).pdf", "<stem> (3).pdf", ... when an
// entry of that name exists (a dangling link counts). With a Sidecar the
// stem must be free for both files, and the sidecar is written beside the
// PDF. Returns the new path without its ".pdf"; raises EPrinter when the
// folder is not a directory or cannot be made, or a file not written.
std::string MovePdfIntoFolder(const std::string& source, const std::string& folder,
                              const std::string& stem,
                              const std::optional<SidecarFile>& sidecar = std::nullopt);

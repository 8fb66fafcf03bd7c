// A finished job that its back end could not take is not thrown away: its PDF
// goes to the user's own folder of kept jobs, and the error that reaches the
// caller says where it is.
#pragma once

#include <string>

// "$XDG_DATA_HOME/zelkova/kept-jobs", or "~/.local/share/zelkova/kept-jobs".
std::string KeptJobFolder();

// Moves the job's PDF at Pdf (when it is still there) into KeptJobFolder()
// under the stem of Name, and returns Reason followed by where the document
// is now, or why it could not be kept.
std::string KeepUndeliveredJob(const std::string& pdf, const std::string& name,
                               const std::string& reason);

#pragma once

#include <string>

namespace zomel {

// The program's start procedure: prepares the shared tables and texts, reads the
// diagnostics settings, opens the log, creates the sign model and the main window, and shows
// the main window behind the splash.
void Main();

// The log's name in the temporary folder, where no "Logfile" setting names another.
inline constexpr const char* kLogName = "ZB.tmp";

// The log path start-up chooses for a "Logfile" setting (empty: the temporary folder's
// kLogName).
std::string ChooseLogPath(const std::string& logfile, const std::string& tempFolder);

}  // namespace zomel

// run_log -- the run log, opened for this run's block of lines.
#pragma once

namespace annotator {

/// Opens SIZETAGS.LOG for appending on the log's file number, line by line,
/// so that an ending run leaves every line it logged. A log an earlier run
/// left cut inside a line gets a line end first, so this run's block starts
/// on a line of its own.
void open_run_log();

}  // namespace annotator

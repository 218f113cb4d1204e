// standard_streams -- descriptors 0, 1 and 2 always lead somewhere harmless.
#pragma once

namespace platform {

/// Opens /dev/null on each of standard input, output and error that is
/// closed, so that no file opened later takes their place (a child reading
/// "its input" would read a work file). Call before opening anything else.
void open_missing_standard_streams();

}  // namespace platform

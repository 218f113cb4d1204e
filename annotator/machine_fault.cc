// machine_fault -- the words for a link this machine could not measure.
#include "annotator/machine_fault.h"

namespace annotator {

std::string machine_fault_text(MachineFault fault) {
  // The console's code page is Latin-1: \xdf is sharp s, \xfc u-umlaut.
  switch (fault) {
    case MachineFault::no_folder:
      return "kein Arbeitsordner f\xfcr die Messung anlegbar";
    case MachineFault::no_memory:
      return "zu wenig Speicher f\xfcr die Messung";
    default:
      return "pagefetch lie\xdf sich nicht starten (keine Prozesse, kein Speicher oder "
             "keine Dateien mehr frei)";
  }
}

}  // namespace annotator

// machine_fault -- the words for a link this machine could not measure.
#include "annotator/machine_fault.h"

#include "common/exchange_files.h"

namespace annotator {

std::string machine_fault_text(MachineFault fault) {
  // The console's code page is Latin-1: \xdf is sharp s, \xfc u-umlaut, \xe4 a-umlaut.
  switch (fault) {
    case MachineFault::no_folder:
      return "kein Arbeitsordner f\xfcr die Messung anlegbar";
    case MachineFault::no_memory:
      return "zu wenig Speicher f\xfcr die Messung";
    case MachineFault::child_killed:
      return "pagefetch wurde von au\xdf"
             "en beendet (etwa bei Speichermangel)";
    case MachineFault::fetcher_unwritten:
      return "pagefetch konnte seine Ergebnisdateien nicht schreiben (Datentr\xe4"
             "ger voll oder Name belegt)";
    default:
      return "pagefetch lie\xdf sich nicht starten (keine Prozesse, kein Speicher oder "
             "keine Dateien mehr frei)";
  }
}

MachineFault fetcher_fault(const platform::ChildResult& end) {
  switch (end.end) {
    case platform::ChildEnd::exited:
      return end.code == common::kFetcherUnwrittenExit ? MachineFault::fetcher_unwritten
                                                       : MachineFault::none;
    case platform::ChildEnd::killed:
      return MachineFault::child_killed;
    default:
      // A run that ends or stops reports no more links: any fault will do.
      return MachineFault::no_child;
  }
}

}  // namespace annotator

// usage -- what `sizetags --help` and `sizetags --version` print.
#include "annotator/usage.h"

#include <string>

#include "annotator/version.h"
#include "common/info_request.h"

namespace annotator {

namespace {

// In the console's code page, as every other text of the program: Latin-1.
constexpr const char* kUsage =
    "Aufruf: sizetags SEITE\n"
    "        sizetags --help | -h | --version\n"
    "\n"
    "Setzt in die HTML-Seite SEITE die Gr\xf6\xdf"
    "en der verlinkten Dateien ein. Der\n"
    "Platzhalter ist der Text zwischen <mb> und </mb>; jede Zeile, die ihn und\n"
    "einen Link (\" href=\" mit \"://\" im Ziel) enth\xe4lt, bekommt an seiner Stelle die\n"
    "Gr\xf6\xdf"
    "e der Datei: http und https misst pagefetch, ftp der eigene FTP-Client.\n"
    "Alle Argumente zusammen, klein geschrieben, sind der Name der Seite (auch mit\n"
    "Pfad); die Seite selbst bleibt unver\xe4ndert.\n"
    "\n"
    "Gelesen: SEITE; wahlweise SIZETAGS.FNT (Zeile 1 steht vor, Zeile 2 nach jeder\n"
    "Gr\xf6\xdf"
    "e).\n"
    "Geschrieben, im aktuellen Ordner:\n"
    "  SIZETAGS.OUT  die Seite mit den Gr\xf6\xdf"
    "en (CR LF, mit Hinweiszeile am Ende)\n"
    "  SIZETAGS.LOG  das Protokoll; es w\xe4"
    "chst von Lauf zu Lauf\n"
    "  SEITE.bytes   eine Kopie der Seite\n"
    "  sizetags.dat, unix2dos.out, SIZETAGS.NUL, SIZETAGS.FTP, SIZETAGS.TMP und\n"
    "  pagefetch.*: Arbeitsdateien; sie d\xfcrfen gel\xf6scht werden und geh\xf6ren nicht\n"
    "  auf die Website.\n"
    "\n"
    "Umgebung:\n"
    "  SIZETAGS_PARALLEL  wie viele Links zugleich gemessen werden (1: nacheinander)\n"
    "  SIZETAGS_FTP_CONNECT_TIMEOUT_MS, SIZETAGS_FTP_IDLE_TIMEOUT_MS,\n"
    "  SIZETAGS_FTP_SESSION_TIMEOUT_MS  Zeitgrenzen des FTP-Clients (Millisekunden)\n"
    "  SIZETAGS_FTP_TRANSCRIPT_LIMIT_BYTES, SIZETAGS_FTP_REPLY_LINE_LIMIT_BYTES\n"
    "                     Gr\xf6\xdf"
    "engrenzen des FTP-Clients (Bytes)\n"
    "  SIZETAGS_RETRY_WAIT_MS  wie lange ein Lauf insgesamt auf Retry-After eines\n"
    "                     Hosts wartet (Millisekunden)\n"
    "  PAGEFETCH_*, SSL_CERT_FILE, SSL_CERT_DIR  gehen an pagefetch (pagefetch --help)\n"
    "\n"
    "Exit-Code 0, auch ohne Seite oder Platzhalter; 1, wenn eine Datei des Laufs\n"
    "nicht geschrieben werden konnte; 128 + Signal nach einem Signal.\n"
    "Handbuch: man sizetags (in den Quellen man/sizetags.1)\n";

}  // namespace

void print_usage() {
  common::print_info(kUsage);
}

void print_version() {
  common::print_info(
      (std::string("sizetags Version ") + kVersion + " vom 20. Dezember 2006.").c_str());
}

}  // namespace annotator

// usage -- what `sizetags --help` and `sizetags --version` print.
#include "annotator/usage.h"

#include <string>

#include "annotator/version.h"
#include "common/info_request.h"

namespace annotator {

namespace {

// In Latin-1, as every other text of the program; the console shows it in
// UTF-8 on a UTF-8 locale.
constexpr const char* kUsage =
    "Aufruf: sizetags SEITE\n"
    "        sizetags --help | -h | --version\n"
    "\n"
    "Setzt in die HTML-Seite SEITE die Gr\xf6\xdf"
    "en der verlinkten Dateien ein. Der\n"
    "Platzhalter ist der Text zwischen <mb> und </mb>; jeder Platzhalter, neben dem\n"
    "ein Link (<a href> mit \"://\" im Ziel, relativ mit einer Basis) steht, bekommt\n"
    "an seiner Stelle die Gr\xf6\xdf"
    "e der Datei: http und https misst pagefetch, ftp der\n"
    "eigene FTP-Client.\n"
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
    "  SIZETAGS_PARALLEL  wie viele Links zugleich gemessen werden (1: nacheinander;\n"
    "                     sonst 6 je Server der Seite, 64 bis 256)\n"
    "  SIZETAGS_PER_HOST  wie viele davon h\xf6"
    "chstens an einen Server gehen (1 bis 64,\n"
    "                     sonst 6, an einen FTP-Server 2)\n"
    "  SIZETAGS_FTP_CONNECT_TIMEOUT_MS, SIZETAGS_FTP_IDLE_TIMEOUT_MS,\n"
    "  SIZETAGS_FTP_SESSION_TIMEOUT_MS  Zeitgrenzen des FTP-Clients (Millisekunden)\n"
    "  SIZETAGS_FTP_TRANSCRIPT_LIMIT_BYTES, SIZETAGS_FTP_REPLY_LINE_LIMIT_BYTES\n"
    "                     Gr\xf6\xdf"
    "engrenzen des FTP-Clients (Bytes)\n"
    "  SIZETAGS_BASE      Adresse (http, https, ftp), gegen die relative Links der\n"
    "                     Seite gelesen werden, wo die Seite kein <base href> hat\n"
    "  SIZETAGS_RETRY_WAIT_MS  wie lange ein Lauf insgesamt auf einen besch\xe4"
    "ftigten\n"
    "                     Host wartet (Millisekunden)\n"
    "  SIZETAGS_RUN_RETRY_WAIT_MS  wie lange ein Lauf insgesamt auf alle\n"
    "                     besch\xe4"
    "ftigten Hosts wartet (Millisekunden)\n"
    "  PAGEFETCH_*, SSL_CERT_FILE, SSL_CERT_DIR  gehen an pagefetch (pagefetch --help)\n"
    "\n"
    "Konsole: Ist der Zeichensatz der Locale (LC_ALL, LC_CTYPE, LANG) UTF-8, kommen\n"
    "die Texte von SIZETAGS und die der Seite (Linkziele, Platzhalter, aus der\n"
    "Kodierung der Seite) in UTF-8; sonst, auch ohne Locale, wie immer: Latin-1 und\n"
    "die Bytes der Seite. Die Dateien bleiben in jedem Fall Byte f\xfcr Byte gleich.\n"
    "Eine Statuszeile zeigt nur ein Terminal, solange die Seite auf einen Link wartet.\n"
    "\n"
    "Gr\xf6\xdf"
    "en aktuell halten: die Seite mit den Platzhaltern ist das Original;\n"
    "SIZETAGS.OUT wird ver\xf6"
    "ffentlicht. Nach jeder \xc4nderung der Dateien das\n"
    "Original erneut angeben, nicht SIZETAGS.OUT.\n"
    "\n"
    "Exit-Code 0, wenn SIZETAGS.OUT geschrieben ist; 1 ohne Seite, ohne Platzhalter,\n"
    "bei einer Arbeitsdatei als Seite, wenn eine Datei des Laufs nicht geschrieben\n"
    "werden konnte, der Ordner nicht gesperrt werden konnte, dieser Rechner einen\n"
    "Link nicht messen konnte oder pagefetch fehlt; 128 + Signal nach einem Signal.\n"
    "Handbuch: man sizetags (in den Quellen man/sizetags.1)\n";

}  // namespace

// Hands over one constant text, with nothing filled in at run time. The file names, variable
// names, defaults and exit codes in it are typed out by hand, so a change to one of them
// elsewhere, such as a work file renamed in the list of work_files.cc, shows up here only when
// kUsage is edited too.
void print_usage() {
  // kUsage is cut into pieces after some escapes because a \x escape takes in every hex digit that
  // follows it. "\xdf" followed directly by "en" would be read as the single value 0xdfe, too
  // large for a char, so the literal is closed and reopened before the "e". In "ver\xe4ndert" the
  // "n" is no hex digit and no cut is needed. Keep to this when rewording: a letter a to f or a
  // digit right after an escape needs a new literal.
  common::print_info(kUsage);
}

// Unlike the usage text, this one is put together at each call, since the number comes from
// kVersion; the words and the day around it are fixed here and do not follow a change of kVersion.
void print_version() {
  // Starting from a std::string makes each + join text, as two char pointers cannot be added. The
  // joined string is a temporary that lives until the end of this statement, so the pointer from
  // c_str() holds for the length of the call; kept in a variable for a later statement, it would
  // dangle.
  common::print_info(
      (std::string("sizetags Version ") + kVersion + " vom 20. Dezember 2006.").c_str());
}

}  // namespace annotator

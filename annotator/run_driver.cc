// run_driver -- one whole sizetags run, from the banner to the page copy.
#include "annotator/run_driver.h"

#include <chrono>
#include <memory>
#include <string_view>
#include <utility>

#include "annotator/console_page_text.h"
#include "annotator/credit_note.h"
#include "annotator/file_numbers.h"
#include "annotator/link_line.h"
#include "annotator/measure_ahead.h"
#include "annotator/measurer.h"
#include "annotator/page_base.h"
#include "annotator/page_links.h"
#include "annotator/placeholder_discovery.h"
#include "annotator/pool_size.h"
#include "annotator/run_log.h"
#include "annotator/run_summary.h"
#include "annotator/run_values.h"
#include "annotator/settings.h"
#include "annotator/version.h"
#include "annotator/work_files.h"
#include "common/commands.h"
#include "common/failure_reason.h"
#include "common/file_table.h"
#include "common/system_program.h"
#include "common/text.h"
#include "platform/console.h"
#include "platform/left_over_sweep.h"
#include "platform/pool_room.h"
#include "platform/probe_folder.h"
#include "platform/run_lock.h"

namespace annotator {

namespace {

using common::kConsole;
using common::OpenMode;

constexpr int kUnwrittenFileExit = 1;
constexpr int kUnlockedExit = 1;
// Links this machine could not measure: the page is not what it should be.
constexpr int kUnmeasuredExit = 1;
// A stop before the page is annotated writes no SIZETAGS.OUT: a script's
// `sizetags page.htm && cp SIZETAGS.OUT ...` must not publish an earlier one.
constexpr int kStoppedExit = 1;

void print_banner() {
  common::print_line(kConsole, "SIZETAGS - Byteangaben in eine Datei einbauen.");
  common::print_line(kConsole, std::string("Version ") + kVersion + " vom 20. Dezember 2006.");
  common::print_line(kConsole, std::string("Siehe auch ") + kHomePage);
}

// The page name came from the command line in the terminal's own encoding,
// so it goes out as it came, between texts of the program's own.
void print_with_page_name(const std::string& before, const RunValues& run,
                          const std::string& after) {
  common::print(kConsole, before);
  platform::console_write_as_is(run.page_name);
  common::print_line(kConsole, after);
}

// The work copy exists with content; else the missing-page message is shown,
// and how to call the program when no page was named at all.
bool work_copy_has_content(const RunValues& run) {
  common::open_file("sizetags.dat", OpenMode::read_write, kPageFile);
  bool has_content = common::file_length(kPageFile) > 0;
  if (!has_content) {
    print_with_page_name("Datei " + run.quote, run, run.quote + " existiert nicht.");
    if (run.page_name.empty()) {
      common::print_line(kConsole, "Aufruf: sizetags SEITE.htm (Hilfe: sizetags --help)");
    }
  }
  common::close_file(kPageFile);
  return has_content;
}

// A second run in this folder would mix its work files, output and log with
// the first one's, so it waits; a run never goes on unlocked without saying
// so. Under the lock, what a killed run left is removed.
bool lock_folder() {
  std::string err;
  platform::LockResult result = platform::take_folder_lock(false, &err);
  if (result == platform::LockResult::busy) {
    common::print_line(kConsole,
                       "Warte auf das Ende eines anderen SIZETAGS-Laufs in diesem Ordner ...");
    platform::console_flush();
    result = platform::take_folder_lock(true, &err);
  }
  if (result == platform::LockResult::failed) {
    common::print_line(kConsole,
                       "Fehler: Der Ordner konnte nicht gesperrt werden (" + err + "), Abbruch.");
    return false;
  }
  if (result == platform::LockResult::no_locks) {
    common::print_line(kConsole,
                       "Hinweis: Dieses Dateisystem kennt keine Sperren; der Lauf "
                       "geht ohne Sperre gegen einen zweiten Lauf weiter.");
  }
  platform::remove_old_lock_file(kOldRunLockName);
  // Without a lock another run's live probe folders would look left over.
  if (result == platform::LockResult::taken) platform::sweep_left_overs(left_over_names());
  return true;
}

void read_settings(RunValues& run) {
  if (!common::open_file("SIZETAGS.FNT", OpenMode::input, kPageFile)) return;
  if (!common::at_end(kPageFile)) run.size_prefix = common::read_line(kPageFile);
  if (!common::at_end(kPageFile)) run.size_suffix = common::read_line(kPageFile);
  common::close_file(kPageFile);
}

// The discovery pass: the last line holding a pair decides, even when its
// text is empty. It has seen the converted page as the conversion wrote it.
// Notes whether any line holds "://": a page without an absolute link has
// nothing to measure ahead. `line` gets the line buffer that both passes
// share: a long line grows it once.
std::string discover_placeholder(PlaceholderDiscovery& discovery, bool* any_absolute_link,
                                 bool* mentions_base, std::string* line) {
  discovery.finish();
  common::close_all_files();
  *any_absolute_link = discovery.any_absolute_link();
  *mentions_base = discovery.mentions_base();
  *line = discovery.take_line_buffer();
  return discovery.placeholder();
}

// A file of the run that cannot be written ends it, so that a cut result is
// never taken for a whole one; an earlier SIZETAGS.OUT stays as it was.
int stop_unwritten(const std::string& name) {
  common::abandon_file(kOutputFile);
  common::close_all_files();
  std::string reason = common::failure_reason();
  common::print_line(kConsole, "Fehler: " + name + " konnte nicht geschrieben werden" +
                                   (reason.empty() ? "" : " (" + reason + ")") + ".");
  if (common::failure_was_refused_folder()) {
    common::print_line(kConsole,
                       "Hinweis: In diesem Ordner kann SIZETAGS nicht schreiben; starten Sie es "
                       "in einem beschreibbaren Ordner und geben Sie die Seite mit ihrem Pfad an.");
  }
  return kUnwrittenFileExit;
}

// The name of the run's file a write to has failed so far, or nothing.
std::string unwritten_file() {
  if (!common::is_open(kOutputFile) || common::write_failed(kOutputFile)) return "SIZETAGS.OUT";
  if (!common::is_open(kLogFile) || common::write_failed(kLogFile)) return "SIZETAGS.LOG";
  return "";
}

// Side by side unless the run asks for one link after another, the page has
// no absolute link to measure ahead, or the machine's limits leave room for
// one pool thread and its child at most: one thread ahead measures no
// faster than the annotating thread in turn, and costs its folders.
std::unique_ptr<Measurer> measurer_for(const RunValues& run) {
  int at_once = probes_at_once();
  if (at_once <= 1 || !run.any_absolute_link) return std::make_unique<MeasureInTurn>();
  // Unless the total is set, the pool may grow with the page's hosts.
  PoolSize size = pool_size_from_environment();
  int room = platform::threads_with_room(size.total_set ? at_once : size.most_with(SIZE_MAX));
  if (room <= 1) return std::make_unique<MeasureInTurn>();
  return std::make_unique<MeasureAhead>(run, room);
}

// Whether a link line of the converted page is to be measured by pagefetch.
bool page_has_http_links(const RunValues& run, std::string& line) {
  if (!run.any_absolute_link) return false;
  if (!common::open_file("unix2dos.out", OpenMode::input, kPageFile)) return false;
  PageLinks links(run.placeholder, run.base);
  bool found = false;
  while (!found && !common::at_end(kPageFile)) {
    common::read_line(kPageFile, &line);
    for (std::string_view link_target : links.take_line(line).links) {
      if (probe_kind_of(link_target) == ProbeKind::http) found = true;
    }
    links.take_unclosed_quotes();  // the annotating pass says them
  }
  common::close_file(kPageFile);
  return found;
}

// Without pagefetch every http link would stay unmeasured: the run stops
// before it replaces an earlier SIZETAGS.OUT with such a page.
bool fetcher_missing_for(const RunValues& run, std::string& line) {
  if (common::program_available("pagefetch") || !page_has_http_links(run, line)) return false;
  common::print_line(kConsole,
                     "Fehler: pagefetch nicht gefunden (weder neben sizetags noch im PATH); "
                     "die http- und https-Links k\xf6nnen nicht gemessen werden, Abbruch.");
  return true;
}

// What the annotating pass met, for the lines that close the run.
struct PassCount {
  LinkLineCount links;
  int64_t lines = 0;
  bool cut_at_end_mark = false;
};

// Gives the name of a file that could not be written, or nothing. An
// unchanged line comes back in its own buffer, so the buffer lasts.
std::string annotate_lines(const RunValues& run, std::string& line, PassCount* count) {
  common::open_file("unix2dos.out", OpenMode::input, kPageFile);
  common::open_file("SIZETAGS.OUT", OpenMode::output, kOutputFile);
  open_run_log();
  common::print_line(kLogFile, "=====");
  common::print_line(kLogFile, "Datei: " + run.page_name);
  std::unique_ptr<Measurer> measurer = measurer_for(run);
  PageLinks links(run.placeholder, run.base);
  std::string_view plain;
  while (!common::at_end(kPageFile)) {
    // Lines without the placeholder come out as they go in, so they go over
    // in bulk, as line reading and print_line would have given them.
    if (int64_t plain_count = common::take_unchanged_lines(kPageFile, run.placeholder, &plain)) {
      links.pass_lines(plain);
      report_unclosed_quotes(links);
      common::print_unchanged_lines(kOutputFile, plain);
      count->lines += plain_count;
    } else {
      common::read_line(kPageFile, &line);
      LineCount line_count;
      line = process_line(std::move(line), ++count->lines, run, links, *measurer, &line_count);
      count->links.add(line_count);
      common::print_line(kOutputFile, line);
    }
    std::string unwritten = unwritten_file();
    if (!unwritten.empty()) return unwritten;
  }
  count->cut_at_end_mark = common::cut_at_end_mark(kPageFile);
  return unwritten_file();
}

// Before the copy message: a page a byte 26 ended early would otherwise go
// out cut without a word, and a placeholder left in a line unnoticed.
void print_closing_lines(const PassCount& count, std::chrono::steady_clock::time_point locked) {
  // A measured line whose placeholder differs in case leaves its console
  // line open; the closing lines start on their own.
  if (platform::console_line_open()) common::print_empty_line(kConsole);
  if (count.cut_at_end_mark) common::print_line(kConsole, end_mark_line(count.lines));
  std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - locked;
  common::print_line(kConsole, summary_line(count.links, seconds.count()));
}

// A page that is itself an earlier output keeps its old sizes wherever a
// placeholder is gone, and gains a second credit note: said before the
// first link line, so the user knows which page to give.
void note_earlier_output() {
  common::print_line(kConsole,
                     "Hinweis: Diese Seite ist die Ausgabe eines fr\xfcheren Laufs "
                     "(SIZETAGS.OUT); aktuell bleiben die Gr\xf6\xdf"
                     "en nur, wenn die Seite mit den Platzhaltern angegeben wird.");
}

// Relative links are measured only against a base: the page's <base>, else
// the setting.
void take_base(RunValues& run, bool page_mentions_base) {
  bool setting_unusable = false;
  run.base = run_base("unix2dos.out", page_mentions_base, &setting_unusable);
  if (setting_unusable) {
    common::print_line(kConsole,
                       "Hinweis: SIZETAGS_BASE ist keine absolute http-, https- oder "
                       "ftp-Adresse; relative Links werden ohne sie nicht gemessen.");
  }
  if (!run.base.empty()) run.any_absolute_link = true;
}

// False when the .bytes copy failed: a backup the user relies on is missing.
bool make_page_copy(const RunValues& run) {
  common::open_file("SIZETAGS.NUL", OpenMode::output, kNulFile);
  common::close_file(kNulFile);
  return common::copy_page_to_bytes_file(run.page_name);
}

// The last line: a user without the README learns which file to upload.
void name_the_result() {
  common::print_line(kConsole,
                     "Ergebnis: SIZETAGS.OUT - diese Datei wird ver\xf6"
                     "ffentlicht.");
}

}  // namespace

int run_sizetags(const std::string& joined_arguments) {
  RunValues run;
  platform::console_clear();
  print_banner();
  run.page_name = common::trimmed(common::lower_cased(joined_arguments));
  if (is_work_file(run.page_name)) {
    common::print_empty_line(kConsole);
    print_with_page_name("Datei " + run.quote, run,
                         run.quote + " ist eine Arbeitsdatei von SIZETAGS.");
    common::print_line(kConsole, "STOP");
    return kStoppedExit;
  }
  if (!lock_folder()) return kUnlockedExit;
  // The run's time is its own: a wait for another run is said by its line.
  auto locked = std::chrono::steady_clock::now();
  // A work file of an earlier run that stays would be read as this page.
  if (!common::delete_file("sizetags.dat")) return stop_unwritten("sizetags.dat");
  if (!run.page_name.empty()) {
    common::print_empty_line(kConsole);
    print_with_page_name("Datei: ", run, "");
    if (!common::copy_page_to_work_copy(run.page_name)) return stop_unwritten("sizetags.dat");
  }
  if (!work_copy_has_content(run)) return kStoppedExit;
  read_settings(run);
  PlaceholderDiscovery discovery;
  CreditNoteSearch earlier_output;
  if (!common::convert_work_copy_line_ends([&discovery, &earlier_output](std::string_view bytes) {
        discovery.take(bytes);
        earlier_output.take(bytes);
      })) {
    return stop_unwritten("unix2dos.out");
  }
  std::string line;
  bool mentions_base = false;
  run.placeholder = discover_placeholder(discovery, &run.any_absolute_link, &mentions_base, &line);
  run.page_encoding = page_encoding_of("unix2dos.out");
  if (run.placeholder.empty()) {
    common::print_empty_line(kConsole);
    common::print_line(kConsole, "Kein Platzhalter gefunden!");
    common::print_line(kConsole, "STOP");
    return kStoppedExit;
  }
  common::print_empty_line(kConsole);
  common::print(kConsole, "Platzhalter: ");  // the placeholder may be huge: no joined copy
  print_page_text(run.placeholder, run.page_encoding);
  common::print_empty_line(kConsole);
  if (earlier_output.found()) note_earlier_output();
  take_base(run, mentions_base);
  if (fetcher_missing_for(run, line)) return kUnmeasuredExit;
  PassCount count;
  std::string unwritten = annotate_lines(run, line, &count);
  if (!unwritten.empty()) return stop_unwritten(unwritten);
  common::print_line(kOutputFile, credit_note());
  // The log is finished first: a log that failed leaves the earlier
  // SIZETAGS.OUT in place too.
  if (!common::close_file(kLogFile)) return stop_unwritten("SIZETAGS.LOG");
  if (!common::close_file(kOutputFile)) return stop_unwritten("SIZETAGS.OUT");
  common::close_file(kPageFile);
  print_closing_lines(count, locked);
  bool copied = make_page_copy(run);
  name_the_result();
  common::close_all_files();
  if (!copied) return kUnwrittenFileExit;
  return count.links.unmeasured > 0 ? kUnmeasuredExit : 0;
}

}  // namespace annotator

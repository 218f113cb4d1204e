// command_line_test -- the request method option and the quiet marker read off arguments.
#include "fetcher/command_line.h"

#include <gtest/gtest.h>

namespace fetcher {
namespace {

TEST(ReadCommandLine, OptionPrefixAndQuietMarker) {
  struct Case {
    std::string joined;
    RequestMethod method;
    bool quiet;
    std::string argument_text;
  } cases[] = {
      {"", RequestMethod::get, false, ""},
      {"http://h.example/A", RequestMethod::get, false, "http://h.example/A"},
      {"-HEAD http://H.example/A", RequestMethod::head, false, "http://H.example/A"},
      {"-head ===http://h/x out.txt", RequestMethod::head, true, "http://h/x out.txt"},
      {"-Get ===h/x", RequestMethod::get, true, "h/x"},
      {"===h/x", RequestMethod::get, true, "h/x"},
      {"=== h/x", RequestMethod::get, true, " h/x"},  // the blank after the marker stays
      {"===-head h/x", RequestMethod::get, true, "-head h/x"},
      {"-head", RequestMethod::get, false, "-head"},  // no blank: not an option
      {"-head ", RequestMethod::head, false, ""},
      {"-headless h", RequestMethod::get, false, "-headless h"},
  };
  for (const Case& c : cases) {
    CommandLine line = read_command_line(c.joined);
    EXPECT_EQ(line.method, c.method) << c.joined;
    EXPECT_EQ(line.quiet, c.quiet) << c.joined;
    EXPECT_EQ(line.argument_text, c.argument_text) << c.joined;
  }
}

}  // namespace
}  // namespace fetcher

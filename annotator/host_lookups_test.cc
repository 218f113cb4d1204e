// host_lookups_test -- the name pagefetch looks up, and one lookup a host
// however many probes ask at once.
#include "annotator/host_lookups.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace annotator {
namespace {

TEST(LookedUpName, IsTheNamePagefetchResolves) {
  struct Case {
    const char* argument;
    const char* name;
  } cases[] = {
      {"===http://files.example/a.zip", "files.example"},
      {"===https://Files.Example:8443/a.zip", "Files.Example"},  // the spelling stays
      {"===http://files.example:0/a", "files.example:0"},        // no port: all of it is the name
      {"===http://files.example:65536/a", "files.example:65536"},
      {"===http://files.example:000080/a", "files.example:000080"},
      {"===http://files.example:/a", "files.example:"},
      {"===http://files.example?q=1", "files.example?q=1"},  // the host ends at a "/" only
      {"===http://files.example", "files.example"},
      {"===files.example/a", "files.example"},  // no "//": the host starts the text
      {"===http://[::1]:8080/a", ""},
      {"===http://b\xFC"
       "cher.example/a",
       ""},  // no ASCII form: pagefetch never looks it up
      {"===http://a%20b.example/a", "a%20b.example"},
      {"===http://b\xC3\xBC"
       "cher.example:81/a",
       "xn--bcher-kva.example"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(looked_up_name(c.argument), c.name) << c.argument;
  }
}

TEST(HostLookups, EachHostIsLookedUpOnceWhileOthersGoOn) {
  std::atomic<int> lookups_a{0}, lookups_b{0};
  HostLookups lookups([&](const std::string& name) {
    if (name == "b.example") {
      ++lookups_b;
      return std::vector<platform::NetworkAddress>{};
    }
    ++lookups_a;
    // Long enough that the other asks for this host come while it runs.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return std::vector<platform::NetworkAddress>{platform::ipv4_address(inet_addr("192.0.2.5"))};
  });
  std::vector<std::string> entries(8);
  std::vector<std::thread> probes;
  for (size_t i = 0; i < entries.size(); ++i) {
    probes.emplace_back([&, i] {
      const char* argument = i % 2 ? "===http://a.example:8080/x" : "===http://a.example/y";
      entries[i] = lookups.entry_for(argument);
    });
  }
  // Another host is not held up by the slow one.
  auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(lookups.entry_for("===http://b.example/z"), "");
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(90));
  for (std::thread& probe : probes) probe.join();
  for (const std::string& entry : entries) {
    EXPECT_EQ(entry, "SIZETAGS_HOST_ADDRESSES=a.example 192.0.2.5");
  }
  EXPECT_EQ(lookups.entry_for("===http://b.example/again"), "");
  EXPECT_EQ(lookups_a.load(), 1);
  EXPECT_EQ(lookups_b.load(), 1);
}

}  // namespace
}  // namespace annotator

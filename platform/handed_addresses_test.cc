// handed_addresses_test -- the handed addresses are written and read back
// exactly, and anything else in the variable is refused whole.
#include "platform/handed_addresses.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// inet_addr gives the address in network byte order, the same form the reader passes to
// ipv4_address.
NetworkAddress v4(const char* text) {
  return ipv4_address(inet_addr(text));
}

// Fills a zeroed record just as the reader does, with port and flow label left at 0, so the two
// can be compared byte for byte. A scope other than 0 makes an address that its text cannot fully
// express.
NetworkAddress v6(const char* text, uint32_t scope = 0) {
  sockaddr_in6 record{};
  record.sin6_family = AF_INET6;
  record.sin6_scope_id = scope;
  inet_pton(AF_INET6, text, &record.sin6_addr);
  NetworkAddress address;
  address.ipv6 = true;
  address.text = text;
  address.socket_address.assign(reinterpret_cast<const char*>(&record), sizeof record);
  return address;
}

// The 1 is for the "=" between name and value; what is left is what getenv would return.
std::string value_of(const std::string& entry) {
  return entry.substr(std::strlen(kHandedAddressesVariable) + 1);
}

TEST(HandedAddresses, ComeBackAsTheLookupGaveThem) {
  // The families are mixed on purpose: an IPv4 address between two IPv6 ones shows that the order
  // is kept and nothing is grouped by family.
  std::vector<NetworkAddress> addresses = {v6("2001:db8::1"), v4("192.0.2.7"), v6("::1")};
  std::string entry = handed_addresses_entry("files.example", addresses);
  EXPECT_EQ(entry, "SIZETAGS_HOST_ADDRESSES=files.example 2001:db8::1 192.0.2.7 ::1");
  std::optional<std::vector<NetworkAddress>> read =
      read_handed_addresses(value_of(entry), "files.example");
  // Stops the test here, since the lines below dereference the result.
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), addresses.size());
  for (size_t i = 0; i < addresses.size(); ++i) {
    EXPECT_EQ((*read)[i].ipv6, addresses[i].ipv6);
    EXPECT_EQ((*read)[i].ipv4, addresses[i].ipv4);
    EXPECT_EQ((*read)[i].text, addresses[i].text);
    EXPECT_EQ((*read)[i].socket_address, addresses[i].socket_address) << i;
  }
}

// One unfit address empties the whole entry: in the zone case the good IPv4 address is not handed
// on alone. The too long case comes to 4090 + 1 + 9 = 4100 characters, over the limit of 4096,
// with a single address.
TEST(HandedAddresses, NothingIsHandedThatALookupCouldNotGiveBack) {
  struct Case {
    const char* why;
    std::string host;
    std::vector<NetworkAddress> addresses;
  } cases[] = {
      {"no address", "a.example", {}},
      {"a zone is lost in the text", "a.example", {v4("192.0.2.1"), v6("fe80::1", 2)}},
      {"a blank in the name", "a example", {v4("192.0.2.1")}},
      {"a control byte in the name", "a.example\r", {v4("192.0.2.1")}},
      {"an empty name", "", {v4("192.0.2.1")}},
      {"too many", "a.example", std::vector<NetworkAddress>(65, v4("192.0.2.1"))},
      {"too long", std::string(4090, 'a'), {v4("192.0.2.1")}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(handed_addresses_entry(c.host, c.addresses), "") << c.why;
  }
  // 64 addresses are the most that pass. The value is 9 + 64 * 10 = 649 characters, far below the
  // length limit, so between this and the case of 65 only the count decides.
  EXPECT_NE(handed_addresses_entry("a.example", std::vector<NetworkAddress>(64, v4("192.0.2.1"))),
            "");
}

// The values with a good address followed by something malformed show that reading is all or
// nothing: the addresses already read are dropped too.
TEST(HandedAddresses, AnythingButTheExactFormIsRefused) {
  const std::string host = "files.example";
  const char* refused[] = {
      "",
      "files.example",
      "files.example ",
      "Files.example 192.0.2.1",      // another spelling is another host here
      "files.example.org 192.0.2.1",  // a longer name that starts the same
      "files.exampl 192.0.2.1",
      "files.example  192.0.2.1",  // two blanks
      "files.example 192.0.2.1 ",
      "files.example\t192.0.2.1",
      "files.example 192.0.2.1  2001:db8::1",
      "files.example 192.0.2",
      "files.example 192.0.2.01",
      "files.example 192.0.2.256",
      "files.example 0.0.0.0",  // the lookup never gives it
      "files.example 0x7f.0.0.1",
      "files.example 2001:DB8::1",  // not as inet_ntop writes it
      "files.example 2001:db8:0::1",
      "files.example fe80::1%eth0",
      "files.example [::1]",
      "files.example 192.0.2.1:80",
      "files.example x",
  };
  for (const char* value : refused) {
    EXPECT_FALSE(read_handed_addresses(value, host)) << value;
  }
  // An empty host is refused before the value is compared with it; otherwise it would match the
  // start of any value.
  EXPECT_FALSE(read_handed_addresses("a 1.2.3.4", ""));
  std::string many = host;
  // 13 + 65 * 10 = 663 characters, so the length check lets this through and the 65th address is
  // what gets it refused.
  for (int i = 0; i < 65; ++i) many += " 192.0.2.1";
  EXPECT_FALSE(read_handed_addresses(many, host));
  // 13 + 10 + 4096 = 4119 characters, turned away by the length check before anything is parsed.
  std::string longest = host + " 192.0.2.1" + std::string(kLongestHandedAddresses, ' ');
  EXPECT_FALSE(read_handed_addresses(longest, host));
}

TEST(HandedAddresses, TakenOnlyFromTheParentThatNamedItself) {
  // A variable left in a shell's environment is not ours: the literal host
  // shows what is looked up instead of what was handed.
  setenv(kHandedAddressesVariable, "127.0.0.2 192.0.2.9", 1);
  // The value is well formed and names the right host, so the parent's number is the only ground
  // for passing it over.
  setenv("SIZETAGS_PARENT_PID", "1", 1);
  Deadline soon = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  std::vector<NetworkAddress> found = resolve_host_once_per_run("127.0.0.2", soon);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].text, "127.0.0.2");
  // The same variable now counts, as the number matches getppid(). The answer differs from the
  // host's own address, which proves that it came from the environment and not from a lookup.
  setenv("SIZETAGS_PARENT_PID", std::to_string(getppid()).c_str(), 1);
  found = resolve_host_once_per_run("127.0.0.2", soon);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].text, "192.0.2.9");
  // The environment belongs to the whole process, so both variables are removed before another
  // test can see them.
  unsetenv(kHandedAddressesVariable);
  unsetenv("SIZETAGS_PARENT_PID");
}

}  // namespace
}  // namespace platform

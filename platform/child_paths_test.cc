// child_paths_test -- relative paths a child reads are made absolute, nothing else changes.
#include "platform/child_paths.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WithAbsolutePaths, RelativePathsOfPathVariables) {
  struct Case {
    const char* entry;
    const char* made;
  } cases[] = {
      {"SSL_CERT_FILE=certs/ca.pem", "SSL_CERT_FILE=/page/dir/certs/ca.pem"},
      {"SSL_CERT_FILE=./ca.pem", "SSL_CERT_FILE=/page/dir/./ca.pem"},
      {"SSL_CERT_FILE=/etc/ssl/ca.pem", "SSL_CERT_FILE=/etc/ssl/ca.pem"},
      {"SSL_CERT_FILE=", "SSL_CERT_FILE="},
      {"SSL_CERT_DIR=certs:/etc/ssl/certs:../more",
       "SSL_CERT_DIR=/page/dir/certs:/etc/ssl/certs:/page/dir/../more"},
      {"SSL_CERT_DIR=.", "SSL_CERT_DIR=/page/dir/."},
      {"OPENSSL_CONF=my.cnf", "OPENSSL_CONF=/page/dir/my.cnf"},
      {"OPENSSL_MODULES=mods", "OPENSSL_MODULES=/page/dir/mods"},
      {"HOSTALIASES=aliases", "HOSTALIASES=/page/dir/aliases"},
      // an empty entry of the loader's list is the current folder
      {"LD_LIBRARY_PATH=lib::/usr/lib", "LD_LIBRARY_PATH=/page/dir/lib:/page/dir:/usr/lib"},
      // a name without a slash is looked up by the loader, not a path
      {"LD_PRELOAD=libx.so ./liby.so:/lib/z.so",
       "LD_PRELOAD=libx.so /page/dir/./liby.so:/lib/z.so"},
      // other variables, and names that only begin alike, stay
      {"HOME=rel/home", "HOME=rel/home"},
      {"SSL_CERT_FILES=a", "SSL_CERT_FILES=a"},
      {"XSSL_CERT_FILE=a", "XSSL_CERT_FILE=a"},
      {"NO_EQUALS_SIGN", "NO_EQUALS_SIGN"},
      {"SSL_CERT_FILE=a=b", "SSL_CERT_FILE=/page/dir/a=b"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(with_absolute_paths(c.entry, "/page/dir"), c.made) << c.entry;
}

TEST(WithAbsolutePaths, AFolderEndingInASlashAndNoFolder) {
  EXPECT_EQ(with_absolute_paths("SSL_CERT_FILE=ca.pem", "/"), "SSL_CERT_FILE=/ca.pem");
  EXPECT_EQ(with_absolute_paths("SSL_CERT_FILE=ca.pem", ""), "SSL_CERT_FILE=ca.pem");
}

}  // namespace
}  // namespace platform

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <utility>

#include "publish/Publisher.h"

namespace tarnwell::publish {
namespace {

TEST(MakeFeed, refusesArgumentsThatTheUpdaterWouldPassOver) {
  const Publisher publisher;
  publisher.sandbox.write("long", std::string(300'000, 'x'));
  publisher.sandbox.write("unseen", std::string(16'385, 'x'));
  publisher.sandbox.write("binary", std::string("\x01\x02\xff", 3));
  const std::string longest(5000, 'x');
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"v2.0", "version \"v2.0\" would never be offered"},
      {"''", "version \"\" would never be offered"},
      {"0.0", "it is not greater than 0"},
      {"'2.0 beta'", "would never be offered"},
      {"2.0 --shown-version '2.0\nnow'", "the shown version is not one plain line"},
      {"2.0 --title 'up to\xe2\x80\xae date'", "the title is not one plain line"},
      {"2.0 --title " + longest, "the title is not one plain line of at most 200 characters"},
      {"2.0 --minimum-system v9", "minimum system \"v9\" is not a version like 5.10"},
      {"2.0 --minimum-system 'Debian 12'", "is not a version like 5.10"},
      {"2.0 --channel 'be ta'", "channel \"be ta\" cannot be chosen"},
      {"2.0 --notes " + publisher.path("long"), "one of its texts is too long"},
      {"2.0 --notes " + publisher.path("unseen"), "the updater shows no more than 16384 bytes of the notes"},
      {"2.0 --notes " + publisher.path("binary"), "the item does not fit into the feed"},
      {"2.0 --notes " + publisher.path("absent"), "No such file"},
      {"2.0 --notes " + publisher.path(""), "it is a folder"},
  };
  for (const auto& [arguments, reason] : rows) {
    const ProgramEnd end = publisher.add(arguments);
    EXPECT_EQ(end.status, 1) << reason;
    EXPECT_TRUE(contains(end.output, reason)) << reason << " in " << end.output;
  }
  EXPECT_FALSE(publisher.sandbox.holds("feed.xml"));
  publisher.sandbox.write("seen", std::string(16'384, 'x'));
  EXPECT_EQ(publisher.add("2.0", "--notes " + publisher.path("seen")).status, 0);
}

TEST(MakeFeed, refusesAddressesThatTheUpdaterWouldNotAsk) {
  const Publisher publisher;
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"http://updates.invalid/a.deb", "is not an address that starts with https://"},
      {"file:///a.deb", "is not an address"},
      {"https://", "is not an address"},
      {"'https://updates.invalid/a b.deb'", "is not an address"},
      {"https://me:secret@updates.invalid/a.deb", "names a user"},
      {"HTTPS://me:secret@updates.invalid/a.deb", "names a user"},
      {"https://updates.invalid/" + std::string(5000, 'a'), "longer than 4096 characters"},
  };
  for (const auto& [url, reason] : rows) {
    const ProgramEnd end = publisher.addPackage("a.deb", url);
    EXPECT_EQ(end.status, 1) << reason;
    EXPECT_TRUE(contains(end.output, reason)) << reason << " in " << end.output;
  }
  EXPECT_EQ(publisher.addPackage("a.deb", "'HTTPS://updates.invalid/a.deb?by=me@home'").status, 0);
}

TEST(MakeFeed, refusesPackagesThatTheUpdaterWouldNotInstall) {
  const Publisher publisher;
  publisher.sandbox.write("empty", "");
  publisher.sandbox.write("text", "no package");
  publisher.sandbox.write("large", publisher.sandbox.read("a.deb"));
  std::filesystem::resize_file(publisher.sandbox / "large", updater::PackageClaim::maximumLength + 1);
  ASSERT_EQ(::mkfifo(publisher.path("pipe").c_str(), 0600), 0);
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"empty", "is neither a Debian package nor an AppImage"},
      {"text", "is neither a Debian package nor an AppImage"},
      {"large", "is larger than 512 MiB, and the updater takes no more"},
      {"pipe", "is not a file"},
      {".", "is not a file"},
      {"absent", "No such file"},
  };
  for (const auto& [package, reason] : rows) {
    const ProgramEnd end = publisher.addPackage(package, "https://updates.invalid/a.deb");
    EXPECT_EQ(end.status, 1) << package;
    EXPECT_TRUE(contains(end.output, publisher.path(package)) && contains(end.output, reason)) << end.output;
  }
  EXPECT_FALSE(publisher.sandbox.holds("feed.xml"));
}

TEST(MakeFeed, refusesToOfferADebianRevision) {
  const Publisher publisher;
  const ProgramEnd end = publisher.add("2.0-1");
  EXPECT_EQ(end.status, 1);
  EXPECT_EQ(end.output,
            "make-feed: the package is version 2.0-1, and the updater would not take it for 2.0-1: offer it without "
            "the Debian revision\n");
}

TEST(MakeFeed, refusesAPackageOfAnotherVersion) {
  const Publisher publisher;
  publisher.offer("1.0-3");
  const ProgramEnd end = publisher.addPackage("a.deb", "https://updates.invalid/a.deb");
  EXPECT_EQ(end.status, 1);
  EXPECT_EQ(end.output, "make-feed: the package is version 1.0-3, and the updater would not take it for 2.0\n");
  publisher.sandbox.write("a.deb", "!<arch>\ndebian-binary   but nothing more");
  const ProgramEnd other = publisher.addPackage("a.deb", "https://updates.invalid/a.deb");
  EXPECT_TRUE(contains(other.output, "the updater would refuse the package: ")) << other.output;
  EXPECT_FALSE(publisher.sandbox.holds("feed.xml"));
  publisher.offer("2.0-1");
  EXPECT_EQ(publisher.addPackage("a.deb", "https://updates.invalid/a.deb").status, 0);
}

}  // namespace
}  // namespace tarnwell::publish

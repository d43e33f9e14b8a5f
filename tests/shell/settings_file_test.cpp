/*
 * Checks how the three lines of DEFAULT.DAT become Settings and go back: units (1 metric, 2
 * imperial), gas model (1 real, 2 ideal) and narcotic oxygen (0 or 1). A value outside its set is
 * replaced by the default and adds a notice. Loading and saving run on a temporary directory on
 * disk, where a missing file is created but one that cannot be read leaves the settings as they
 * were.
 */
#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include "support/temp_directory.h"

namespace korval::shell {
namespace {

TEST(SettingsFile, ParsesTheThreeLinesLeniently) {
  // Reading takes the number at the start of a line and ignores the words after it, and empty
  // lines before it are passed over. Empty text gives 0 three times: 0 is no unit system and no
  // gas model but is a valid narcotic setting, hence two notices and not three.
  struct Case {
    const char* name;
    const char* text;
    int units, model, narcotic;
    size_t notices;
  } cases[] = {
      {"fresh file", "1\r\n1\r\n0\r\n", 1, 1, 0, 0},
      {"imperial ideal narcotic", "2\r\n2\r\n1\r\n", 2, 2, 1, 0},
      {"blank, number, then words", " 2 imperial please\r\n1\r\n0\r\n", 2, 1, 0, 0},
      {"empty lines before a number are skipped", "\r\n\r\n2\r\n\r\n2\r\n1", 2, 2, 1, 0},
      {"LF only", "2\n1\n1\n", 2, 1, 1, 0},
      {"missing lines read as 0: units takes its default", "", 1, 1, 0, 2},
      {"text is not a number", "x\r\n2\r\n1\r\n", 1, 2, 1, 1},
      {"outside its set", "5\r\n0\r\n3\r\n", 1, 1, 0, 3},
      {"hex is an integer", "$2\r\n$1\r\n$0\r\n", 2, 1, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> notices;
    const Settings s = ParseSettings(c.text, notices);
    EXPECT_EQ(s.units == UnitSystem::kImperial, c.units == 2) << "case " << c.name;
    EXPECT_EQ(s.model == gas::GasModel::kIdealGas, c.model == 2) << "case " << c.name;
    EXPECT_EQ(s.narcoticOxygen, c.narcotic == 1) << "case " << c.name;
    EXPECT_EQ(notices.size(), c.notices) << "case " << c.name;
  }
}

TEST(SettingsFile, DerivesUnitsFactorsAndLabels) {
  std::vector<std::string> notices;
  const Settings imperial = ParseSettings("2\r\n2\r\n1\r\n", notices);
  EXPECT_EQ(imperial.DepthUnit(), "ft");
  EXPECT_EQ(imperial.PressureUnit(), "psi");
  EXPECT_EQ(imperial.MetresPerDepthUnit(), 0.3048);
  // The factor is the rounded 0.069 and is compared exactly: 3000 psi come to 207 bar.
  EXPECT_EQ(imperial.BarPerPressureUnit(), 0.069);
  EXPECT_EQ(imperial.NarcoticOxygenFactor(), 1.0);
  EXPECT_EQ(imperial.UnitSystemLabel(), "Imperial");
  EXPECT_EQ(imperial.GasModelLabel(), "Ideal Gas");
  EXPECT_EQ(imperial.model, gas::GasModel::kIdealGas);
  EXPECT_EQ(imperial.NarcoticOxygenLabel(), "Yes");
  const Settings metric = ParseSettings("1\r\n1\r\n0\r\n", notices);
  EXPECT_EQ(metric.MetresPerDepthUnit(), 1.0);
  EXPECT_EQ(metric.BarPerPressureUnit(), 1.0);
  EXPECT_EQ(metric.NarcoticOxygenFactor(), 0.0);
  EXPECT_EQ(metric.model, gas::GasModel::kRealGas);
  EXPECT_EQ(metric.UnitSystemLabel() + metric.GasModelLabel() + metric.NarcoticOxygenLabel(),
            "MetricReal GasNo");
}

TEST(SettingsFile, NoticeNamesTheSettingAndItsDefault) {
  std::vector<std::string> notices;
  ParseSettings("1\r\n1\r\nyes\r\n", notices);
  // Asserted, since notices[0] on an empty vector would be undefined behaviour.
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], " DEFAULT.DAT: the Narcotic Oxygen setting is not valid; using 0.");
}

TEST(SettingsFile, SavesPlainIntegersWithCrLf) {
  testing::TempDirectory dir;
  DiskFileStore files(dir.path());
  Settings s = Settings::Defaults();
  s.units = UnitSystem::kImperial;
  ASSERT_TRUE(SaveSettings(files, s).ok);
  EXPECT_EQ(dir.Read("DEFAULT.DAT"), "2\r\n1\r\n0\r\n");
  // Nothing is left under this second name once the save is done.
  EXPECT_FALSE(dir.Exists("DEFAULT.DAT.new"));
}

TEST(SettingsFile, AMissingFileIsCreatedWithTheDefaults) {
  testing::TempDirectory dir;
  DiskFileStore files(dir.path());
  Settings s;
  const SettingsLoad load = LoadSettings(files, s);
  EXPECT_TRUE(load.status.ok);
  EXPECT_TRUE(load.created);
  EXPECT_EQ(dir.Read("DEFAULT.DAT"), "1\r\n1\r\n0\r\n");
  EXPECT_EQ(s.GasModelLabel(), "Real Gas");
}

TEST(SettingsFile, AFileThatCannotBeReadKeepsTheSettings) {
  testing::TempDirectory dir;
  std::filesystem::create_directory(dir.path() / "DEFAULT.DAT");  // unreadable as a file
  DiskFileStore files(dir.path());
  Settings s = Settings::Defaults();
  // Units are moved away from the default beforehand, so a fall back to metric would show in the
  // checks below.
  s.units = UnitSystem::kImperial;
  const SettingsLoad load = LoadSettings(files, s);
  EXPECT_FALSE(load.status.ok);
  EXPECT_FALSE(load.status.reason.empty());
  EXPECT_EQ(s.units, UnitSystem::kImperial);
  EXPECT_EQ(s.DepthUnit(), "ft");
}

}  // namespace
}  // namespace korval::shell

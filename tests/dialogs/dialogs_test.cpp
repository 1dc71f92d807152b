/*
 * Drives the file and folder dialogs through the calls that game code makes, while different back
 * ends answer them: a fake Windows function, queued answers, and shell scripts that play zenity
 * and xdg-open. The installed dialogs and the PATH are shared by the whole process, so a test that
 * depends on them sets them up before it asks. A cancel comes back as empty text and a failure to
 * show a dialog as an exception. The end of the folder opener is different: it is reported later,
 * through a callback on the main thread.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "framework/dialogs/local_dialog.h"
#include "framework/dialogs/windows_dialogs.h"
#include "platform/base/files.h"
#include "platform/base/main_thread.h"
#include "tests/dialogs/support/scripted_dialogs.h"
#include "tests/support/test_support.h"

namespace {

using namespace std::string_literals;
using QuillFramework::OpenFileDialog;

// Goes the two steps of the Windows shell: the first call gives an item list, the second writes
// its path into a zero-filled buffer. BufferText drops the unused rest of the 2000 places, and a
// cancelled dialog ends as empty text.
std::string ChooseFolder() {
  OpenDialogDir request{.pszDisplayName = std::u16string(2000, u'\0'), .lpszTitle = u"文件夹"};
  std::u16string path(2000, u'\0');
  LocalDialog::SHGetPathFromIDList(LocalDialog::SHBrowseForFolder(request), path);
  return BufferText(path);
}

// The test installs no dialogs. Each call fails by naming the library it needs, comdlg32 for a
// file and shell32 for a folder.
TEST(WindowsDialogs, ElsewhereTheLibraryIsMissing) {
  EXPECT_TRUE(test::Contains(test::ErrorOf([&] { OpenFileDialog::OpenFile("D:/maps", "json"); }),
                             "comdlg32 is missing"));
  EXPECT_TRUE(test::Contains(test::ErrorOf([&] { ChooseFolder(); }), "shell32 is missing"));
}

// Copies the bytes instead of casting the pointer, so neither alignment nor the declared type of
// the record matters. T must be trivially copyable, and the offset plus its size must lie within
// the record.
template <class T>
T FieldAt(const void* record, size_t offset) {
  T value;
  std::memcpy(static_cast<void*>(&value), static_cast<const char*>(record) + offset, sizeof value);
  return value;
}

// Reads the record at the offsets that 64-bit Windows uses.
int32_t FakeGetOpenFileName(void* record) {
  // The record begins with its own size in bytes, by which Windows tells the layout.
  EXPECT_EQ(FieldAt<int32_t>(record, 0), 152);
  // The filter is a label, a zero, its patterns, a zero and one more zero that ends the list. The
  // s suffix keeps the inner zeros, and the explicit size below reads past them; a plain read
  // would stop after "png_jpg".
  const std::u16string filter = u"png_jpg\0*.;*.png;*.jpg\0\0"s;
  EXPECT_EQ(std::u16string(FieldAt<char16_t*>(record, 24), filter.size()), filter);
  // The capacity of the path buffer in characters, closing zero included.
  EXPECT_EQ(FieldAt<int32_t>(record, 56), 256);
  EXPECT_EQ(FieldAt<int32_t>(record, 72), 64);
  // The caller passed "D:/maps"; Windows gets it with backslashes.
  EXPECT_EQ(std::u16string(FieldAt<char16_t*>(record, 80)), u"D:\\maps");
  EXPECT_EQ(std::u16string(FieldAt<char16_t*>(record, 88)), u"选择地图");
  EXPECT_EQ(FieldAt<int32_t>(record, 96), 0x81808);
  EXPECT_EQ(std::u16string(FieldAt<char16_t*>(record, 104)), u"*");
  // Writes at most 255 characters, which leaves a place for the closing zero. copy adds none
  // itself, so the end of the path comes from what the buffer already holds. The emoji takes two
  // UTF-16 units and so also tests the conversion to UTF-8.
  u"D:\\图😀.png"s.copy(FieldAt<char16_t*>(record, 48), 255);
  return 1;
}

TEST(WindowsDialogs, HandsOverTheNativeRecordAndResolvesOnce) {
  std::vector<std::string> resolved;
  DesktopDialogs::Install(std::make_unique<WindowsDialogs>([&](auto library, auto name) {
    resolved.push_back(library + " "s + name);
    return reinterpret_cast<void*>(FakeGetOpenFileName);
  }));
  // Two dialogs but one entry in resolved: the function is looked up the first time and kept.
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(OpenFileDialog::OpenFile("D:/maps", "png_jpg"), "D:\\图😀.png");
  EXPECT_EQ(resolved, std::vector{"comdlg32 GetOpenFileNameW"s});
}

TEST(OpenFileDialog, ACancelOrAnOverlongPathGivesTheEmptyText) {
  ScriptedDialogs& dialogs = ScriptedDialogs::Install();
  // No answer is queued yet, so this dialog counts as cancelled.
  EXPECT_EQ(OpenFileDialog::OpenFile("/maps", "json"), "");
  // A slash and 254 letters make 255 characters, the most that fit in 256 places with the closing
  // zero. With one letter more the result is empty, not a shortened path.
  const std::string longest = "/" + std::string(254, 'x');
  dialogs.Answer(longest);
  EXPECT_EQ(OpenFileDialog::OpenFile("/maps", "json"), longest);
  dialogs.Answer(longest + "x");
  EXPECT_EQ(OpenFileDialog::OpenFile("/maps", "json"), "");
  // A line break inside the path is an error, unlike a cancel or an overlong path.
  dialogs.Answer("/a\nb");
  EXPECT_TRUE(test::Contains(test::ErrorOf([&] { OpenFileDialog::OpenFile("/maps", "json"); }),
                             "well-formed"));
}

// Puts a zenity on the PATH that records its arguments, one a line, and then runs `answer`.
std::string InstallRecordingZenity(const std::string& answer) {
  const std::string folder = test::TempPath("files");
  // "$0.args" lies beside the script and is overwritten on each run, so it holds the arguments of
  // the last dialog only.
  test::WriteTempFile("files/zenity", "#!/bin/sh\nprintf '%s\\n' \"$@\" >\"$0.args\"\n" + answer);
  std::filesystem::permissions(folder + "/zenity", std::filesystem::perms::owner_all);
  // The PATH is replaced, not extended, so an installed zenity cannot be found. The scripts can
  // therefore use only shell builtins or full paths.
  setenv("PATH", folder.c_str(), 1);
  DesktopDialogs::InstallForTools();
  return folder + "/zenity.args";
}

TEST(ZenityDialogs, PassesPathsAsTheyStand) {
  const std::string arguments = InstallRecordingZenity("echo '/地图/a b.png'");
  // The folder holds characters that a shell would expand or split on. They must arrive unchanged
  // in one argument, with a slash added at the end.
  EXPECT_EQ(OpenFileDialog::OpenFile("/data/$(x); 'y'", "png_jpg"), "/地图/a b.png");
  // Each letter of an extension becomes a pair such as [pP], so the filter matches in either case.
  EXPECT_EQ(engine::ReadText(arguments),
            "--file-selection\n--title=选择地图\n--filename=/data/$(x); 'y'/\n"
            "--file-filter=png_jpg | *. *.[pP][nN][gG] *.[jJ][pP][gG]\n");

  EXPECT_EQ(ChooseFolder(), "/地图/a b.png");
  EXPECT_EQ(engine::ReadText(arguments), "--file-selection\n--title=文件夹\n--directory\n");
}

TEST(ZenityDialogs, TellsACancelFromAMissingProgram) {
  InstallRecordingZenity("exit 1");
  EXPECT_EQ(ChooseFolder(), "");
  // A warning on standard error does not turn exit code 1 into a failure when it says nothing
  // about the dialog itself.
  InstallRecordingZenity(
      "echo '(zenity:7): dconf-WARNING **: failed to commit changes' >&2\nexit 1");
  EXPECT_EQ(ChooseFolder(), "");
  // The dialogs are not installed again, so the program must be looked up when a dialog opens.
  setenv("PATH", "/nowhere", 1);
  EXPECT_TRUE(test::Contains(test::ErrorOf([&] { ChooseFolder(); }), "cannot start zenity"));
}

// Zenity, a GTK program, reads its arguments in the locale's encoding: in any but UTF-8 it refuses
// the Chinese title, as this one does.
TEST(ZenityDialogs, ShowTheChineseTitleInAnyLocale) {
  InstallRecordingZenity(
      "[ \"$(/usr/bin/locale charmap)\" = UTF-8 ] || "
      "{ echo 'This option is not available.' >&2; exit 255; }\n"
      "echo /地图/7.json");
  const std::pair<const char*, const char*> locales[] = {
      {"LANG", "C"}, {"LC_ALL", "POSIX"}, {"LC_CTYPE", "zh_CN.GB18030"}, {"LANG", "C.UTF-8"}};
  for (const auto& [variable, locale] : locales) {
    // LC_ALL overrides LC_CTYPE, which overrides LANG. One left over from the environment or an
    // earlier round could hide the variable under test.
    for (const char* name : {"LANG", "LC_ALL", "LC_CTYPE"}) unsetenv(name);
    setenv(variable, locale, 1);
    EXPECT_EQ(OpenFileDialog::OpenFile("/maps", "json"), "/地图/7.json")
        << variable << "=" << locale;
  }
}

TEST(ZenityDialogs, SayWhyTheyCouldNotBeShown) {
  // With output, the user is told the reason without the GTK prefix and time; without any, just
  // the exit code. The second case ends with 1 like a cancel, but its message about the display
  // makes it a failure. A script killed by signal 9 is reported as 128 + 9 = 137.
  const std::pair<std::string, std::string> cases[] = {
      {"echo '(zenity:42): Gtk-WARNING **: 02:11:53.381: no theme' >&2\n"
       "echo 'Cannot open display: :99' >&2\nexit 255",
       "文件对话框没有打开：zenity 说“Cannot open display: :99”（退出码 255）"},
      {"echo '(zenity:42): Gtk-WARNING **: 02:37:03.693: cannot open display: :99' >&2\nexit 1",
       "文件对话框没有打开：zenity 说“cannot open display: :99”（退出码 1）"},
      {"exit 5", "文件对话框没有打开：zenity 出错了（退出码 5）"},
      {"kill -9 $$", "文件对话框没有打开：zenity 出错了（退出码 137）"},
  };
  for (const auto& [answer, said] : cases) {
    InstallRecordingZenity(answer);
    EXPECT_EQ(test::ErrorOf([&] { OpenFileDialog::OpenFile("/maps", "png_jpg"); }), said);
  }
  // The log keeps both lines, joined by a bar, where the user saw only the second.
  EXPECT_EQ(test::CountLogged("zenity ended with exit code 255: (zenity:42): Gtk-WARNING **: "
                              "02:11:53.381: no theme | Cannot open display: :99"),
            1);
}

TEST(ZenityDialogs, SaysWhyAFolderCouldNotBeShown) {
  const std::string folder = test::TempPath("opener");
  setenv("PATH", folder.c_str(), 1);
  DesktopDialogs::InstallForTools();
  // The opener's exit codes, as its manual gives them; it may say nothing on its standard error.
  const std::pair<int, std::string> cases[] = {
      {1, "xdg-open 没能打开它：调用它的参数不正确（退出码 1）"},
      {2, "xdg-open 没能打开它：文件夹不存在（退出码 2）"},
      {3, "xdg-open 没能打开它：找不到能打开文件夹的程序（退出码 3）"},
      {4, "xdg-open 没能打开它：打开的操作失败了（退出码 4）"},
      {9, "xdg-open 没能打开它：原因不明（退出码 9）"},
  };
  for (const auto& [exitCode, said] : cases) {
    // The script is rewritten for each code while the installed dialogs stay. For code 3 it also
    // prints a line, which belongs in the log and not in the reason given to the user.
    test::WriteTempFile("opener/xdg-open",
                        fmt::format("#!/bin/sh\n[ {} = 3 ] && echo 'lynx: not found' >&2\n"
                                    "exit {}\n",
                                    exitCode, exitCode));
    std::filesystem::permissions(folder + "/xdg-open", std::filesystem::perms::owner_all);
    std::optional<std::string> reason;
    // The callback writes to a local of this round, so its report must arrive before the round
    // ends; the loop below waits up to 20 seconds for it. If none comes, reason stays empty and
    // the comparison fails.
    DesktopDialogs::current().ShowFolder("/maps", [&](const std::string& why) { reason = why; });
    // The opener runs on its own; its end is posted to this thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!reason && std::chrono::steady_clock::now() < deadline) engine::MainThread::RunPosted();
    EXPECT_EQ(reason, said);
  }
  EXPECT_EQ(test::CountLogged("xdg-open ended with exit code 3: lynx: not found"), 1);

  // Without the opener the screen can tell which program is missing and why.
  setenv("PATH", "/nowhere", 1);
  // A program that cannot be started is reported at once by an exception, not through the
  // callback, which is why the callback here does nothing.
  try {
    DesktopDialogs::current().ShowFolder("/maps", [](auto&) {});
    ADD_FAILURE() << "a missing opener went unnoticed";
  } catch (const engine::SystemError& error) {
    EXPECT_EQ(error.subject(), "xdg-open");
    EXPECT_EQ(error.action(), "start");
    EXPECT_EQ(error.errorNumber(), ENOENT);
    EXPECT_STREQ(error.what(), "cannot start xdg-open: No such file or directory");
  }
}

}  // namespace

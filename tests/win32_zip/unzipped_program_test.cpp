// The release zip as a Japanese Windows user gets it, unpacked (by the fixture windows_zip)
// into a folder whose path holds Japanese characters: what it holds, the read-me as Notepad
// reads it, the program's own resources, and the unpacked pasken.exe turning the sample report
// into the timetable that the rules of the timetable give, byte for byte the Linux program's.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/support/realistic_report.h"
#include "tests/support/shift_jis.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/timetable_expectation.h"
#include "tests/support/win32/console_program_run.h"
#include "tests/support/win32/pasken_window.h"
#include "tests/support/win32/wide_text.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

const fs::path unzipped = fs::path(L"" PASKEN_UNZIPPED_FOLDER);
const fs::path program = unzipped / L"pasken.exe";

std::string bytesOf(const fs::path& file) {
  std::string bytes;
  if (FILE* stream = _wfopen(file.c_str(), L"rb")) {
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
      bytes.append(buffer, got);
    std::fclose(stream);
  }
  return bytes;
}

// Every line ends in CR LF, and no CR or LF stands alone.
bool hasCrLfLines(const std::string& text) {
  for (std::size_t n = 0; n < text.size(); ++n) {
    const bool crLf = text[n] == '\r' && n + 1 < text.size() && text[n + 1] == '\n';
    if (text[n] == '\r' && !crLf) return false;
    if (text[n] == '\n' && (n == 0 || text[n - 1] != '\r')) return false;
  }
  return !text.empty() && text.ends_with("\r\n");
}

// These and nothing else: no DLL.
TEST(UnzippedPackage, HoldsTheProgramsTheReadMeTheLicenceAndTheSample) {
  std::set<fs::path> others;
  for (const auto& entry : fs::recursive_directory_iterator(unzipped))
    others.insert(fs::relative(entry.path(), unzipped));
  for (const fs::path& file :
       {fs::path(L"pasken.exe"), fs::path(L"pasken-report.exe"), fs::path(L"station.qth"),
        fs::path(L"はじめにお読みください.txt"), fs::path(L"LICENSE.txt"), fs::path(L"sample"),
        fs::path(L"sample") / L"Satinfo.txt", fs::path(L"sample") / L"amateur-2018-01.txt"})
    EXPECT_EQ(others.erase(file), 1u) << file.string();
  for (const fs::path& other : others) ADD_FAILURE() << "also " << other.string();
  EXPECT_EQ(bytesOf(unzipped / L"sample" / L"Satinfo.txt"),
            fileBytes(data + "/satinfo-2digit.txt"));
}

// The read-me in Shift_JIS with CR LF line ends, as Notepad on any Japanese Windows shows it,
// tells where the program goes, what it asks and what it writes.
TEST(UnzippedPackage, ReadMeIsShiftJisForNotepad) {
  const std::string readMe = bytesOf(unzipped / L"はじめにお読みください.txt");
  ASSERT_NO_THROW(wideOf(readMe, 932)) << "every byte a Shift_JIS character";
  EXPECT_TRUE(hasCrLfLines(readMe));
  for (const char* part :
       {"Satinfo.txt", "Pasken.txt", "work.dat", "「作業フォルダー」", "ショートカット",
        "pasken-report.exe --qth station.qth --fetch", "%LOCALAPPDATA%\\pasken", "2 時間に 1 回",
        "無視する最大仰角の値は ?", "プリンタに出力しますか？ [Y/N]?",
        "ファイルに出力しますか？ [Y/N]?", "LICENSE.txt", "MIT ライセンス"})
    EXPECT_NE(readMe.find(sjis(part)), std::string::npos) << part;
}

TEST(UnzippedPackage, LicenceIsTheMitLicenceWithCrLf) {
  const std::string licence = bytesOf(unzipped / L"LICENSE.txt");
  EXPECT_TRUE(hasCrLfLines(licence));
  EXPECT_EQ(licence.rfind("MIT License\r\n\r\nCopyright (c) 2026 The Pasken developers\r\n", 0), 0u)
      << licence;
}

std::wstring versionValue(const std::string& info, const wchar_t* name) {
  wchar_t* value = nullptr;
  UINT length = 0;
  const std::wstring path = std::wstring(L"\\StringFileInfo\\041104B0\\") + name;
  if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length))
    return L"(none)";
  return std::wstring(value, length ? length - 1 : 0);
}

// Its version information, in Japanese, and version 2.0.0 throughout.
TEST(UnzippedProgram, HasVersionInformation) {
  const DWORD size = GetFileVersionInfoSizeW(program.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  std::string info(size, '\0');
  ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, info.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00020000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00020000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);
  EXPECT_EQ(fixed->dwFileType, DWORD(VFT_APP));
  EXPECT_TRUE(versionValue(info, L"FileDescription") == L"衛星時刻表印刷プログラム");
  EXPECT_TRUE(versionValue(info, L"FileVersion") == L"2.0.0");
  EXPECT_TRUE(versionValue(info, L"ProductVersion") == L"2.0.0");
  EXPECT_TRUE(versionValue(info, L"ProductName") == L"Pasken");
  EXPECT_TRUE(versionValue(info, L"OriginalFilename") == L"pasken.exe");
}

class ProgramResources : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(module, nullptr); }
  void TearDown() override {
    if (module) FreeLibrary(module);
  }
  HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
};

// The icon group's entries as the resource holds them (GRPICONDIR and its GRPICONDIRENTRY).
#pragma pack(push, 2)
struct IconGroupEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bitsPerPixel;
  DWORD bytes;
  WORD id;
};
struct IconGroupHeader {
  WORD reserved, type, count;
};
#pragma pack(pop)

// An icon of its own, which its window shows too, in the sizes Windows shows (the title bar's
// 16 and 24, 32, 48 and the large 256 pixels), each image in 32-bit colour with transparency.
TEST_F(ProgramResources, HaveAnIconOfEverySizeInTrueColour) {
  HRSRC group = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));
  ASSERT_NE(group, nullptr) << "the icon group";
  const auto* header =
      static_cast<const IconGroupHeader*>(LockResource(LoadResource(module, group)));
  ASSERT_NE(header, nullptr);
  const auto* entries = reinterpret_cast<const IconGroupEntry*>(header + 1);
  std::set<int> sizes;
  for (int n = 0; n < header->count; ++n) {
    const int size = entries[n].width ? entries[n].width : 256;
    sizes.insert(size);
    EXPECT_EQ(entries[n].bitsPerPixel, 32) << size;
    HRSRC image = FindResourceW(module, MAKEINTRESOURCEW(entries[n].id), MAKEINTRESOURCEW(3));
    ASSERT_NE(image, nullptr) << size;
    const auto* bitmap =
        static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, image)));
    EXPECT_EQ(bitmap->biWidth, size);
    EXPECT_EQ(bitmap->biBitCount, 32) << size;
  }
  EXPECT_EQ(sizes, (std::set<int>{16, 24, 32, 48, 256}));
  for (int size : {16, 32, 256}) {
    HICON icon =
        static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
    ASSERT_NE(icon, nullptr) << size;
    ICONINFO parts{};
    ASSERT_TRUE(GetIconInfo(icon, &parts));
    BITMAP colours{};
    GetObjectW(parts.hbmColor, sizeof colours, &colours);
    EXPECT_EQ(colours.bmWidth, size);
    EXPECT_EQ(colours.bmHeight, size);
    DeleteObject(parts.hbmColor);
    DeleteObject(parts.hbmMask);
    DestroyIcon(icon);
  }
}

// Every resource (the icon, the version information, the manifest) is in Japanese, 0x0411, the
// language of the version information's texts.
TEST_F(ProgramResources, AreAllInJapanese) {
  struct Found {
    std::set<std::pair<std::wstring, WORD>> languages;
  } found;
  EnumResourceTypesW(
      module,
      [](HMODULE module, LPWSTR type, LONG_PTR found) -> BOOL {
        return EnumResourceNamesW(
            module, type,
            [](HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR found) -> BOOL {
              return EnumResourceLanguagesW(
                  module, type, name,
                  [](HMODULE, LPCWSTR type, LPCWSTR, WORD language, LONG_PTR found) -> BOOL {
                    reinterpret_cast<Found*>(found)->languages.insert(
                        {IS_INTRESOURCE(type) ? std::to_wstring(reinterpret_cast<ULONG_PTR>(type))
                                              : std::wstring(type),
                         language});
                    return TRUE;
                  },
                  found);
            },
            found);
      },
      reinterpret_cast<LONG_PTR>(&found));
  std::set<std::wstring> types;
  for (const auto& [type, language] : found.languages) {
    types.insert(type);
    EXPECT_EQ(language, 0x0411) << std::string(type.begin(), type.end());
  }
  // RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST
  EXPECT_EQ(types, (std::set<std::wstring>{L"3", L"14", L"16", L"24"}));
}

// A manifest that names the Windows versions, leaves the code page alone and declares that the
// program scales its window itself for each monitor's DPI.
TEST_F(ProgramResources, HaveAnApplicationManifest) {
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(found, nullptr);
  const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
  const std::string manifest(bytes, SizeofResource(module, found));
  EXPECT_NE(manifest.find("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"),
            std::string::npos)
      << "Windows 10 and 11";
  EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
  EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos);
  EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos) << "Windows 8.1";
  EXPECT_EQ(manifest.find("activeCodePage"), std::string::npos);
}

// The sample, copied into a folder of its own as the tracking program's folder, and the
// unpacked program started there, as a shortcut whose working folder it is starts it.
TEST(UnzippedProgram, TurnsTheSampleIntoItsTimetable) {
  const fs::path work = unzipped.parent_path() / L"衛星の予報";
  fs::remove_all(work);
  fs::create_directory(work);
  fs::copy_file(unzipped / L"sample" / L"Satinfo.txt", work / L"Satinfo.txt");
  const std::string report = bytesOf(work / L"Satinfo.txt");

  PaskenWindow pasken(program.wstring(), work.wstring());
  ASSERT_TRUE(pasken.answerQuestions({"10", "N", "Y"}));
  EXPECT_EQ(pasken.exitStatus(), 0u);
  // The timetable that the Linux program writes for the same report and answers (the
  // realistic runs of tests/app check it there).
  EXPECT_EQ(bytesOf(work / L"Pasken.txt"),
            expectedTimetableFile(reportLines(report)[0],
                                  expectedRows("passes-10sats-2days.tsv", report, 10)));
  EXPECT_EQ(bytesOf(work / L"Satinfo.txt"), "");
  EXPECT_FALSE(fs::exists(work / L"work.dat"));
}

// The read-me's way without a tracking program: the unpacked pasken-report.exe, in the
// working folder with the read-me's station file, makes Satinfo.txt from the sample element
// sets, and the unpacked pasken.exe turns it into the sample report's timetable.
TEST(UnzippedProgram, ReportProgramMakesTheReportThatPaskenReads) {
  const fs::path work = unzipped.parent_path() / L"自分の予報";
  fs::remove_all(work);
  fs::create_directory(work);
  fs::copy_file(unzipped / L"station.qth", work / L"station.qth");
  EXPECT_EQ(bytesOf(work / L"station.qth"),
            "[QTH]\r\nLOCATION=Tokyo\r\nLAT=35.68\r\nLON=139.77\r\nALT=40\r\n");
  const fs::path elements = unzipped / L"sample" / L"amateur-2018-01.txt";
  EXPECT_EQ(runConsoleProgramIn(work, L"\"" + (unzipped / L"pasken-report.exe").wstring() +
                                          L"\" --qth station.qth --start \"2018-01-21 00:00\" \"" +
                                          elements.wstring() + L"\""),
            0u);
  const std::string report = bytesOf(work / L"Satinfo.txt");
  ASSERT_TRUE(hasCrLfLines(report));

  PaskenWindow pasken(program.wstring(), work.wstring());
  ASSERT_TRUE(pasken.answerQuestions({"10", "N", "Y"}));
  EXPECT_EQ(pasken.exitStatus(), 0u);
  const std::string sample = bytesOf(unzipped / L"sample" / L"Satinfo.txt");
  EXPECT_EQ(bytesOf(work / L"Pasken.txt"),
            expectedTimetableFile(reportLines(sample)[0],
                                  expectedRows("passes-10sats-2days.tsv", sample, 10)));
  EXPECT_EQ(bytesOf(work / L"Satinfo.txt"), "");
}

}  // namespace
}  // namespace pasken

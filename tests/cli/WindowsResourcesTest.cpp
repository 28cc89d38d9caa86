// The Windows programs' resources as Windows reads them from the built
// files: the version resource gives the programs' own version, and the
// manifest asks for the common controls 6 and per-monitor DPI awareness and
// names no active code page (which would make the ANSI page UTF-8 and read
// the board's bytes wrong).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

// The bytes are taken as UTF-8 through char8_t; a path built from plain char would be read in the
// ANSI code page, and a folder name with accents would not be found.
std::wstring widePath(const char* utf8)
{
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8))).wstring();
}

// Gives the manifest's text, or an empty string when the file cannot be loaded or holds no such
// resource.
std::string manifestOf(const char* program)
{
    // Mapped as data only: none of the program's code runs.
    HMODULE module =
        LoadLibraryExW(widePath(program).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr)
        return {};
    std::string text;
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
        // The locked pointer leads into the mapped file, so the text is copied out before
        // FreeLibrary.
        if (HGLOBAL loaded = LoadResource(module, found))
            text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
    }
    FreeLibrary(module);
    return text;
}

struct Version {
    std::uint32_t fixedMs = 0, fixedLs = 0;
    std::wstring product, file, description;
};

// What cannot be read stays zero or empty, so a program without a version resource fails the
// comparisons.
Version versionOf(const char* program)
{
    const std::wstring path = widePath(program);
    DWORD ignored = 0;
    // A size of 0 means failure and leaves the buffer empty, which the next check catches.
    std::vector<char> data(GetFileVersionInfoSizeW(path.c_str(), &ignored));
    Version v;
    if (data.empty() || !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(data.size()), data.data()))
        return v;
    void* value = nullptr;
    UINT size = 0;
    if (VerQueryValueW(data.data(), L"\\", &value, &size) && size >= sizeof(VS_FIXEDFILEINFO)) {
        v.fixedMs = static_cast<VS_FIXEDFILEINFO*>(value)->dwFileVersionMS;
        v.fixedLs = static_cast<VS_FIXEDFILEINFO*>(value)->dwFileVersionLS;
    }
    // The pointers VerQueryValueW returns lead into data, hence the copy. Strings stored under
    // another language and code page key than 040904B0 come back empty.
    auto text = [&](const wchar_t* key) {
        const std::wstring name = std::wstring(L"\\StringFileInfo\\040904B0\\") + key;
        return VerQueryValueW(data.data(), name.c_str(), &value, &size) && size > 0
                   ? std::wstring(static_cast<const wchar_t*>(value))
                   : std::wstring();
    };
    v.product = text(L"ProductVersion");
    v.file = text(L"FileVersion");
    v.description = text(L"FileDescription");
    return v;
}

const std::vector<const char*>& programs()
{
    static const std::vector<const char*> list = {QUARVEL_PROGRAMS};
    return list;
}

TEST(WindowsResources, versionResourceIsTheProgramsVersion)
{
    const std::string version = QUARVEL_VERSION;
    // Widens char by char, which is right for ASCII only.
    const std::wstring wide(version.begin(), version.end());
    const std::uint32_t major = QUARVEL_VERSION_MAJOR, minor = QUARVEL_VERSION_MINOR, patch = QUARVEL_VERSION_PATCH;
    for (const char* program : programs()) {
        SCOPED_TRACE(program);
        const Version v = versionOf(program);
        EXPECT_EQ(v.product, wide);
        EXPECT_EQ(v.file, wide);
        EXPECT_FALSE(v.description.empty());
        // Two 16-bit numbers share each word: version 2.5.1 gives 0x00020005 here and 0x00010000
        // below, so the fourth number must be 0.
        EXPECT_EQ(v.fixedMs, major << 16 | minor);
        EXPECT_EQ(v.fixedLs, patch << 16);
    }
}

TEST(WindowsResources, manifestAsksForCommonControlsAndDpiAndNamesNoCodePage)
{
    for (const char* program : programs()) {
        SCOPED_TRACE(program);
        const std::string manifest = manifestOf(program);
        // Stops at an empty text, in which the search for activeCodePage would find nothing and
        // pass.
        ASSERT_FALSE(manifest.empty());
        EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos);
        // The bracket requires PerMonitorV2 to come first in its element; other values may follow.
        EXPECT_NE(manifest.find(">PerMonitorV2"), std::string::npos);
        EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
        EXPECT_EQ(manifest.find("activeCodePage"), std::string::npos);
    }
}

} // namespace

#include "platform/FontFiles.h"
#include "platform/TTF2SVG.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/font.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

const char* const kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const kLiberationSans = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

std::string ReadFile(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string data;
    if (file.IsOpened())
    {
        data.resize(static_cast<size_t>(file.Length()));
        file.Read(data.data(), data.size());
    }
    return data;
}

bool WriteFile(const wxString& path, const std::string& data)
{
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(data.data(), data.size()) == data.size();
}

uint32_t Be32(const std::string& d, size_t at)
{
    return (uint32_t(uint8_t(d[at])) << 24) | (uint32_t(uint8_t(d[at + 1])) << 16) |
           (uint32_t(uint8_t(d[at + 2])) << 8) | uint8_t(d[at + 3]);
}

void ReplaceAll(std::string& data, size_t begin, size_t end, const std::string& from, const std::string& to)
{
    for (size_t at = data.find(from, begin); at != std::string::npos && at + from.size() <= end;
         at = data.find(from, at + to.size()))
        data.replace(at, from.size(), to);
}

// A copy of a real TrueType font whose names say "Cvtest" instead of
// "DejaVu", so that it is a family that no system has installed.
std::string RenamedDejaVu(const char* path)
{
    std::string data = ReadFile(path);
    const size_t tables = (uint8_t(data[4]) << 8) | uint8_t(data[5]);
    for (size_t i = 0; i < tables; ++i)
    {
        const size_t record = 12 + 16 * i;
        if (data.compare(record, 4, "name") == 0)
        {
            const size_t begin = Be32(data, record + 8);
            const size_t end = begin + Be32(data, record + 12);
            ReplaceAll(data, begin, end, "DejaVu", "Cvtest");
            ReplaceAll(data, begin, end, std::string("\0D\0e\0j\0a\0V\0u", 12), std::string("\0C\0v\0t\0e\0s\0t", 12));
        }
    }
    return data;
}

struct NameRecord
{
    uint16_t platform, encoding, language, nameId;
    std::string text;
};

void Put16(std::string& out, uint16_t v)
{
    out += char(v >> 8);
    out += char(v & 0xFF);
}

void Put32(std::string& out, uint32_t v)
{
    Put16(out, uint16_t(v >> 16));
    Put16(out, uint16_t(v & 0xFFFF));
}

// A minimal sfnt file: the offset table, a "head" record and a "name" table.
std::string MakeSfnt(const std::string& version, const std::vector<NameRecord>& names, bool withNameTable = true)
{
    std::string name;
    Put16(name, 0);
    Put16(name, uint16_t(names.size()));
    Put16(name, uint16_t(6 + 12 * names.size()));
    std::string storage;
    for (const NameRecord& r : names)
    {
        Put16(name, r.platform);
        Put16(name, r.encoding);
        Put16(name, r.language);
        Put16(name, r.nameId);
        Put16(name, uint16_t(r.text.size()));
        Put16(name, uint16_t(storage.size()));
        storage += r.text;
    }
    name += storage;

    std::string out = version;
    const uint16_t count = withNameTable ? 2 : 1;
    Put16(out, count);
    out.append(6, '\0');
    const uint32_t dataStart = 12 + 16 * count;
    out += "head";
    Put32(out, 0);
    Put32(out, dataStart);
    Put32(out, 4);
    if (withNameTable)
    {
        out += "name";
        Put32(out, 0);
        Put32(out, dataStart + 4);
        Put32(out, uint32_t(name.size()));
    }
    out += "HEAD";
    if (withNameTable)
        out += name;
    return out;
}

std::string Utf16(const std::string& ascii)
{
    std::string out;
    for (char c : ascii)
    {
        out += '\0';
        out += c;
    }
    return out;
}

class TempFolder
{
public:
    explicit TempFolder(const wxString& prefix)
    {
        m_path = wxFileName::CreateTempFileName(prefix);
        wxRemoveFile(m_path);
        wxFileName::Mkdir(m_path);
    }
    ~TempFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }
    wxString File(const wxString& name) const { return m_path + "/" + name; }

private:
    wxString m_path;
};

int TextWidth(const wxFont& font)
{
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    dc.SetFont(font);
    return dc.GetTextExtent("Wide test text WWWW mmmm 0123456789").GetWidth();
}

wxFont Font(const wxString& face, wxFontWeight weight = wxFONTWEIGHT_NORMAL)
{
    return wxFont(wxFontInfo(20).FaceName(face).Weight(weight));
}

} // namespace

TEST(FontFiles, GetFontNameOfRealFonts)
{
    CTTF2SVG reader;
    EXPECT_EQ(reader.GetFontName(kDejaVuBold), "DejaVu Sans Bold");
    EXPECT_EQ(reader.GetFontName(kLiberationSans), "Liberation Sans");
}

TEST(FontFiles, GetFontNameOfCraftedFiles)
{
    TempFolder folder("ttf");
    const std::string ttf("\0\1\0\0", 4);
    const struct
    {
        const char* label;
        std::string data;
        const char* expected;
    } cases[] = {
        {"mac full and family", MakeSfnt(ttf, {{1, 0, 0, 1, "Family"}, {1, 0, 0, 4, "Family Full"}}), "Family Full"},
        {"mac family only", MakeSfnt(ttf, {{1, 0, 0, 2, "Bold"}, {1, 0, 0, 1, "Only Family"}}), "Only Family"},
        {"utf-16 only", MakeSfnt(ttf, {{3, 1, 1033, 1, Utf16("Wide")}, {3, 1, 1033, 4, Utf16("Wide Full")}}), ""},
        {"invalid utf-8 skipped",
         MakeSfnt(ttf, {{1, 0, 0, 4, "\xFF\xFE bad"}, {1, 0, 0, 4, "Second"}, {1, 0, 0, 1, "Fam"}}), "Second"},
        {"cut at zero byte", MakeSfnt(ttf, {{1, 0, 0, 4, std::string("Cut\0rest", 8)}}), "Cut"},
        {"cff opentype", MakeSfnt("OTTO", {{1, 0, 0, 4, "Name"}}), ""},
        {"collection", MakeSfnt("ttcf", {{1, 0, 0, 4, "Name"}}), ""},
        {"version 2.0", MakeSfnt(std::string("\0\2\0\0", 4), {{1, 0, 0, 4, "Name"}}), ""},
        {"no name table", MakeSfnt(ttf, {}, false), ""},
        {"only header", ttf, ""},
        {"empty file", "", ""},
        {"string beyond the file", MakeSfnt(ttf, {{1, 0, 0, 4, "Name"}}).substr(0, 60), ""},
    };
    CTTF2SVG reader;
    for (const auto& c : cases)
    {
        const wxString path = folder.File("font.ttf");
        ASSERT_TRUE(WriteFile(path, c.data));
        EXPECT_EQ(reader.GetFontName(path), c.expected) << c.label;
    }
}

TEST(FontFiles, GetFontNameOfMissingFileIsEmpty)
{
    LogCapture log;
    CTTF2SVG reader;
    EXPECT_EQ(reader.GetFontName("/nonexistent/folder/font.ttf"), "");
}

TEST(FontFiles, FindsInstalledFacesByFamilyAndFullName)
{
    FontFaceInfo info;
    ASSERT_TRUE(FindFontFace("Liberation Sans", &info));
    EXPECT_EQ(info.family, "Liberation Sans");
    EXPECT_EQ(info.weight, 400);
    EXPECT_FALSE(info.italic);

    ASSERT_TRUE(FindFontFace("dejavu sans bold", &info));
    EXPECT_EQ(info.family, "DejaVu Sans");
    EXPECT_EQ(info.style, "Bold");
    EXPECT_EQ(info.weight, 700);
    EXPECT_TRUE(info.file.EndsWith("DejaVuSans-Bold.ttf"));
}

TEST(FontFiles, MissingFontIsNotSubstituted)
{
    // fontconfig would answer these with Liberation or DejaVu faces.
    for (const char* name : {"Arial", "Helvetica", "No Such Font 4711", "sans-serif", ""})
        EXPECT_FALSE(IsFontFaceInstalled(name)) << name;
}

TEST(FontFiles, NonFontFileIsRefused)
{
    TempFolder folder("fonts");
    const wxString path = folder.File("not a font.ttf");
    ASSERT_TRUE(WriteFile(path, "this is plain text, not a font\n"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(RegisterFontFile(path));
    EXPECT_FALSE(RegisterFontFile(folder.File("missing.ttf")));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("not a font.ttf"), std::string::npos) << errors;

    testing::internal::CaptureStderr();
    EXPECT_FALSE(UnregisterFontFile(path));
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}

TEST(FontFiles, RegisteredCopyIsUsableByFamilyAndFullNameUntilUnregistered)
{
    TempFolder folder("font folder");
    const wxString bold = folder.File("cvtest bold.ttf"); // spaces in folder and file name
    ASSERT_TRUE(WriteFile(bold, RenamedDejaVu(kDejaVuBold)));
    CTTF2SVG reader;
    ASSERT_EQ(reader.GetFontName(bold), "Cvtest Sans Bold");

    const int boldWidth = TextWidth(Font("DejaVu Sans", wxFONTWEIGHT_BOLD));
    const int regularWidth = TextWidth(Font("DejaVu Sans"));
    ASSERT_NE(boldWidth, regularWidth);

    EXPECT_FALSE(IsFontFaceInstalled("Cvtest Sans"));
    EXPECT_FALSE(IsFontFaceInstalled("Cvtest Sans Bold"));

    ASSERT_TRUE(RegisterFontFile(bold));
    EXPECT_TRUE(RegisterFontFile(bold)); // again: nothing changes
    FontFaceInfo info;
    ASSERT_TRUE(FindFontFace("Cvtest Sans", &info));
    EXPECT_EQ(info.file, bold);
    ASSERT_TRUE(FindFontFace("Cvtest Sans Bold", &info));
    EXPECT_EQ(info.family, "Cvtest Sans");
    EXPECT_EQ(info.weight, 700);

    // wx fonts draw with the registered face, by family and by full name
    // (asked for at normal weight, it still is the bold face).
    EXPECT_EQ(TextWidth(Font("Cvtest Sans", wxFONTWEIGHT_BOLD)), boldWidth);
    EXPECT_EQ(TextWidth(Font("Cvtest Sans Bold")), boldWidth);

    ASSERT_TRUE(UnregisterFontFile(bold));
    EXPECT_FALSE(IsFontFaceInstalled("Cvtest Sans"));
    EXPECT_FALSE(IsFontFaceInstalled("Cvtest Sans Bold"));
    EXPECT_NE(TextWidth(Font("Cvtest Sans Bold")), boldWidth);
    // The system's fonts are still there after the rebuild.
    EXPECT_TRUE(IsFontFaceInstalled("DejaVu Sans"));
    EXPECT_EQ(TextWidth(Font("DejaVu Sans", wxFONTWEIGHT_BOLD)), boldWidth);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(UnregisterFontFile(bold));
    testing::internal::GetCapturedStderr();
}

TEST(FontFiles, UnregisteringOneFileKeepsTheOthers)
{
    TempFolder folder("fonts");
    const wxString bold = folder.File("a.ttf");
    const wxString regular = folder.File("b.ttf");
    ASSERT_TRUE(WriteFile(bold, RenamedDejaVu(kDejaVuBold)));
    ASSERT_TRUE(WriteFile(regular, RenamedDejaVu("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")));
    ASSERT_TRUE(RegisterFontFile(bold));
    ASSERT_TRUE(RegisterFontFile(regular));
    const int boldWidth = TextWidth(Font("DejaVu Sans", wxFONTWEIGHT_BOLD));

    ASSERT_TRUE(UnregisterFontFile(regular));
    FontFaceInfo info;
    ASSERT_TRUE(FindFontFace("Cvtest Sans", &info));
    EXPECT_EQ(info.file, bold);
    EXPECT_EQ(TextWidth(Font("Cvtest Sans Bold")), boldWidth);

    ASSERT_TRUE(UnregisterFontFile(bold));
    EXPECT_FALSE(IsFontFaceInstalled("Cvtest Sans"));
}

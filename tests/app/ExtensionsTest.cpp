// Installed extensions: packages read from their reversed ZIP archives, and
// the identifiers and paths of the toolbox entries.
#include "app/Extensions.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{

std::string PngOf(int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 200, 10, 10);
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// A package as the extension subsystem writes it: a ZIP archive whose entry
// names are reversed, stored with all its bytes in reverse order.
wxString WritePackage(const ScratchFolder& folder, const wxString& name,
                      const std::vector<std::pair<std::string, std::string>>& entries)
{
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory);
        for (const auto& entry : entries)
        {
            std::string reversed(entry.first.rbegin(), entry.first.rend());
            zip.PutNextEntry(wxString::FromUTF8(reversed));
            zip.Write(entry.second.data(), entry.second.size());
        }
    }
    std::string bytes(memory.GetSize(), '\0');
    memory.CopyTo(bytes.data(), bytes.size());
    std::reverse(bytes.begin(), bytes.end());
    return folder.Write(name, bytes);
}

} // namespace

TEST(Extensions, package_caption_and_picture)
{
    ScratchFolder folder;
    const wxString full = WritePackage(folder, "slider.xmz",
                                       {{"images/tool.bmp", PngOf(24, 24)},
                                        {"slider.xml", "<extension Title=\"Image Slider\" version=\"2\"/>"},
                                        {"slider.js", "var x;"}});
    ExtensionPackage package = ReadExtensionPackage(full);
    EXPECT_EQ(package.caption, "Image Slider");
    ASSERT_TRUE(package.picture.IsOk());
    EXPECT_EQ(package.picture.GetWidth(), 24);

    // A description without a title leaves the caption empty; no picture.
    package = ReadExtensionPackage(WritePackage(folder, "plain.xmz", {{"plain.xml", "<extension name=\"x\"/>"}}));
    EXPECT_EQ(package.caption, "");
    EXPECT_FALSE(package.picture.IsOk());

    // A file that is no package keeps the file name as caption.
    package = ReadExtensionPackage(folder.Write("broken.xmz", "this is not a zip archive"));
    EXPECT_EQ(package.caption, "broken");
    EXPECT_FALSE(package.picture.IsOk());
    package = ReadExtensionPackage(folder.File("missing.xmz"));
    EXPECT_EQ(package.caption, "missing");

    EXPECT_TRUE(GetDefaultExtensionPicture().IsOk());
}

TEST(Extensions, identifiers_and_removal)
{
    CExtensionList list;
    EXPECT_EQ(list.Add("a", "/x/a.xmz").id, 18000);
    EXPECT_EQ(list.Add("b", "/x/b.xmz").id, 18001);
    EXPECT_EQ(list.Remove("/X/A.XMZ"), 0); // letter case ignored
    EXPECT_EQ(list.Remove("/x/none.xmz"), -1);
    // Identifiers are not reused while a higher one is in the list.
    EXPECT_EQ(list.Add("c", "/x/c.xmz").id, 18002);
    EXPECT_EQ(list.GetPath(18002), "/x/c.xmz");
    EXPECT_EQ(list.GetPath(18000), "");
    ASSERT_EQ(list.GetEntries().size(), 2u);
    EXPECT_EQ(list.GetEntries()[0].caption, "b");

    // With 18000 and 18005 left, the next is 18006.
    CExtensionList gaps;
    for (int i = 0; i < 6; ++i)
        gaps.Add("x", wxString::Format("/x/%d.xmz", i));
    for (int i = 1; i < 5; ++i)
        gaps.Remove(wxString::Format("/x/%d.xmz", i));
    EXPECT_EQ(gaps.Add("next", "/x/next.xmz").id, 18006);
}
